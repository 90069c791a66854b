// Joints between a body and a connected body (or the world): fixed, hinge, ball and spring.
#pragma once

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace kw {

class Rigidbody;

// Sits on an object with a Rigidbody. The joint is made when both bodies are there and made
// again whenever the connected body changes.
class Joint : public Component {
 public:
  Ref<Rigidbody> connectedBody;  // empty: held to its place in the world
  Vec3 anchor{0.0f};             // in this object's local space
  Vec3 axis{1.0f, 0.0f, 0.0f};   // hinge axis, local
  bool autoConfigureConnectedAnchor = true;
  Vec3 connectedAnchor{0.0f};  // in the connected body's local space (or the world's)

  static void Describe(Type<Joint>& type);

  void SetConnectedBody(Rigidbody* body);
  JointId Id() const { return id_; }

 protected:
  virtual JointKind Kind() const = 0;
  virtual void Fill(JointDesc&) const {}

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsSystem;
  JointId id_;
  BodyId builtBody_, builtConnected_;
};

class FixedJoint final : public Joint {
 public:
  static void Describe(Type<FixedJoint>& type) { type.Base<Joint>(); }

 protected:
  JointKind Kind() const override { return JointKind::Fixed; }
};

class HingeJoint final : public Joint {
 public:
  static void Describe(Type<HingeJoint>& type) { type.Base<Joint>(); }

 protected:
  JointKind Kind() const override { return JointKind::Hinge; }
};

class BallJoint final : public Joint {
 public:
  static void Describe(Type<BallJoint>& type) { type.Base<Joint>(); }

 protected:
  JointKind Kind() const override { return JointKind::Ball; }
};

class SpringJoint final : public Joint {
 public:
  float spring = 10.0f;      // newtons per metre
  float damper = 0.2f;       // newtons per metre per second
  float restLength = -1.0f;  // metres; below 0 keeps the distance the anchors had when joined

  static void Describe(Type<SpringJoint>& type);

 protected:
  JointKind Kind() const override { return JointKind::Spring; }
  void Fill(JointDesc& desc) const override;
};

}  // namespace kw
