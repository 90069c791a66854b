// The distance-constraint rope and the jointed rope.
#include "game/walk/rope/RigidRopes.h"

#include <algorithm>

#include "engine/particles/LineRenderer.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"

namespace kw {

namespace {

// Any body with mass weighs the same; a massless one barely moves.
float Weight(const Rigidbody& body) { return body.mass != 0.0f ? 1.0f : 1e-8f; }

Vec3 PositionOf(const Rigidbody& body) { return body.Object().transform.Position(); }

// A shown copy of `prefab`'s body at `position`, or null when the copy has no body.
Rigidbody* CopyBody(const SceneObject& prefab, Vec3 position, Quat rotation) {
  SceneObject& copy = Instantiate(prefab, position, rotation);
  copy.Show();
  return copy.Get<Rigidbody>();
}

}  // namespace

void DistanceConstraint::Describe(Type<DistanceConstraint>& type) {
  // The body on this object is not a field to fill in; Awake fetches it.
  type.Field("target", &DistanceConstraint::target)
      .Field("distance", &DistanceConstraint::distance)
      .Field("useStartDistance", &DistanceConstraint::useStartDistance);
}

void DistanceConstraint::ApplyConstraint(Rigidbody& b1, Rigidbody& b2, float distance) {
  // Works on velocities alone: positions are read and left for the physics step to change.
  const Vec3 p1 = PositionOf(b1);
  const Vec3 p2 = PositionOf(b2);
  const float w1 = Weight(b1);
  const float w2 = Weight(b2);
  const float d = glm::distance(p1, p2);
  // Also keeps the division below from dividing by zero.
  if (d <= 0.0f) return;
  // With bodies 3 metres apart, a limit of 1 and equal weights, k is 2 / (3 * 2) = 1/3. The delta
  // is then 1 metre long, so each body gains 1 metre a second toward the other.
  const float k = (d - distance) / (d * (w1 + w2));
  // A slack pair gives zero or less and is left alone, which is what makes this a rope and not a
  // rod.
  if (k <= 0.0f) return;
  const Vec3 delta = (p2 - p1) * k;
  // A kinematic body keeps its velocity, but its weight still counts in k, so the other body gets
  // no extra share.
  if (!b1.isKinematic) b1.SetVelocity(b1.Velocity() + w1 * delta);
  if (!b2.isKinematic) b2.SetVelocity(b2.Velocity() - w2 * delta);
}

void DistanceConstraint::Awake() { body = Get<Rigidbody>(); }

// Needs the body that Awake fetched. The measured distance replaces the configured one; with no
// target or body the configured value stays.
void DistanceConstraint::Start() {
  if (useStartDistance && target && body) {
    distance = glm::distance(PositionOf(*body), PositionOf(*target));
  }
}

// Runs with the physics steps because it changes velocities. The correction is mirrored, so the
// order of the two bodies makes no difference.
void DistanceConstraint::FixedUpdate() {
  if (target && body) ApplyConstraint(*body, *target, distance);
}

void DistanceRope::Describe(Type<DistanceRope>& type) {
  type.Field("attach", &DistanceRope::attach)
      .Field("ropePointPrefab", &DistanceRope::ropePointPrefab)
      .Field("ropePointAmount", &DistanceRope::ropePointAmount)
      .Field("ropePointScale", &DistanceRope::ropePointScale)
      .Field("ropeLength", &DistanceRope::ropeLength)
      .Field("constraintsOverride", &DistanceRope::constraintsOverride)
      .Field("constraintsIterations", &DistanceRope::constraintsIterations)
      .Field("constraintDistance", &DistanceRope::constraintDistance)
      .Field("points", &DistanceRope::points)
      .Method("UpdatePoints", &DistanceRope::UpdatePoints)
      .Method("UpdateLine", &DistanceRope::UpdateLine);
}

void DistanceRope::Awake() {
  line = Get<LineRenderer>();
  body = Get<Rigidbody>();
}

void DistanceRope::Start() {
  const Vec3 start = Object().transform.Position();
  // With nothing to attach to, the rope is laid straight down over its full length.
  const Vec3 end = attach ? PositionOf(*attach) : start + Vec3{0.0f, -ropeLength, 0.0f};
  points.clear();
  if (body) points.emplace_back(body.TryGet());
  if (attach) points.push_back(attach);
  // At least 1, so that a single point does not divide by zero. With ten points the divisor is 9,
  // and the fourth one (i = 3) lies a third of the way along.
  const float last = static_cast<float>(std::max(ropePointAmount - 1, 1));
  if (const SceneObject* prefab = ropePointPrefab.TryGet()) {
    for (int i = 0; i < ropePointAmount; ++i) {
      const float t = std::clamp(static_cast<float>(i) / last, 0.0f, 1.0f);
      Rigidbody* made = CopyBody(*prefab, start + (end - start) * t, Object().transform.Rotation());
      // A copy without a body takes no place in points, so the list holds no empty entry for it.
      if (!made) continue;
      // Multiplies the prefab's own scale, so ropePointScale is relative to it.
      made->Object().transform.localScale *= ropePointScale;
      made->SetVelocity(Vec3{0.0f});
      points.emplace_back(made);
    }
  }
  // Counted after the copies are made, since some may have been skipped; UpdateLine writes one
  // line position for each entry.
  if (LineRenderer* l = line.TryGet()) l->SetPositionCount(static_cast<int>(points.size()));
  // Overwrites any value set beforehand. A length of 2.5 with ten points gives 2.5 / 12, about
  // 0.21 metres.
  constraintDistance = ropeLength / static_cast<float>(ropePointAmount + 2);
}

void DistanceRope::FixedUpdate() {
  // With the override off no pull is added here, but the line still follows the bodies.
  if (constraintsOverride) UpdatePoints();
  UpdateLine();
}

void DistanceRope::UpdatePoints() {
  // ApplyConstraint changes velocities and not positions, so further passes repeat the pull, and a
  // higher count makes the rope stiffer.
  for (int pass = 0; pass < constraintsIterations; ++pass) {
    for (size_t i = 1; i < points.size(); ++i) {
      Rigidbody* a = points[i - 1].TryGet();
      Rigidbody* b = points[i].TryGet();
      if (a && b) DistanceConstraint::ApplyConstraint(*a, *b, constraintDistance);
    }
  }
}

void DistanceRope::UpdateLine() {
  LineRenderer* l = line.TryGet();
  if (!l) return;
  for (size_t i = 0; i < points.size(); ++i) {
    // A body that has gone is passed over without shifting the others, so each keeps its own line
    // position.
    if (Rigidbody* p = points[i].TryGet()) l->SetPosition(static_cast<int>(i), PositionOf(*p));
  }
}

void JointsRope::Describe(Type<JointsRope>& type) {
  type.Field("pointPrefab", &JointsRope::pointPrefab)
      .Field("pointsNb", &JointsRope::pointsNb)
      .Field("points", &JointsRope::points);
}

void JointsRope::Awake() {
  line = Get<LineRenderer>();
  body = Get<Rigidbody>();
}

void JointsRope::Start() {
  // Sized up front so that each body's index matches its line position.
  points.assign(std::max(pointsNb, 0), Ref<Rigidbody>());
  // Writing slot 0 of an empty list would be out of range.
  if (points.empty()) return;
  points[0] = body;
  const SceneObject* prefab = pointPrefab.TryGet();
  // Slot 0 is this object's own body, so a pointsNb of 20 makes 19 copies. All start at this
  // object's place and rotation.
  for (int i = 1; i < pointsNb && prefab; ++i) {
    Rigidbody* made =
        CopyBody(*prefab, Object().transform.Position(), Object().transform.Rotation());
    if (!made) continue;
    // Each joint hangs from the body before it, so the chain must be built in order.
    if (Joint* joint = made->Object().Get<Joint>()) joint->connectedBody = points[i - 1];
    points[i] = made;
  }
  if (LineRenderer* l = line.TryGet()) l->SetPositionCount(pointsNb);
}

// The joints do the holding in the physics world, so this rope just redraws, once a frame.
void JointsRope::Update() {
  LineRenderer* l = line.TryGet();
  if (!l) return;
  for (size_t i = 0; i < points.size(); ++i) {
    if (Rigidbody* p = points[i].TryGet()) l->SetPosition(static_cast<int>(i), PositionOf(*p));
  }
}

}  // namespace kw
