// The Verlet rope, its grab marker and its hook.
#include "game/walk/rope/VerletRope.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/particles/LineRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

namespace kw {

namespace {

// A pinned point barely moves in a constraint.
constexpr float kPinnedInverseMass = 1e-8f;

// A vector too short to have a direction gives zero instead of a division by almost nothing.
Vec3 Normalised(Vec3 v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vec3{0.0f};
}

}  // namespace

void VerletRope::AttachedPoint::Describe(Type<AttachedPoint>& type) {
  type.Field("id", &AttachedPoint::id)
      .Field("transform", &AttachedPoint::transform)
      .Field("force", &AttachedPoint::force);
}

void VerletRope::Describe(Type<VerletRope>& type) {
  type.Field("pointsNb", &VerletRope::pointsNb)
      .Field("attachedBodiesDamping", &VerletRope::attachedBodiesDamping)
      .Field("attachedPoints", &VerletRope::attachedPoints)
      .Field("constraintHeightMin", &VerletRope::constraintHeightMin)
      .Field("constraintHeightFriction", &VerletRope::constraintHeightFriction)
      .Field("constraintDistance", &VerletRope::constraintDistance)
      .Field("constraintDistanceIterations", &VerletRope::constraintDistanceIterations)
      .Field("pos", &VerletRope::pos)
      .Field("prevPos", &VerletRope::prevPos)
      .Field("mass", &VerletRope::mass)
      .Field("line", &VerletRope::line);
}

void VerletRope::Awake() {
  // A line that was assigned beforehand is kept.
  if (!line) line = Get<LineRenderer>();
}

void VerletRope::OnEnable() {
  // CreatePoints appends to the lists, so they must be emptied first; otherwise each enabling
  // would add another set.
  ResetPoints();
  CreatePoints();
}

void VerletRope::FixedUpdate() { Step(Time::fixedDeltaTime); }

void VerletRope::Step(float dt) {
  // If pointsNb is changed while the rope runs, it stands still until it is enabled again, because
  // the lists no longer match the count.
  if (pointsNb <= 1 || static_cast<int>(pos.size()) != pointsNb) return;
  // The order matters: bodies get the pull left by an earlier step, attached points are pinned to
  // where their objects are now, and then the points move, are pulled together and are drawn.
  ApplyForces();
  ApplyAttach();
  ApplyVerlet(dt);
  ApplyConstraints();
  DrawLine();
}

VerletRope::AttachedPoint& VerletRope::AttachPoint(int id, SceneObject& attach) {
  // Keeps attachedPoints sorted by id with one entry for each id. ApplyAttach measures spans
  // between neighbours in the list, and CreatePoints takes the last entry as the far end.
  auto it = std::find_if(attachedPoints.begin(), attachedPoints.end(),
                         [id](const AttachedPoint& p) { return p.id >= id; });
  if (it != attachedPoints.end() && it->id == id) {
    it->transform = &attach;
    it->force = Vec3{0.0f};
    return *it;
  }
  AttachedPoint point;
  point.id = id;
  point.transform = &attach;
  // The reference points into a vector, so a later attach or detach can make it invalid. Keep a
  // copy instead, as VerletRopeHook does.
  return *attachedPoints.insert(it, point);
}

// Goes by id alone, so a copy of the entry serves as well as the entry itself.
void VerletRope::DetachPoint(const AttachedPoint& point) { DetachPoint(point.id); }

void VerletRope::DetachPoint(int id) {
  auto it = std::find_if(attachedPoints.begin(), attachedPoints.end(),
                         [id](const AttachedPoint& p) { return p.id == id; });
  if (it == attachedPoints.end()) return;
  attachedPoints.erase(it);
  // Undoes the zero mass set by ApplyAttach; without it the point would stay pinned with nothing
  // holding it.
  if (id >= 0 && id < static_cast<int>(mass.size())) mass[id] = 1.0f;
}

int VerletRope::GetClosestPoint(Vec3 targetPos, float range) const {
  int closest = -1;
  float best = range;
  for (int i = 0; i < static_cast<int>(pos.size()); ++i) {
    const float d = glm::distance(pos[i], targetPos);
    // Strictly nearer, so a point exactly at range does not count and the lower index wins a tie.
    // An empty rope gives -1.
    if (d < best) {
      best = d;
      closest = i;
    }
  }
  return closest;
}

// Mass 0 means pinned here. The tiny value stands in for zero so that the sum of two pinned points
// can still be divided by.
float VerletRope::InverseMass(int point) const {
  const float m = mass[point];
  return m == 0.0f ? kPinnedInverseMass : 1.0f / m;
}

// Returns the offsets to add to p1 and p2, with a scale that is positive when the pair is too far
// apart and negative when it is too close. Callers that want pull alone must check the sign.
float VerletRope::GetConstraint(int p1, int p2, float distance, std::array<Vec3, 2>& constraint,
                                bool useMass) const {
  const Vec3 diff = pos[p2] - pos[p1];
  const float d = glm::length(diff);
  // Points in one place have no direction, and the division would fail.
  if (d <= 0.0f) {
    constraint = {Vec3{0.0f}, Vec3{0.0f}};
    return 0.0f;
  }
  if (useMass) {
    const float w1 = InverseMass(p1);
    const float w2 = InverseMass(p2);
    // With p1 pinned, p2 of mass 1, a gap of 1.5 and a rest distance of 1, k is about 0.5 / 1.5 =
    // 1/3. So p2 moves 0.5 toward p1, which hardly moves.
    const float k = (d - distance) / (d * (w1 + w2));
    constraint = {w1 * diff * k, -w2 * diff * k};
    return k;
  }
  const float k = (d - distance) / d;
  // Without masses both points share the error: in the same example each moves 0.25.
  constraint = {0.5f * diff * k, -0.5f * diff * k};
  return k;
}

void VerletRope::ResetPoints() {
  pos.clear();
  prevPos.clear();
  mass.clear();
  if (LineRenderer* l = line.TryGet()) l->SetPositionCount(0);
}

void VerletRope::CreatePoints() {
  if (pointsNb < 1) return;
  const Vec3 start = Object().transform.Position();
  // By default the rope is laid out along gravity. With no gravity the direction is zero and all
  // points start in one place.
  Vec3 end =
      start + Normalised(Physics::Gravity()) * constraintDistance * static_cast<float>(pointsNb);
  // With two or more attachments the rope is laid toward the one with the highest id instead.
  if (attachedPoints.size() >= 2 && attachedPoints.back().IsValid(pointsNb)) {
    end = attachedPoints.back().transform->transform.Position();
  }
  const float last = static_cast<float>(std::max(pointsNb - 1, 1));
  for (int i = 0; i < pointsNb; ++i) {
    const float t = std::clamp(static_cast<float>(i) / last, 0.0f, 1.0f);
    pos.push_back(start + (end - start) * t);
    // Equal current and previous positions mean that the point starts at rest.
    prevPos.push_back(pos.back());
    mass.push_back(1.0f);
  }
  if (LineRenderer* l = line.TryGet()) l->SetPositionCount(pointsNb);
}

void VerletRope::ApplyForces() {
  for (const AttachedPoint& point : attachedPoints) {
    if (!point.IsValid(pointsNb)) continue;
    Rigidbody* body = point.transform->Get<Rigidbody>();
    if (body && !body->isKinematic) {
      // The pull of the rope on a body it is attached to, scaled by attachedBodiesDamping.
      // Kinematic bodies are not pushed.
      body->SetVelocity(body->Velocity() + point.force * attachedBodiesDamping);
    }
  }
}

void VerletRope::ApplyAttach() {
  AttachedPoint* previous = nullptr;
  for (AttachedPoint& point : attachedPoints) {
    if (!point.IsValid(pointsNb)) continue;
    // Setting both positions removes the point's speed; with mass 0 as well, neither inertia nor
    // gravity moves it in ApplyVerlet.
    pos[point.id] = prevPos[point.id] = point.transform->transform.Position();
    mass[point.id] = 0.0f;
    if (!previous) {
      point.force = Vec3{0.0f};
    } else {
      std::array<Vec3, 2> correction;
      // The rope length between two attachments: ids 3 and 8 at a spacing of 0.2 allow 5 * 0.2 = 1
      // metre before the rope is taut.
      const float rest = constraintDistance * static_cast<float>(point.id - previous->id);
      // Both ends are pinned by now, so their equal weights cancel out and each takes half the
      // excess: 1.4 metres on a 1 metre span gives 0.2 each.
      if (GetConstraint(previous->id, point.id, rest, correction, true) > 0.0f) {
        // Added, not assigned, so that a middle attachment between two taut spans feels both of
        // them.
        previous->force += correction[0];
        point.force = correction[1];
      }
    }
    previous = &point;
  }
}

void VerletRope::ApplyVerlet(float dt) {
  const Vec3 gravity = Physics::Gravity();
  for (int i = 0; i < pointsNb; ++i) {
    // Speed is not stored; it is the difference between the last two positions. A point that went
    // from 0.9 to 1.0 goes on to 1.1, plus its gravity term. Here mass scales gravity, so a mass
    // of 0 feels none.
    const Vec3 next = pos[i] + (pos[i] - prevPos[i]) + mass[i] * gravity * dt * dt;
    prevPos[i] = pos[i];
    pos[i] = next;
  }
}

void VerletRope::ApplyConstraints() {
  const float friction = std::clamp(constraintHeightFriction, 0.0f, 1.0f);
  std::array<Vec3, 2> correction;
  for (int pass = 0; pass < constraintDistanceIterations; ++pass) {
    // Starts at 1 because each step handles a point and the one before it, so point 0 is not held
    // to the minimum height.
    for (int p = 1; p < pointsNb; ++p) {
      if (pos[p].y < constraintHeightMin) {
        // Moving the previous position toward the current one takes away speed: 0.25 removes a
        // quarter in each pass, 1 stops the point.
        prevPos[p] += (pos[p] - prevPos[p]) * friction;
        pos[p].y = constraintHeightMin;
      }
      // The sign is not checked, so neighbours that are too close are pushed apart too. Each
      // correction disturbs the pair before it, which is why several passes are made.
      GetConstraint(p - 1, p, constraintDistance, correction, true);
      pos[p - 1] += correction[0];
      pos[p] += correction[1];
    }
  }
}

void VerletRope::DrawLine() {
  if (LineRenderer* l = line.TryGet()) l->SetPositions(pos);
}

void VerletRopeGrab::Describe(Type<VerletRopeGrab>& type) {
  type.Field("grabHand", &VerletRopeGrab::grabHand)
      .Field("grabRope", &VerletRopeGrab::grabRope)
      .Field("grabRange", &VerletRopeGrab::grabRange)
      .Field("grabbedPoint", &VerletRopeGrab::grabbedPoint)
      .Field("hasGrabbedPoint", &VerletRopeGrab::hasGrabbedPoint);
}

void VerletRopeGrab::Start() {
  // Pins the first point to the rope's own object, so the rope hangs from there.
  if (VerletRope* rope = grabRope.TryGet()) rope->AttachPoint(0, rope->Object());
}

void VerletRopeGrab::Update() {
  VerletRope* rope = grabRope.TryGet();
  SceneObject* hand = grabHand.TryGet();
  if (!rope || !hand) return;
  // While something is grabbed the marker stays on the hand and no new nearest point is looked
  // for.
  if (hasGrabbedPoint) {
    Object().transform.SetPosition(hand->transform.Position());
    return;
  }
  closestPointID = rope->GetClosestPoint(hand->transform.Position(), grabRange);
  // Shows which point is in reach of the hand; with none in range the marker rests at the rope's
  // origin.
  Object().transform.SetPosition(closestPointID >= 0 ? rope->pos[closestPointID]
                                                     : rope->Object().transform.Position());
}

bool InputAction::PerformedThisFrame() const {
  const Key k = KeyFromName(key);
  // A key name that is not recognised counts as never pressed.
  return k != Key::Unknown && Input::GetKeyDown(k);
}

void InputAction::Describe(Type<InputAction>& type) { type.Field("key", &InputAction::key); }

void VerletRopeHook::Describe(Type<VerletRopeHook>& type) {
  type.Field("grabRope", &VerletRopeHook::grabRope)
      .Field("hookMass", &VerletRopeHook::hookMass)
      .Field("releaseAction", &VerletRopeHook::releaseAction)
      .Method("OnRelease", &VerletRopeHook::OnRelease);
}

void VerletRopeHook::Start() {
  // The hook rides on the last point: a rope of 20 points gives index 19.
  if (VerletRope* rope = grabRope.TryGet()) ropePointID = rope->pointsNb - 1;
}

void VerletRopeHook::Update() {
  // Release comes first: DetachPoint sets the mass to 1, and the last line here then puts hookMass
  // back in the same frame.
  if (releaseAction.PerformedThisFrame()) OnRelease();
  VerletRope* rope = grabRope.TryGet();
  if (!rope || ropePointID < 0 || ropePointID >= static_cast<int>(rope->pos.size())) return;
  Object().transform.SetPosition(rope->pos[ropePointID]);
  // Skipped while hooked, because the point must keep the zero mass that pins it.
  if (!hooked) rope->mass[ropePointID] = hookMass;
}

void VerletRopeHook::OnTriggerEnter(Collider& other) {
  VerletRope* rope = grabRope.TryGet();
  if (!rope || !other.Object().CompareTag("HookPoint")) return;
  // Touching another hook point while hooked moves the attachment, since AttachPoint reuses the
  // entry with the same id.
  hookedPoint = rope->AttachPoint(ropePointID, other.Object());
  hooked = true;
}

void VerletRopeHook::OnRelease() {
  // OnRelease can also be called by name through the type's method table, so a call with nothing
  // hooked must do nothing.
  if (!hooked) return;
  if (VerletRope* rope = grabRope.TryGet()) rope->DetachPoint(hookedPoint);
  hooked = false;
  hookedPoint = {};
}

}  // namespace kw
