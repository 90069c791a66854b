// The shapes' fields and their hand-over to the physics system.
#include "engine/physics/Collider.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace kw {

// Turns the fields of box, sphere, capsule and mesh components into ColliderDesc values and passes
// their enable, disable and destroy calls to the running PhysicsSystem. Each concrete class fills
// in its own part through Shape(). The system adds trigger flag, centre, layer and body, and calls
// Shape() again when it syncs to notice edited fields.
void Collider::Describe(Type<Collider>& type) {
  type.Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
}

Rigidbody* Collider::AttachedBody() const { return body_.TryGet(); }

std::optional<std::pair<Vec3, Vec3>> Collider::Bounds() const {
  // The id is unset until the collider is first enabled and again after it is destroyed.
  if (!id_) return std::nullopt;
  PhysicsSystem& physics = PhysicsSystem::Current();
  // A transform changed since the last step has not reached the world yet; without the sync the
  // box would be the old one.
  physics.SyncTransforms();
  return physics.World().ColliderBounds(id_);
}

void Collider::OnEnable() { PhysicsSystem::Current().Enabled(*this); }
void Collider::OnDisable() { PhysicsSystem::Current().Disabled(*this); }
void Collider::OnDestroy() { PhysicsSystem::Current().Destroyed(*this); }

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Base<Collider>().Field("size", &BoxCollider::size);
}

ColliderDesc BoxCollider::Shape() const {
  ColliderDesc d;
  d.shape = ShapeKind::Box;
  d.size = size;
  return d;
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
  type.Base<Collider>().Field("radius", &SphereCollider::radius);
}

ColliderDesc SphereCollider::Shape() const {
  ColliderDesc d;
  d.shape = ShapeKind::Sphere;
  d.radius = radius;
  return d;
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
  type.Base<Collider>()
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field("direction", &CapsuleCollider::direction);
}

ColliderDesc CapsuleCollider::Shape() const {
  ColliderDesc d;
  d.shape = ShapeKind::Capsule;
  d.radius = radius;
  d.height = height;
  d.direction = static_cast<int>(direction);
  return d;
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
  type.Base<Collider>().Field("mesh", &MeshCollider::mesh);
}

void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> triangles) {
  given_ = std::move(triangles);
}

std::shared_ptr<const CollisionMesh> MeshCollider::Triangles() const {
  if (given_) return given_;
  const Mesh* source = mesh.get();
  if (!source)
    if (MeshRenderer* renderer = Object().Get<MeshRenderer>()) source = renderer->mesh.get();
  if (!source || source->topology != MeshTopology::Triangles) return nullptr;
  // Keeps one pointer for an unchanged mesh. The system compares shapes by mesh pointer, so a
  // fresh copy on each call would rebuild the collider on every sync.
  if (!converted_ || convertedId_ != source->Id() || convertedVersion_ != source->Version()) {
    auto triangles = std::make_shared<CollisionMesh>();
    triangles->positions = source->positions;
    // Taken only when there is one coordinate per position; otherwise hits report (0, 0).
    if (source->uv0.size() == source->positions.size()) triangles->uvs = source->uv0;
    triangles->indices = source->indices;
    converted_ = std::move(triangles);
    convertedId_ = source->Id();
    convertedVersion_ = source->Version();
  }
  return converted_;
}

ColliderDesc MeshCollider::Shape() const {
  ColliderDesc d;
  d.shape = ShapeKind::Mesh;
  d.mesh = Triangles();
  return d;
}

SceneObject& Collision::Object() const { return collider->Object(); }

}  // namespace kw
