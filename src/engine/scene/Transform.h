// An object's place in space: local position, rotation and scale under its parent, with world
// accessors. Metres; x right, y up, z forward; angles in degrees.
#pragma once

#include "engine/math/Math.h"

namespace kw {

class SceneObject;

class Transform {
 public:
  Vec3 localPosition{0, 0, 0};
  Quat localRotation{1, 0, 0, 0};
  Vec3 localScale{1, 1, 1};

  explicit Transform(SceneObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Vec3 Position() const;
  void SetPosition(Vec3 world);
  Quat Rotation() const;
  void SetRotation(Quat world);
  // Euler angles in degrees, applied about z, then x, then y; read back in 0..360.
  Vec3 EulerAngles() const;
  void SetEulerAngles(Vec3 world);
  Vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(Vec3 local);
  // The world scale, ignoring any skew.
  Vec3 LossyScale() const;

  Mat4 LocalMatrix() const;
  Mat4 WorldMatrix() const;
  Mat4 WorldToLocalMatrix() const;

  Vec3 Forward() const;
  Vec3 Right() const;
  Vec3 Up() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const;
  Vec3 InverseTransformDirection(Vec3 world) const;

  // Turns so forward points at the world point.
  void LookAt(Vec3 worldTarget, Vec3 worldUp = kUp);
  void Translate(Vec3 worldDelta);
  // Turns by Euler degrees about the object's own axes.
  void Rotate(Vec3 localEulerDelta);

  SceneObject& Object() const { return owner_; }

 private:
  SceneObject& owner_;
};

}  // namespace kw
