// World poses come from walking up the parents; nothing is cached, so nothing goes stale.
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/SceneObject.h"

namespace kw {
namespace {
// Derives world poses by recursing through the parents on each call, so the cost grows with depth.
// Setters go the other way: they bring the world value into the parent's space and store just the
// local one. Points go through the full matrices, while rotations and directions use the
// quaternion chain and so ignore scale.
const Transform* ParentOf(const Transform& t) {
  SceneObject* p = t.Object().Parent();
  return p ? &p->transform : nullptr;
}
}  // namespace

// A point is scaled first, then turned, then moved: with scale 2, no turn and position (5, 0, 0),
// the point (1, 0, 0) lands at (7, 0, 0).
Mat4 Transform::LocalMatrix() const {
  Mat4 m = glm::translate(Mat4(1), localPosition);
  m *= glm::mat4_cast(localRotation);
  return glm::scale(m, localScale);
}

Mat4 Transform::WorldMatrix() const {
  const Transform* p = ParentOf(*this);
  return p ? p->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

// Needs a nonzero scale on each axis all the way up, since a flattened matrix has no inverse.
Mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(WorldMatrix()); }

Vec3 Transform::Position() const {
  const Transform* p = ParentOf(*this);
  return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
  const Transform* p = ParentOf(*this);
  localPosition = p ? p->InverseTransformPoint(world) : world;
}

Quat Transform::Rotation() const {
  const Transform* p = ParentOf(*this);
  return p ? p->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quat world) {
  const Transform* p = ParentOf(*this);
  // World is parent times local, so the parent's inverse must stand on the left. Normalizing keeps
  // rounding errors from building up.
  localRotation = glm::normalize(p ? glm::inverse(p->Rotation()) * world : world);
}

Vec3 Transform::EulerAngles() const { return EulerFromQuat(Rotation()); }
void Transform::SetEulerAngles(Vec3 world) { SetRotation(QuatFromEuler(world)); }
Vec3 Transform::LocalEulerAngles() const { return EulerFromQuat(localRotation); }
void Transform::SetLocalEulerAngles(Vec3 local) { localRotation = QuatFromEuler(local); }

// Multiplies axis by axis and ignores rotation: a child turned 90 degrees about z under a parent
// scaled (2, 1, 1) still reports the 2 on x.
Vec3 Transform::LossyScale() const {
  const Transform* p = ParentOf(*this);
  return p ? p->LossyScale() * localScale : localScale;
}

Vec3 Transform::Forward() const { return Rotation() * kForward; }
Vec3 Transform::Right() const { return Rotation() * kRight; }
Vec3 Transform::Up() const { return Rotation() * kUp; }

Vec3 Transform::TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  return Vec3(WorldToLocalMatrix() * Vec4(world, 1));
}
Vec3 Transform::TransformDirection(Vec3 local) const { return Rotation() * local; }
Vec3 Transform::InverseTransformDirection(Vec3 world) const {
  return glm::inverse(Rotation()) * world;
}

void Transform::LookAt(Vec3 worldTarget, Vec3 worldUp) {
  Vec3 dir = worldTarget - Position();
  // A target at the object's own position gives no direction, so the rotation stays as it is.
  if (glm::dot(dir, dir) < 1e-12f) return;
  dir = glm::normalize(dir);
  // Forward is +z: build the basis directly so no handedness convention of a library applies.
  Vec3 right = glm::cross(worldUp, dir);
  // The cross product vanishes when the view runs along worldUp. Looking straight up with the
  // default up, this gives right (-1, 0, 0) and then up (0, 0, 1). The next line covers a view
  // that also runs along z.
  if (glm::dot(right, right) < 1e-12f) right = glm::cross(kForward, dir);
  if (glm::dot(right, right) < 1e-12f) right = kRight;
  right = glm::normalize(right);
  Vec3 up = glm::cross(dir, right);
  glm::mat3 basis(right, up, dir);
  SetRotation(glm::quat_cast(basis));
}

void Transform::Translate(Vec3 worldDelta) { SetPosition(Position() + worldDelta); }

void Transform::Rotate(Vec3 localEulerDelta) {
  // Multiplying on the right turns about the object's own axes; on the left it would use the
  // parent's.
  localRotation = glm::normalize(localRotation * QuatFromEuler(localEulerDelta));
}

}  // namespace kw
