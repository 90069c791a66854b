// What a collision hook is told about the collider it touched.
#pragma once

#include "engine/math/Math.h"

namespace kw {

class Collider;
class Rigidbody;
class SceneObject;

struct Collision {
  Collider* collider = nullptr;    // the other one; alive for the length of the hook
  Rigidbody* rigidbody = nullptr;  // the other one's body, or null
  Vec3 point{0.0f};                // where they touch
  Vec3 normal{0.0f};               // pointing from the other one toward this one
  Vec3 relativeVelocity{0.0f};     // metres per second, this one's minus the other's

  SceneObject& Object() const;  // the other collider's object
};

}  // namespace kw
