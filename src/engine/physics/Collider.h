// The shapes an object has in the physics world: box, sphere, capsule and triangle mesh.
#pragma once

#include <memory>
#include <optional>

#include "engine/graphics/Drawable.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace kw {

class Rigidbody;

// What every shape shares. A collider follows its object (moved by its transform, a parent, a
// tween or an agent); with a Rigidbody on it or above it, it moves with that body instead.
class Collider : public Component {
 public:
  bool isTrigger = false;  // reports who is inside instead of pushing back
  Vec3 center{0.0f};       // offset from the object's origin, in its local space (metres)

  static void Describe(Type<Collider>& type);

  // The body this collider moves with, or null.
  Rigidbody* AttachedBody() const;
  // World-space box around the shape; nothing while the collider is off.
  std::optional<std::pair<Vec3, Vec3>> Bounds() const;
  ColliderId Id() const { return id_; }

 protected:
  // The shape in the object's local space, as the fields say now.
  virtual ColliderDesc Shape() const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsSystem;
  ColliderId id_;
  ColliderDesc built_;  // what the world has, to see when the fields change
  Ref<Rigidbody> body_;
};

class BoxCollider final : public Collider {
 public:
  Vec3 size{1.0f};  // edge lengths (metres)
  static void Describe(Type<BoxCollider>& type);

 protected:
  ColliderDesc Shape() const override;
};

class SphereCollider final : public Collider {
 public:
  float radius = 0.5f;  // metres
  static void Describe(Type<SphereCollider>& type);

 protected:
  ColliderDesc Shape() const override;
};

enum class CapsuleAxis { X = 0, Y = 1, Z = 2 };

class CapsuleCollider final : public Collider {
 public:
  float radius = 0.5f;  // metres
  float height = 2.0f;  // metres, caps included
  CapsuleAxis direction = CapsuleAxis::Y;
  static void Describe(Type<CapsuleCollider>& type);

 protected:
  ColliderDesc Shape() const override;
};

// A triangle mesh that stands still or is moved by hand or a kinematic body. Its hits report the
// texture coordinate (first set) under the ray. Its triangles are, first found: those given to
// SetMesh, the `mesh` field ("model#MeshName"), or the mesh its object's renderer draws (a
// skinned one in its bind pose).
class MeshCollider final : public Collider {
 public:
  MeshPtr mesh;

  static void Describe(Type<MeshCollider>& type);

  // Replaces the triangles (object-local positions, optional texture coordinates).
  void SetMesh(std::shared_ptr<const CollisionMesh> triangles);
  // The triangles in use now, or null.
  std::shared_ptr<const CollisionMesh> Triangles() const;

 protected:
  ColliderDesc Shape() const override;

 private:
  std::shared_ptr<const CollisionMesh> given_;
  // The last mesh turned into triangles, by identity and version, so it is done once.
  mutable std::shared_ptr<const CollisionMesh> converted_;
  mutable uint64_t convertedId_ = 0, convertedVersion_ = 0;
};

}  // namespace kw
