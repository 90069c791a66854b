// The three-ring orbiting rig.
#include "engine/camera/FreeLook.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace kw {

// Three-entry lists in content: top, middle, bottom.
template <class E, size_t N>
struct Traits<std::array<E, N>> {
  static std::string Name() { return "list of " + std::to_string(N); }
  static Json ToJson(const std::array<E, N>& a) {
    Json out = Json::array();
    for (const E& e : a) out.push_back(Traits<E>::ToJson(e));
    return out;
  }
  static void FromJson(std::array<E, N>& a, const Json& j, Decoder& d) {
    // The length must match exactly; a shorter list is refused, not filled up with defaults.
    if (!j.is_array() || j.size() != N) ThrowShape("a list of " + std::to_string(N), j);
    for (size_t i = 0; i < N; ++i) Traits<E>::FromJson(a[i], j[i], d);
  }
  static void Copy(std::array<E, N>& dst, const std::array<E, N>& src, const Remap& r) {
    for (size_t i = 0; i < N; ++i) Traits<E>::Copy(dst[i], src[i], r);
  }
};

void FreeLook::Describe(Type<FreeLook>& type) {
  type.Base<VirtualCameraBase>()
      .Field("orbits", &FreeLook::orbits)
      .Field("rigs", &FreeLook::rigs)
      .Field("xAxis", &FreeLook::xAxis)
      .Field("yAxis", &FreeLook::yAxis)
      .Field("headingDamping", &FreeLook::headingDamping)
      .Field("bindingMode", &FreeLook::bindingMode);
}

// Mixes in two straight pieces that meet at the middle ring. With values 1, 2 and 4 from bottom to
// top, y = 0.25 gives 1.5 and y = 0.75 gives 3.
template <class F>
float FreeLook::AtHeight(F value) const {
  float y = std::clamp(yAxis, 0.0f, 1.0f);
  float top = value(rigs[kTop]), middle = value(rigs[kMiddle]), bottom = value(rigs[kBottom]);
  return y < 0.5f ? bottom + (middle - bottom) * (y * 2.0f)
                  : middle + (top - middle) * (y * 2.0f - 1.0f);
}

void FreeLook::Body(CameraState& state, float dt, bool fresh) {
  SceneObject* target = follow.TryGet();
  // Without a target the state stays as it came in, so the rig holds its pose.
  if (!target) return;
  Vec3 damping(AtHeight([](const FreeLookRig& r) { return r.body.xDamping; }),
               AtHeight([](const FreeLookRig& r) { return r.body.yDamping; }),
               AtHeight([](const FreeLookRig& r) { return r.body.zDamping; }));
  // Only the tracked point is damped. The orbit offset is added to it afterwards, so a change of
  // xAxis or yAxis moves the position at once.
  Vec3 point = Track(target->transform.Position(), BindingFrame(*target, bindingMode),
                     state.rotation, damping, headingDamping, dt, fresh);
  // The target's heading is on the left, so xAxis turns about that heading's own y axis.
  Quat heading = Heading() * glm::angleAxis(glm::radians(xAxis), Vec3(0.0f, 1.0f, 0.0f));
  state.position =
      point + heading * OrbitPoint(orbits[kTop], orbits[kMiddle], orbits[kBottom], yAxis);
}

void FreeLook::Aim(CameraState& state, float dt, bool fresh) {
  // Falls back to the follow target only when lookAt gives none.
  SceneObject* target = lookAt ? lookAt.TryGet() : follow.TryGet();
  if (!target) return;
  // The offset comes whole from one ring and switches as yAxis passes 0.25 or 0.75; exactly on
  // either bound the middle ring is used. The damping below is mixed smoothly instead.
  int nearest = yAxis > 0.75f ? kTop : yAxis < 0.25f ? kBottom : kMiddle;
  Vec3 offset = rigs[nearest].aim.trackedObjectOffset;
  float damping = AtHeight([](const FreeLookRig& r) { return r.aim.damping; });
  // The offset is in the target's own axes, so the point looked at swings round as the target
  // turns.
  Vec3 point = target->transform.Position() + target->transform.Rotation() * offset;
  // Looks from state.position, so Body must have placed the camera first.
  state.rotation = DampedLook(state.rotation, state.position, point, damping, dt, fresh);
}

}  // namespace kw
