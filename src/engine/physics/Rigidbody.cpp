// The body's state, asked of and given to the physics world.
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsSystem.h"

namespace kw {

// Passes velocity, force and sleep calls straight to the current physics world under the body's
// handle, while the lifecycle hooks enter and withdraw the component at the physics system. No
// motion state is cached here, so a read gives what the world holds at that moment.
void Rigidbody::Describe(Type<Rigidbody>& type) {
  type.Field("mass", &Rigidbody::mass)
      .Field("drag", &Rigidbody::drag)
      .Field("angularDrag", &Rigidbody::angularDrag)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("freezeRotation", &Rigidbody::freezeRotation);
}

Vec3 Rigidbody::Velocity() const { return PhysicsSystem::Current().World().Velocity(id_); }

// Reaches the world at once, unlike public settings such as mass, which wait for the next physics
// step.
void Rigidbody::SetVelocity(Vec3 velocity) {
  PhysicsSystem::Current().World().SetVelocity(id_, velocity);
}

Vec3 Rigidbody::AngularVelocity() const {
  return PhysicsSystem::Current().World().AngularVelocity(id_);
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
  PhysicsSystem::Current().World().SetAngularVelocity(id_, velocity);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  PhysicsSystem::Current().World().AddForce(id_, force, mode);
}

bool Rigidbody::IsSleeping() const { return PhysicsSystem::Current().World().IsSleeping(id_); }

void Rigidbody::OnEnable() { PhysicsSystem::Current().Enabled(*this); }
void Rigidbody::OnDisable() { PhysicsSystem::Current().Disabled(*this); }
// Makes the same call as OnDisable, so the physics system hears Disabled from whichever hook runs.
void Rigidbody::OnDestroy() { PhysicsSystem::Current().Disabled(*this); }

}  // namespace kw
