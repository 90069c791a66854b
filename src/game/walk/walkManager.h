// The walk's manager: the walk start behind the curtain, this walk's start and rescue point, the
// stray, the leash anchors and the stops a frightened stray flees to.
#pragma once

#include <optional>
#include <vector>

#include "game/core/Singleton.h"
#include "game/walk/CheckPoint.h"

namespace kw {

class Camera;
class Canvas;
class DogBehaviour;
class FreeLook;

class walkManager : public Singleton<walkManager> {
 public:
  int layerToshowWhenCrawl = 0;
  Ref<SceneObject> RopeStart;  // the hand end of the leash
  Ref<SceneObject> RopeEnd;    // the collar end
  Ref<Camera> WalkCamera;
  Ref<SceneObject> StartpOS;
  Ref<SceneObject> Dog;  // the walker, carrying the walk's navigation agent
  Ref<SceneObject> Walk;
  Ref<SceneObject> Canvas;
  Ref<SceneObject> RescueDogPos;
  std::vector<Ref<SceneObject>> AllCheckPointPos;
  std::vector<CheckPoint> AllRescueDogPos;
  Ref<kw::Canvas> QuestButton;
  Ref<SceneObject> PlayCam;
  Ref<SceneObject> AlternateCheckPoint;
  Ref<SceneObject> AlternateCheckPoint2;
  bool isRescued = false;
  bool isTalked = false;
  int ActiveRescuePoint = 0;
  std::optional<RunStoppingPoints> lastStopPoint;
  Ref<DogBehaviour> dogToRes;  // this walk's stray
  Ref<SceneObject> DogPoint;
  bool walking = false;
  Ref<FreeLook> _FreeLook;
  // How far a stray sees: well beyond its rescue area, so a careless dog is seen in time.
  float strayDetectionRadius = 30.0f;

  static void Describe(Type<walkManager>& type);

  void StartWalk();
  void SkipWalk();
  void SetRope();
  void DisplayDogToRescue();
  void UpdatePositions();
  void CanvasUnParent();
  // Puts the walk's interface back under its canvas after a return home.
  void CanvasSetParent();
  bool CheckIsHungry();
  void ResetFreeLook();
  // Fetch with the toy: at home, or on the trail with the toy that was dug up.
  void StartPlay1();

 private:
  static constexpr float kSwitchDelay = 1.0f;  // seconds: the curtain is closed by then
  static constexpr float kStrayDelay = 1.0f;

  void WalkNow();
  void SetupRescuePoints();
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;
  void OnCollisionEnter(Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;
  void Grow();
  // Where the collar is: the dog's neck socket plus the leash's offset, in world space.
  std::optional<Vec3> NeckPoint() const;
};

}  // namespace kw
