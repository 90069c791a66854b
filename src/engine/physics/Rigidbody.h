// A body the physics world moves: falling, bouncing, pushed by forces, or led by its object.
#pragma once

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Component.h"

namespace kw {

// The body is the object and every collider on it and below it (down to another body). Its
// settings may be changed at any time; they reach the world at the next physics step.
class Rigidbody final : public Component {
 public:
  float mass = 1.0f;          // kilograms
  float drag = 0.0f;          // share of speed lost per second
  float angularDrag = 0.05f;  // share of spin lost per second
  bool useGravity = true;
  bool isKinematic = false;  // moved by its object, pushes others, is not pushed
  bool freezeRotation = false;

  static void Describe(Type<Rigidbody>& type);

  Vec3 Velocity() const;  // metres per second
  void SetVelocity(Vec3 velocity);
  Vec3 AngularVelocity() const;  // radians per second
  void SetAngularVelocity(Vec3 velocity);
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  bool IsSleeping() const;
  BodyId Id() const { return id_; }

 private:
  friend class PhysicsSystem;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  BodyId id_;
  BodyDesc built_;
  Vec3 wrotePosition_{0.0f};  // the pose the last step gave the object, to see a hand move
  Quat wroteRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace kw
