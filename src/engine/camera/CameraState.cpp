// What a camera rig produces each frame, how two are mixed, and the maths the rigs share.
#include "engine/camera/CameraState.h"

#include <algorithm>
#include <cmath>

namespace kw {

namespace {

// e^-4.6 is about 0.01: after `damping` seconds 99% of the way is covered.
constexpr float kDampingRate = 4.6f;

}  // namespace

CameraState Blend(const CameraState& from, const CameraState& to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  CameraState out;
  out.position = glm::mix(from.position, to.position, t);
  // Slerp keeps the turning speed even along the arc; normalizing removes rounding drift from the
  // unit length.
  out.rotation = glm::normalize(glm::slerp(from.rotation, to.rotation, t));
  out.fieldOfView = from.fieldOfView + (to.fieldOfView - from.fieldOfView) * t;
  return out;
}

float CameraBlend::Weight(float elapsed) const {
  // Also keeps a zero length from reaching the division below.
  if (IsCut()) return 1.0f;
  float t = std::clamp(elapsed / seconds, 0.0f, 1.0f);
  // A quarter of the way in, EaseInOut gives about 0.16, EaseIn 0.06, EaseOut 0.44 and Linear
  // 0.25.
  switch (style) {
    case BlendStyle::EaseInOut:
      return t * t * (3.0f - 2.0f * t);
    case BlendStyle::EaseIn:
      return t * t;
    case BlendStyle::EaseOut:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case BlendStyle::Linear:
    case BlendStyle::Cut:
      break;
  }
  return t;
}

float DampFraction(float damping, float dt) {
  if (damping <= 0.0f) return 1.0f;
  if (dt <= 0.0f) return 0.0f;
  // Exponential decay makes the result independent of frame rate: with damping 1, one step of 0.5
  // s leaves about 10% of the way, and so do two steps of 0.25 s.
  return 1.0f - std::exp(-kDampingRate * dt / damping);
}

Vec3 DampInFrame(Vec3 from, Vec3 to, const Quat& frame, Vec3 damping, float dt) {
  Vec3 local = glm::inverse(frame) * (to - from);
  local.x *= DampFraction(damping.x, dt);
  local.y *= DampFraction(damping.y, dt);
  local.z *= DampFraction(damping.z, dt);
  return from + frame * local;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  float length = glm::length(forward);
  if (length < 1e-6f) return Quat(1.0f, 0.0f, 0.0f, 0.0f);
  Vec3 z = forward / length;
  Vec3 x = glm::cross(up, z);
  if (glm::length(x) < 1e-6f) x = glm::cross(Vec3(0.0f, 0.0f, -1.0f) * z.y, z);
  if (glm::length(x) < 1e-6f) x = Vec3(1.0f, 0.0f, 0.0f);
  x = glm::normalize(x);
  Vec3 y = glm::cross(z, x);
  glm::mat3 basis(x, y, z);
  return glm::normalize(glm::quat_cast(basis));
}

Vec3 OrbitPoint(const CameraOrbit& top, const CameraOrbit& middle, const CameraOrbit& bottom,
                float y) {
  y = std::clamp(y, 0.0f, 1.0f);
  auto point = [](const CameraOrbit& o) { return Vec3(0.0f, o.height, -o.radius); };
  // A quadratic curve that passes through all three rings: bottom at 0, middle at 0.5, top at 1.
  Vec3 b = point(bottom), m = point(middle), t = point(top);
  // Solves for the control point that puts the curve on the middle ring at y = 0.5. For heights
  // 0.4, 2.5 and 4.5 it is 5 - 2.45 = 2.55, and 0.1 + 1.275 + 1.125 = 2.5.
  Vec3 control = 2.0f * m - 0.5f * (b + t);
  float u = 1.0f - y;
  return u * u * b + 2.0f * u * y * control + y * y * t;
}

float FramingDistance(float radius, float fieldOfView, float aspect, float share) {
  share = std::clamp(share, 0.05f, 1.0f);
  float halfVertical = glm::radians(fieldOfView) * 0.5f;
  float halfHorizontal = std::atan(std::tan(halfVertical) * std::max(aspect, 0.01f));
  // The narrower half angle decides, so the sphere fits both ways. At 90 degrees, aspect 1 and
  // share 0.5, a radius of 1 needs a distance of 2.
  float half = std::min(halfVertical, halfHorizontal);
  return radius / (std::tan(half) * share);
}

}  // namespace kw
