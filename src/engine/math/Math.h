// The engine's maths types and the conversions between rotations and Euler angles in degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace kw {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// An RGBA colour with components in 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1)
      : r(red), g(green), b(blue), a(alpha) {}
  Vec4 ToVec4() const { return {r, g, b, a}; }
  static Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
  friend bool operator==(const Color&, const Color&) = default;
};

inline Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
template <class V>
V Lerp(V a, V b, float t) {
  return a + (b - a) * t;
}

// Euler angles in degrees, applied about z, then x, then y.
Quat QuatFromEuler(Vec3 degrees);

// The Euler angles of a rotation, each in 0..360 degrees.
Vec3 EulerFromQuat(Quat q);

// Wraps an angle in degrees into 0..360.
float WrapDegrees(float degrees);

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

}  // namespace kw
