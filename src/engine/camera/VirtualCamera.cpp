// Camera rigs that follow and look at targets with damping, and their extensions.
#include "engine/camera/VirtualCamera.h"

#include <algorithm>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/TargetGroup.h"
#include "engine/core/App.h"
#include "engine/scene/SceneObject.h"

namespace kw {

namespace {

// Keeps the list of enabled rigs and works out the camera pose of each. UpdateRig drives the work:
// it starts from the last state, or from the object's own transform when fresh, then calls Body to
// place the camera and Aim to turn it, running the extensions after each and twice more at the
// end. Aim reads the position Body chose, so that order matters. The result is kept for State()
// and written to the rig's object, while Track holds the damped target point and heading between
// updates.
std::vector<VirtualCameraBase*>& Rigs() {
  static std::vector<VirtualCameraBase*> rigs;
  return rigs;
}

// Incremented before use, so the first rig enabled gets 1 and a later one always gets a higher
// number; re-enabling a rig makes it the newest again.
std::uint64_t& ActivationCounter() {
  static std::uint64_t counter = 0;
  return counter;
}

float ScreenAspect() {
  Vec2 size = App::ScreenSize();
  // A screen of zero height has no aspect, so 16:9 stands in and the division is skipped.
  return size.y > 0.0f ? size.x / size.y : 16.0f / 9.0f;
}

}  // namespace

// Erasing a pointer that is no longer listed does nothing, so this may follow OnDisable.
VirtualCameraBase::~VirtualCameraBase() { std::erase(Rigs(), this); }

const std::vector<VirtualCameraBase*>& VirtualCameraBase::All() { return Rigs(); }

void VirtualCameraBase::Describe(Type<VirtualCameraBase>& type) {
  type.Field("priority", &VirtualCameraBase::priority)
      .Field("follow", &VirtualCameraBase::follow)
      .Field("lookAt", &VirtualCameraBase::lookAt)
      .Field("lens", &VirtualCameraBase::lens);
}

void VirtualCameraBase::OnEnable() {
  activation_ = ++ActivationCounter();
  fresh_ = true;
  Rigs().push_back(this);
}

void VirtualCameraBase::OnDisable() { std::erase(Rigs(), this); }

CameraBrain* VirtualCameraBase::Brain() const { return CameraBrain::Showing(*this); }

bool VirtualCameraBase::IsLive() const {
  CameraBrain* brain = Brain();
  return brain && brain->ActiveVirtualCamera() == this;
}

void VirtualCameraBase::UpdateRig(float dt, std::uint64_t frame) {
  // A second request in the same frame keeps the state already computed, so damping advances once.
  // Frame 0 bypasses this and always recomputes.
  if (frame != 0 && frame == updatedFrame_) return;
  // Shown again after a frame or more away: start from the goal, not from where it was.
  bool fresh = fresh_ || (frame != 0 && updatedFrame_ + 1 != frame);
  // Stored only after the gap test, which needs the previous number: last updated in 10 and asked
  // in 12, 10 + 1 is not 12, so the rig is fresh.
  updatedFrame_ = frame;
  fresh_ = false;
  CameraState state = fresh ? CameraState{Object().transform.Position(),
                                          Object().transform.Rotation(), lens.fieldOfView}
                            : state_;
  // Taken from the lens on every update, so an extension's change to the field of view does not
  // build up from frame to frame.
  state.fieldOfView = lens.fieldOfView;
  Body(state, dt, fresh);
  RunExtensions(CameraStage::Body, state, dt);
  Aim(state, dt, fresh);
  RunExtensions(CameraStage::Aim, state, dt);
  RunExtensions(CameraStage::Noise, state, dt);
  RunExtensions(CameraStage::Finalize, state, dt);
  state_ = state;
  // The rig's own object goes where its camera would be, so children and gizmos follow it.
  Object().transform.SetPosition(state.position);
  Object().transform.SetRotation(state.rotation);
}

void VirtualCameraBase::RunExtensions(CameraStage stage, CameraState& state, float dt) {
  // Each extension gets the same state by reference, so it works on what the ones before it left.
  for (CameraExtension* e : Object().GetAll<CameraExtension>()) {
    if (e->Enabled()) {
      Hooks::Guard(*e, "camera extension", [&] { e->PostPipelineStage(*this, stage, state, dt); });
    }
  }
}

Vec3 VirtualCameraBase::Track(Vec3 target, const Quat& frame, const Quat& cameraRotation,
                              Vec3 damping, float headingDamping, float dt, bool fresh) {
  if (fresh) {
    tracked_ = target;
    heading_ = frame;
  } else {
    // The target point is damped, not the camera position, so the follow offset added later in
    // Body stays exact.
    tracked_ = DampInFrame(tracked_, target, cameraRotation, damping, dt);
    // Normalised each time so that repeated blending does not let the quaternion drift from unit
    // length.
    heading_ = glm::normalize(glm::slerp(heading_, frame, DampFraction(headingDamping, dt)));
  }
  return tracked_;
}

Quat BindingFrame(const SceneObject& target, BindingMode mode) {
  Quat r = target.transform.Rotation();
  switch (mode) {
    case BindingMode::LockToTarget:
      return r;
    case BindingMode::WorldSpace:
      return Quat(1.0f, 0.0f, 0.0f, 0.0f);
    case BindingMode::LockToTargetWithWorldUp:
      break;
  }
  Vec3 forward = r * Vec3(0.0f, 0.0f, 1.0f);
  forward.y = 0.0f;
  // A target facing straight up or down has nothing left once y is dropped, so there is no heading
  // to take and the world axes are used.
  if (glm::length(forward) < 1e-5f) return Quat(1.0f, 0.0f, 0.0f, 0.0f);
  return LookRotation(forward);
}

Quat DampedLook(const Quat& from, Vec3 position, Vec3 target, float damping, float dt, bool fresh) {
  Vec3 toward = target - position;
  // With the camera on top of its target there is no direction to look in; the old rotation stays.
  if (glm::length(toward) < 1e-5f) return from;
  Quat goal = LookRotation(toward);
  if (fresh) return goal;
  return glm::normalize(glm::slerp(from, goal, DampFraction(damping, dt)));
}

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
  type.Base<VirtualCameraBase>()
      .Field("body", &VirtualCamera::body)
      .Field("aim", &VirtualCamera::aim);
}

void VirtualCamera::Body(CameraState& state, float dt, bool fresh) {
  SceneObject* target = follow.TryGet();
  // Without a live follow target the position stays as UpdateRig handed it in.
  if (!target) return;
  Vec3 point = Track(target->transform.Position(), BindingFrame(*target, body.bindingMode),
                     state.rotation, body.damping, body.headingDamping, dt, fresh);
  // With an unturned heading, a point at (1, 0, 0) and the default offset, the camera sits at (1,
  // 2, -5).
  state.position = point + Heading() * body.followOffset;
}

void VirtualCamera::Aim(CameraState& state, float dt, bool fresh) {
  SceneObject* target = lookAt.TryGet();
  if (!target) return;
  Vec3 point =
      target->transform.Position() + target->transform.Rotation() * aim.trackedObjectOffset;
  TargetGroup* group = target->Get<TargetGroup>();
  if (group && !group->IsEmpty()) {
    // For a group that isn't empty, its centre replaces the point computed above, tracked offset
    // included.
    point = group->Center();
    // Step back or in along the view so the group fills its share of the picture.
    if (aim.groupFraming > 0.0f) {
      float distance =
          FramingDistance(group->Radius(), state.fieldOfView, ScreenAspect(), aim.groupFraming);
      Vec3 away = state.position - point;
      // The step needs a direction from the group to the camera; when they coincide, the position
      // is left alone.
      if (glm::length(away) > 1e-4f) {
        Vec3 goal = point + glm::normalize(away) * distance;
        // With the group at the origin, the camera at (0, 0, -10) and a framing distance of 6, the
        // goal is (0, 0, -6): only the distance changes, never the side it is seen from.
        state.position =
            fresh ? goal : glm::mix(state.position, goal, DampFraction(aim.damping, dt));
      }
    }
  }
  // Runs after any framing move, so the look direction is measured from the final position.
  state.rotation = DampedLook(state.rotation, state.position, point, aim.damping, dt, fresh);
}

}  // namespace kw
