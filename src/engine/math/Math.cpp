// Euler-angle conversions in the engine's z-then-x-then-y order.
#include "engine/math/Math.h"

#include <cmath>

namespace kw {

Quat QuatFromEuler(Vec3 degrees) {
  Vec3 r = glm::radians(degrees);
  Quat qx = glm::angleAxis(r.x, kRight);
  Quat qy = glm::angleAxis(r.y, kUp);
  Quat qz = glm::angleAxis(r.z, kForward);
  return qy * qx * qz;
}

float WrapDegrees(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  // Rounding can land on exactly 360 for tiny negatives.
  if (d >= 360.0f) d -= 360.0f;
  return d;
}

Vec3 EulerFromQuat(Quat q) {
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // glm matrices are column-major: element (row, col) is m[col][row].
  auto at = [&](int row, int col) { return m[col][row]; };
  float sx = glm::clamp(-at(1, 2), -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(at(0, 2), at(2, 2));
    z = std::atan2(at(1, 0), at(1, 1));
  } else {
    // Looking straight up or down: y and z turn about the same axis, so z takes none of it.
    y = std::atan2(-at(2, 0), at(0, 0));
    z = 0;
  }
  return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

}  // namespace kw
