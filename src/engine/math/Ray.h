// A half-line in the world, in metres: where a tap points, what a physics ray follows.
#pragma once

#include "engine/math/Math.h"

namespace kw {

struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};  // unit length

  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace kw
