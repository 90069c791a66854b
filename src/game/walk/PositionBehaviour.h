// A rescue area: when the walked dog comes into it while the stray is calm, the two walk to a spot
// together, lie down side by side, and the stray becomes one of the home's dogs.
#pragma once

#include "engine/scene/Scene.h"

namespace kw {

class FreeLook;
class TargetGroup;

class PositionBehaviour : public Component {
 public:
  Ref<SceneObject> RescuDog;
  Ref<SceneObject> selectedDog;
  Ref<SceneObject> DestinationPoint;
  Ref<FreeLook> freeLookRig;
  Ref<SceneObject> cutSceneLook;
  Ref<TargetGroup> cam1;
  Ref<SceneObject> parent;  // where a fleeing stray stops at this area
  bool once = false;
  static inline bool onetimeEnter = false;  // shared by every area; cleared at each walk start

  static void Describe(Type<PositionBehaviour>& type);

  void CONFIG();

 private:
  static constexpr float kArriveDistance = 1.6f;
  static constexpr float kPause = 2.0f;
  static constexpr float kSwallowSeconds = 3.0f;

  void Awake() override;
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;

  void MoveTo();
  Routine CheckDistance();
  void StartAround();
  void OnRescued();
  void LeaveWithoutStray();
  void FaceFramingAlongTheWalk();
};

}  // namespace kw
