// A keyframed curve (time -> value) with smooth Hermite segments, as content describes motion.
#pragma once

#include <vector>

#include "engine/core/Type.h"

namespace kw {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at this key
  float outTangent = 0;  // slope leaving this key

  static void Describe(Type<Keyframe>& type) {
    type.Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent);
  }
};

class Curve {
 public:
  std::vector<Keyframe> keys;  // sorted by time

  Curve() = default;
  explicit Curve(std::vector<Keyframe> keyframes) : keys(std::move(keyframes)) {}
  // A straight line from (t0, v0) to (t1, v1).
  static Curve Linear(float t0, float v0, float t1, float v1);
  // Holds the end values outside the keys; 0 for an empty curve.
  float Evaluate(float t) const;

  static void Describe(Type<Curve>& type) { type.Field("keys", &Curve::keys); }
};

}  // namespace kw
