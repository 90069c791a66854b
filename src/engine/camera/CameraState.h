// What a camera rig produces each frame (a pose and a lens), how two are mixed, and the damping
// and framing maths the rigs share.
#pragma once

#include "engine/core/Type.h"
#include "engine/math/Math.h"

namespace kw {

struct CameraState {
  Vec3 position{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float fieldOfView = 60.0f;  // vertical, degrees
};

// Mixes `to` into `from` by `t` (0..1): positions and lenses linearly, rotations along the arc.
CameraState Blend(const CameraState& from, const CameraState& to, float t);

enum class BlendStyle { Cut, EaseInOut, EaseIn, EaseOut, Linear };

// How a brain changes from one live camera to the next.
struct CameraBlend {
  BlendStyle style = BlendStyle::EaseInOut;
  float seconds = 2.0f;

  static void Describe(Type<CameraBlend>& type) {
    type.Field("style", &CameraBlend::style).Field("seconds", &CameraBlend::seconds);
  }

  bool IsCut() const { return style == BlendStyle::Cut || seconds <= 0.0f; }
  // The share of the new camera `elapsed` seconds into the blend, 0..1.
  float Weight(float elapsed) const;
};

// The share of the way to its goal a damped value covers in `dt` seconds. `damping` is about the
// seconds it takes to get 99% there; 0 or less gets there at once.
float DampFraction(float damping, float dt);

// Moves `from` toward `to`, damping each axis of `frame` (the camera's own axes: x right, y up,
// z along the view) by its own time.
Vec3 DampInFrame(Vec3 from, Vec3 to, const Quat& frame, Vec3 damping, float dt);

// The rotation that looks along `forward` (z) with `up` as near as it can to y.
Quat LookRotation(Vec3 forward, Vec3 up = Vec3(0.0f, 1.0f, 0.0f));

// A ring around a target of a free-look rig.
struct CameraOrbit {
  float height = 0.0f;  // metres above the target
  float radius = 1.0f;  // metres out from it

  static void Describe(Type<CameraOrbit>& type) {
    type.Field("height", &CameraOrbit::height).Field("radius", &CameraOrbit::radius);
  }
};

// The point of a free-look rig's vertical path at `y` (0 bottom, 0.5 middle, 1 top), relative to
// the target and before the heading: (0, height, -radius), rounded through the middle ring.
Vec3 OrbitPoint(const CameraOrbit& top, const CameraOrbit& middle, const CameraOrbit& bottom,
                float y);

// The distance from which a sphere of `radius` fills `share` of the view's height and width.
float FramingDistance(float radius, float fieldOfView, float aspect, float share);

}  // namespace kw
