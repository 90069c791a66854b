// The hoop jump: the walker looks ahead for a hoop, the first one pauses under a popup, close up
// the jump is forced, and the dog flies through on an arc in slow motion.
#pragma once

#include "game/core/Singleton.h"

namespace kw {

class Button;
class Collider;
class FreeLook;
class NavAgent;
class Slider;
class VirtualCamera;

class JumpForward : public Component {
 public:
  Ref<NavAgent> agent;
  float jumpForward = 5.0f;  // the shortest jump, and the scale of longer ones
  Ref<SceneObject> JumBtn;
  Ref<SceneObject> Slider;
  Ref<kw::Slider> _sliderComponent;
  Ref<Button> _JumBtnComponent;
  Ref<SceneObject> _jumpSex;   // the success mark
  Ref<SceneObject> _jumpFail;  // the fail mark
  float RayLength = 70.0f;
  Ref<Collider> hitObject;  // the hoop in range, recorded while it is farther than the forced reach
  bool isPopUpDisplay = false;
  bool oneTimeJump = false;  // while set, Jump does nothing
  int _mask = -1;            // layers the look-ahead sees
  Ref<SceneObject> _object;  // the hoop being jumped
  Ref<FreeLook> _freelook;
  // The walk's follow rig, when the walk camera is a plain follow camera rather than a free-look.
  Ref<VirtualCamera> _followRig;
  float animatorSpeed = 1.0f;
  // Whether the last jump went through its hoop: it decides which mark shows on landing.
  bool passedHoop = false;

  static void Describe(Type<JumpForward>& type);

  void Jump();
  void OnCLickOkay();
  void CanJump();
  Routine JumpForwardCoroutine();
  Routine MOveFor_FewFrames(int numberOfFrames);

  static constexpr float kForcedReach = 4.0f;  // a hoop this close is jumped at once
  static constexpr float kPassDistance = 0.5f;

 private:
  static constexpr float kFlightSpeed = 7.0f;  // metres of jump distance per second
  static constexpr float kHeightPerSecond = 1.2f;
  static constexpr float kSlowTimeScale = 0.5f;
  static constexpr float kLooseDamping = 20.0f;
  static constexpr float kFirmDamping = 2.0f;
  static constexpr float kCanJumpDelay = 0.5f;
  static constexpr float kMarkSeconds = 1.0f;

  void Start() override;
  void Update() override;
  float ZDamping() const;
  void SetZDamping(float value);
};

}  // namespace kw
