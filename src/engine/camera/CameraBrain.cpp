// Shows the live rig on a camera, cutting or blending when it changes.
#include "engine/camera/CameraBrain.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/TargetGroup.h"
#include "engine/scene/SceneObject.h"

namespace kw {

namespace {

// Drives each camera from the rig it should show. Once a frame UpdateAll moves the target groups
// and then steps each enabled brain: it picks a live rig, updates that rig and the one it is
// leaving, lets the mixer cut or blend between their states, and writes the result to the object's
// transform and the camera's lens. Enabled brains share one list, which they join and leave
// through their enable hooks, and one frame counter.
std::vector<CameraBrain*>& Brains() {
  static std::vector<CameraBrain*> brains;
  return brains;
}

std::uint64_t& FrameCounter() {
  static std::uint64_t frame = 0;
  return frame;
}

}  // namespace

CameraBrain::~CameraBrain() { std::erase(Brains(), this); }

void CameraBrain::OnEnable() { Brains().push_back(this); }

void CameraBrain::OnDisable() {
  std::erase(Brains(), this);
  // Shown again later, it starts on its live rig without a blend from the old picture.
  mixer_.Reset();
  live_.Reset();
  outgoing_.Reset();
}

Camera* CameraBrain::OutputCamera() const { return Object().Get<Camera>(); }

bool CameraBrain::Sees(const VirtualCameraBase& rig) const {
  Camera* camera = OutputCamera();
  int mask = camera ? camera->cullingMask : -1;
  // Tests the layer's bit: a mask of 8 sees layer 3 alone. Layers must lie in 0..31 for the shift
  // to be defined. Without a camera the mask is -1 and every such layer passes.
  return (static_cast<uint32_t>(mask) >> rig.Object().layer) & 1u;
}

CameraBrain* CameraBrain::Showing(const VirtualCameraBase& rig) {
  for (CameraBrain* b : Brains()) {
    if (b->IsActiveAndEnabled() && b->Sees(rig)) return b;
  }
  return nullptr;
}

VirtualCameraBase* CameraBrain::PickLive() const {
  VirtualCameraBase* best = nullptr;
  for (VirtualCameraBase* rig : VirtualCameraBase::All()) {
    if (!rig->IsActiveAndEnabled() || !Sees(*rig)) continue;
    if (!best || rig->priority > best->priority ||
        (rig->priority == best->priority && rig->ActivationOrder() > best->ActivationOrder())) {
      best = rig;
    }
  }
  return best;
}

void CameraBrain::UpdateAll(float dt) {
  TargetGroup::UpdateAll();
  std::uint64_t frame = ++FrameCounter();
  // Stepping a brain may disable or destroy others. The loop runs over a copy, and each pointer is
  // looked up in the real list before it is followed.
  std::vector<CameraBrain*> brains = Brains();
  for (CameraBrain* b : brains) {
    if (std::find(Brains().begin(), Brains().end(), b) == Brains().end()) continue;
    if (b->IsActiveAndEnabled()) Hooks::Guard(*b, "camera rigs", [&] { b->Step(dt, frame); });
  }
}

void CameraBrain::Step(float dt, std::uint64_t frame) {
  VirtualCameraBase* live = PickLive();
  if (live != live_.TryGet()) {
    // Must run before live_ is overwritten. With nothing shown yet, or a cut, there is no picture
    // to leave.
    if (mixer_.Live() != 0 && !defaultBlend.IsCut()) outgoing_ = live_;
    live_ = live;
  }
  if (!live) {
    mixer_.Reset();
    return;
  }
  live->UpdateRig(dt, frame);
  // The rig blended away from keeps moving while it still runs.
  VirtualCameraBase* outgoing = outgoing_.TryGet();
  // outgoing_ can equal live when a rig vanished and then came back; the test keeps it from being
  // updated twice in a frame.
  if (outgoing && outgoing != live && outgoing->IsActiveAndEnabled()) {
    outgoing->UpdateRig(dt, frame);
  }
  auto stateOf = [&](CameraMixer::Key key) -> std::optional<CameraState> {
    if (outgoing && key == outgoing->ActivationOrder() && outgoing->IsActiveAndEnabled()) {
      return outgoing->State();
    }
    // With no state given, the mixer goes on blending from the last one it had, so a rig that dies
    // in mid-blend causes no jump.
    return std::nullopt;
  };
  CameraState shown = mixer_.Mix(live->ActivationOrder(), live->State(), defaultBlend, dt, stateOf);
  if (!mixer_.IsBlending()) outgoing_.Reset();
  Object().transform.SetPosition(shown.position);
  Object().transform.SetRotation(shown.rotation);
  if (Camera* camera = OutputCamera()) camera->fieldOfView = shown.fieldOfView;
}

}  // namespace kw
