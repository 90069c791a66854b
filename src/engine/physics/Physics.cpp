// The scene's physics queries, answered by the running physics system.
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"

namespace kw {

namespace {

// Answers rays, overlaps and gravity calls by asking the running PhysicsSystem's world and turning
// the collider ids it returns into components. Ray and overlap queries call SyncTransforms first,
// so objects moved since the last step are found where they are now. Ids whose component is gone
// are dropped by the two Resolve helpers. Apart from Layers, the Physics functions need a running
// system, because Current() throws without one.
std::optional<ColliderHit> Resolve(PhysicsSystem& physics, const RayHit& hit) {
  Collider* c = physics.Find(hit.collider);
  if (!c) return std::nullopt;
  return ColliderHit{hit.point, hit.normal, hit.distance, c, hit.textureCoord, hit.triangleIndex};
}

// The result keeps the order of the ids but can be shorter than their list.
std::vector<Collider*> Resolve(PhysicsSystem& physics, const std::vector<ColliderId>& ids) {
  std::vector<Collider*> out;
  for (ColliderId id : ids)
    if (Collider* c = physics.Find(id)) out.push_back(c);
  return out;
}

}  // namespace

SceneObject& ColliderHit::Object() const { return collider->Object(); }

namespace Physics {

std::optional<ColliderHit> Raycast(const Ray& ray, float maxDistance, uint32_t layerMask,
                                   TriggerQuery triggers) {
  PhysicsSystem& physics = PhysicsSystem::Current();
  physics.SyncTransforms();
  auto hit = physics.World().Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
  if (!hit) return std::nullopt;
  // The second cast below runs only when the nearest id has no component any more.
  if (auto found = Resolve(physics, *hit)) return found;
  // The nearest shape has lost its component this frame: look past it.
  for (const ColliderHit& h : RaycastAll(ray, maxDistance, layerMask, triggers)) return h;
  return std::nullopt;
}

std::vector<ColliderHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                    TriggerQuery triggers) {
  PhysicsSystem& physics = PhysicsSystem::Current();
  physics.SyncTransforms();
  std::vector<ColliderHit> out;
  // The world returns hits nearest first, and leaving out dead ones keeps that order.
  for (const RayHit& h :
       physics.World().RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers))
    if (auto found = Resolve(physics, h)) out.push_back(*found);
  return out;
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t layerMask,
                                     TriggerQuery triggers) {
  PhysicsSystem& physics = PhysicsSystem::Current();
  physics.SyncTransforms();
  return Resolve(physics, physics.World().OverlapSphere(center, radius, layerMask, triggers));
}

std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, uint32_t layerMask,
                                  TriggerQuery triggers) {
  PhysicsSystem& physics = PhysicsSystem::Current();
  physics.SyncTransforms();
  return Resolve(physics,
                 physics.World().OverlapBox(center, halfExtents, rotation, layerMask, triggers));
}

Vec3 Gravity() { return PhysicsSystem::Current().World().Gravity(); }

void SetGravity(Vec3 gravity) { PhysicsSystem::Current().World().SetGravity(gravity); }

uint32_t Layers(std::initializer_list<int> layers) {
  uint32_t mask = 0;
  // Numbers outside 0 to kLayerCount - 1 are ignored, which also keeps the shift in range.
  // Layers({0, 3}) gives 1 | 8 = 9; an empty list gives 0, which matches no layer.
  for (int layer : layers)
    if (layer >= 0 && layer < kLayerCount) mask |= 1u << layer;
  return mask;
}

}  // namespace Physics

}  // namespace kw
