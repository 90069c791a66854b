// The stray's watch over the walked dog: it barks at a dog that comes into sight, an anger meter
// fills while the dog walks toward it and drains while it stands; a full meter sends the stray
// running to its next stop, a calm approach lets the rescue area take over.
#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Sprite.h"

namespace kw {

class DogBehaviour;

class rescueBehaviour : public Component {
 public:
  SpritePtr DogSprite;
  float AngerLevel = 0.0f;
  float detectionRadius = 5.0f;
  bool Run = false;  // fleeing, or done watching after a calm approach
  std::string LastPlay;
  Ref<SceneObject> MycAM;  // the stray's close-up camera
  RoutineHandle CO;        // the running alert
  bool onetimeCo = false;

  static void Describe(Type<rescueBehaviour>& type);

  void pointsReArrange();

 private:
  static constexpr float kCalmDistance = 5.0f;
  static constexpr float kRunPointReach = 1.0f;
  static constexpr float kAlertDelay = 2.4f;
  static constexpr float kAngerRate = 0.18f;          // a second, after the tutorial
  static constexpr float kTutorialAngerRate = 0.20f;  // a second, while it runs
  static constexpr float kTutorialJump = 0.75f;
  static constexpr float kDrainRate = 0.6f;  // a second, while the dog stands
  static constexpr float kFleeSpeed = 4.0f;
  static constexpr float kChaseSpeed = 5.0f;

  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(Collision& collision) override;

  // One dog in sight; false stops this frame's watching.
  bool Watch(DogBehaviour& dog);
  void Flee();
  bool IsActiveArea(const SceneObject& area) const;
  Routine CameraZoom();
};

// The rescued dog's card: its picture, each time the panel is shown.
class RescuedDogUiProperties : public Component {
 public:
  Ref<class UiImage> Icon;

  static void Describe(Type<RescuedDogUiProperties>& type);

 private:
  void OnEnable() override;
};

}  // namespace kw
