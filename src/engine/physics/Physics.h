// Questions game code asks the physics of the running scene: rays, overlaps, gravity.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/physics/PhysicsWorld.h"

namespace kw {

class Collider;
class SceneObject;

struct ColliderHit {
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float distance = 0.0f;         // metres along the ray
  Collider* collider = nullptr;  // alive until objects are next destroyed or hidden
  Vec2 textureCoord{0.0f};       // mesh colliders with texture coordinates
  int triangleIndex = -1;

  SceneObject& Object() const;
};

// Layer masks: bit n lets layer n through. Queries see every collider where its object stands
// now, also one moved since the last physics step.
namespace Physics {

std::optional<ColliderHit> Raycast(const Ray& ray, float maxDistance = kUnlimited,
                                   uint32_t layerMask = kAllLayers,
                                   TriggerQuery triggers = TriggerQuery::Include);
std::vector<ColliderHit> RaycastAll(const Ray& ray, float maxDistance = kUnlimited,
                                    uint32_t layerMask = kAllLayers,
                                    TriggerQuery triggers = TriggerQuery::Include);
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t layerMask = kAllLayers,
                                     TriggerQuery triggers = TriggerQuery::Include);
std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = Quat{1, 0, 0, 0},
                                  uint32_t layerMask = kAllLayers,
                                  TriggerQuery triggers = TriggerQuery::Include);
Vec3 Gravity();
void SetGravity(Vec3 gravity);
// The mask of the layers numbered, as content and scene code name them.
uint32_t Layers(std::initializer_list<int> layers);

}  // namespace Physics

}  // namespace kw
