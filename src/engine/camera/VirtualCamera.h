// Camera rigs: a virtual camera is a wish for where the picture should come from. It follows
// and looks at targets with damping; the brain on a real camera shows the live one (highest
// priority) and blends when that changes. Extensions on a rig's object adjust it each stage.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/camera/CameraState.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace kw {

class CameraBrain;

struct CameraLens {
  float fieldOfView = 60.0f;  // vertical, degrees

  static void Describe(Type<CameraLens>& type) {
    type.Field("fieldOfView", &CameraLens::fieldOfView);
  }
};

// The steps of a rig's update; extensions hear about each.
enum class CameraStage { Body, Aim, Noise, Finalize };

// How a rig's offset from its follow target turns with the target.
enum class BindingMode {
  LockToTargetWithWorldUp,  // turns with the target's heading only
  LockToTarget,             // turns with the target fully
  WorldSpace,               // never turns
};

class VirtualCameraBase : public Component {
 public:
  // A scene dropped without shutting down frees its components unhooked: take this one off
  // the engine's list all the same.
  ~VirtualCameraBase() override;
  int priority = 10;  // the highest live one wins; ties go to the one enabled last
  Ref<SceneObject> follow;
  Ref<SceneObject> lookAt;
  CameraLens lens;

  // The pose and lens this rig produced on its last update.
  const CameraState& State() const { return state_; }
  // Live in some brain that shows it.
  bool IsLive() const;
  // The brain whose camera sees this rig's layer, or null.
  CameraBrain* Brain() const;
  std::uint64_t ActivationOrder() const { return activation_; }

  // Brings the state up to date for this frame (once a frame, however many brains ask).
  // `fresh`: the rig was not shown last frame, so damping starts from the goal.
  void UpdateRig(float dt, std::uint64_t frame);
  // Forgets the damping history: the next update goes straight to the goal.
  void Snap() { fresh_ = true; }

  static const std::vector<VirtualCameraBase*>& All();

  static void Describe(Type<VirtualCameraBase>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Moves `state` to where the rig puts the camera, then turns it; `fresh` means no damping.
  virtual void Body(CameraState& state, float dt, bool fresh) = 0;
  virtual void Aim(CameraState& state, float dt, bool fresh) = 0;
  void RunExtensions(CameraStage stage, CameraState& state, float dt);
  // Follows `target` with `damping` on the camera's own axes and turns the heading frame toward
  // `frame` with `headingDamping`; returns the damped target point. Extensions' changes to the
  // camera never feed back into it.
  Vec3 Track(Vec3 target, const Quat& frame, const Quat& cameraRotation, Vec3 damping,
             float headingDamping, float dt, bool fresh);
  const Quat& Heading() const { return heading_; }

 private:
  CameraState state_;
  Vec3 tracked_{0.0f};
  Quat heading_{1.0f, 0.0f, 0.0f, 0.0f};
  std::uint64_t activation_ = 0;
  std::uint64_t updatedFrame_ = 0;
  bool fresh_ = true;
};

// Where a camera sits relative to what it follows, and how fast it follows the target's moves on
// each of the camera's own axes (seconds to cover most of the way; z is along the view) and its
// turns.
struct FollowBody {
  Vec3 followOffset{0.0f, 2.0f, -5.0f};
  Vec3 damping{1.0f, 1.0f, 1.0f};
  float headingDamping = 0.5f;
  BindingMode bindingMode = BindingMode::LockToTargetWithWorldUp;

  static void Describe(Type<FollowBody>& type) {
    type.Field("followOffset", &FollowBody::followOffset)
        .Field("damping", &FollowBody::damping)
        .Field("headingDamping", &FollowBody::headingDamping)
        .Field("bindingMode", &FollowBody::bindingMode);
  }
};

// Turning to keep the look-at target in the middle of the picture.
struct LookAtAim {
  Vec3 trackedObjectOffset{0.0f};  // in the target's own axes
  float damping = 0.5f;            // seconds
  // With a target group: the share of the picture its bounding sphere should fill (0: only
  // look at it, do not move to frame it).
  float groupFraming = 0.6f;

  static void Describe(Type<LookAtAim>& type) {
    type.Field("trackedObjectOffset", &LookAtAim::trackedObjectOffset)
        .Field("damping", &LookAtAim::damping)
        .Field("groupFraming", &LookAtAim::groupFraming);
  }
};

// A rig that follows one target at an offset and looks at another (or the same).
class VirtualCamera : public VirtualCameraBase {
 public:
  FollowBody body;
  LookAtAim aim;

  static void Describe(Type<VirtualCamera>& type);

 protected:
  void Body(CameraState& state, float dt, bool fresh) override;
  void Aim(CameraState& state, float dt, bool fresh) override;
};

// Adjusts a rig after each stage of its update: attach to the rig's object.
class CameraExtension : public Component {
 public:
  // The rig on this object.
  VirtualCameraBase* VirtualCamera() const { return Object().Get<VirtualCameraBase>(); }

 protected:
  friend class VirtualCameraBase;
  virtual void PostPipelineStage(VirtualCameraBase& rig, CameraStage stage, CameraState& state,
                                 float dt) = 0;
};

// Shared by the rigs: the heading frame of a follow target under a binding mode.
Quat BindingFrame(const SceneObject& target, BindingMode mode);
// Turns `from` toward looking at `target` from `position`, damped.
Quat DampedLook(const Quat& from, Vec3 position, Vec3 target, float damping, float dt, bool fresh);

}  // namespace kw
