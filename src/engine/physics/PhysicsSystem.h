// Runs the scene's physics in the frame: steps, keeps colliders and bodies on their objects,
// tells components about contacts, and moves the ropes.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Ref.h"

namespace kw {

class Collider;
class Joint;
class Rigidbody;
class Rope;

class PhysicsSystem final : public EngineSystem {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;

  // The physics of the running engine.
  static PhysicsSystem& Current();
  PhysicsWorld& World() { return world_; }

  // Puts every collider and body where its object is now, and takes up changed settings.
  void SyncTransforms();

  void PhysicsStep(float dt) override;
  void Effects(float dt) override;

  // Components tell the system when they come and go.
  void Enabled(Collider& c);
  void Disabled(Collider& c);
  void Destroyed(Collider& c);
  void Enabled(Rigidbody& b);
  void Disabled(Rigidbody& b);
  void Enabled(Joint& j);
  void Disabled(Joint& j);
  void Enabled(Rope& r);
  void Disabled(Rope& r);

  Collider* Find(ColliderId id) const;

 private:
  void Build(Collider& c);
  void Build(Joint& j);
  void RebuildRiders(Rigidbody& body);
  void SyncBodies();
  void SyncColliders();
  void SyncJoints();
  void WriteBackBodies();
  void Dispatch(const ContactEvent& e);

  PhysicsWorld world_;
  std::unordered_map<uint32_t, Ref<Collider>> colliders_;
  std::vector<Ref<Rigidbody>> bodies_;
  std::vector<Ref<Joint>> joints_;
  std::vector<Ref<Rope>> ropes_;
};

// Registers the component types of the physics folder.
void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace kw
