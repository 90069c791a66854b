// Joint fields and their hand-over to the physics system.
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace kw {

// Registers the joint fields and reports a joint's coming, going and new partner to the running
// PhysicsSystem, which makes the joint in the world. SpringJoint adds its three values to the
// description through Fill.
void Joint::Describe(Type<Joint>& type) {
  type.Field("connectedBody", &Joint::connectedBody)
      .Field("anchor", &Joint::anchor)
      .Field("axis", &Joint::axis)
      .Field("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor)
      .Field("connectedAnchor", &Joint::connectedAnchor);
}

void Joint::SetConnectedBody(Rigidbody* body) {
  connectedBody = body;
  // The system lists a joint once and rebuilds it when the body ids differ, so calling again is
  // fine. A disabled joint picks up the new body when it is enabled.
  if (IsActiveAndEnabled()) PhysicsSystem::Current().Enabled(*this);
}

void Joint::OnEnable() { PhysicsSystem::Current().Enabled(*this); }
void Joint::OnDisable() { PhysicsSystem::Current().Disabled(*this); }
void Joint::OnDestroy() { PhysicsSystem::Current().Disabled(*this); }

void SpringJoint::Describe(Type<SpringJoint>& type) {
  type.Base<Joint>()
      .Field("spring", &SpringJoint::spring)
      .Field("damper", &SpringJoint::damper)
      .Field("restLength", &SpringJoint::restLength);
}

void SpringJoint::Fill(JointDesc& desc) const {
  desc.spring = spring;
  desc.damper = damper;
  desc.restLength = restLength;
}

}  // namespace kw
