// The leash walk: while the walk control is held the walker follows the trail toward its far end,
// faster after the first second; it turns back at the end and takes the dog home at the start.
#pragma once

#include <vector>

#include "game/core/Singleton.h"

namespace kw {

class AudioSource;
class NavAgent;
class UiImage;

class walkBehaviour : public Singleton<walkBehaviour> {
 public:
  bool canJump = false;
  Ref<SceneObject> DogParent;  // the selected dog rides under it
  Ref<SceneObject> dogHome;    // where the walked dog lived before it, so the return puts it back
  int dogHomeIndex = 0;        // and its place among its siblings there, for the lists' order
  Ref<SceneObject> follwObject;
  Ref<SceneObject> StartObject;
  Ref<NavAgent> _dOG;
  bool DogRun = false;
  Ref<SceneObject> lastPoint;
  Ref<AudioSource> audioSource;
  bool onetime = false;
  float speed = 0.0f;  // seconds the control has been held without a stop
  std::vector<Ref<SceneObject>> rescueAreas;
  Ref<SceneObject> Instruction;
  bool showinstruction = false;
  bool ischestFound = false;
  bool move = false;
  bool walkFewSteps = false;
  bool forcedJump = false;
  bool isInRunning = false;
  bool _show = false;

  static void Describe(Type<walkBehaviour>& type);

  void Move(bool status);
  void ShowWithDelay();
  void UnParent();

 private:
  static constexpr float kSlowSpeed = 1.5f;    // metres a second for the first second
  static constexpr float kFastSpeed = 3.0f;    // and after it
  static constexpr float kRampSeconds = 1.0f;  // held this long, the walk speeds up
  static constexpr float kArriveDistance = 1.0f;
  static constexpr float kHintDelay = 1.0f;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  void ResetDogPosition();
  void ToggleInstructions(bool show);
  void StopDog();
  void UpdateDogMovement();
  void UpdateDogAnimation();
  void HandleDestinationReached();
  void Jump();
};

// The walk's status card: the selected dog's needs, shown each time the card opens.
class WalkDetail : public Component {
 public:
  Ref<UiImage> hunger;
  Ref<UiImage> filth;
  Ref<UiImage> health;
  Ref<UiImage> happy;

  static void Describe(Type<WalkDetail>& type);

 private:
  void OnEnable() override;
};

}  // namespace kw
