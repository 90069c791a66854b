// A rope of point masses for the physics step: position Verlet, distance constraints, a ground
// with friction, points pinned to objects (which it pulls when taut), drawn by a line.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace kw {

class LineRenderer;

class VerletRope : public Component {
 public:
  // One rope point pinned to an object.
  struct AttachedPoint {
    int id = 0;                  // index of the rope point
    Ref<SceneObject> transform;  // what it is pinned to
    Vec3 force{0.0f};            // the pull handed to the object's body

    bool IsValid(int maxPoints) const { return id >= 0 && id < maxPoints && transform; }
    static void Describe(Type<AttachedPoint>& type);
  };

  int pointsNb = 20;
  float attachedBodiesDamping = 0.5f;  // share of a pull added to the body's velocity each step
  std::vector<AttachedPoint> attachedPoints;  // sorted by id, at most one per id
  std::vector<Vec3> pos;
  std::vector<Vec3> prevPos;
  std::vector<float> mass;                // 1 free, 0 pinned, a hook's mass for a free hook end
  float constraintHeightMin = 0.01f;      // metres: the ground
  float constraintHeightFriction = 0.5f;  // share of a grounded point's velocity removed
  float constraintDistance = 0.1f;        // metres between neighbours at rest
  int constraintDistanceIterations = 20;  // passes per physics step
  Ref<LineRenderer> line;

  static void Describe(Type<VerletRope>& type);

  // Pins point `id` to `attach`; an existing pin of that id is re-pointed and its force zeroed.
  AttachedPoint& AttachPoint(int id, SceneObject& attach);
  void DetachPoint(const AttachedPoint& point);
  void DetachPoint(int id);
  // The nearest point strictly closer than `range` (the lower index on a tie), or -1.
  int GetClosestPoint(Vec3 targetPos, float range) const;
  // One distance constraint between points p1 and p2: writes the two corrections into
  // `constraint` and returns k (above 0 when the pair is stretched). Two points in one place
  // have no direction to be pulled in and get no correction.
  float GetConstraint(int p1, int p2, float distance, std::array<Vec3, 2>& constraint,
                      bool useMass) const;

  // The four stages of one physics step, in order.
  void Step(float dt);

 private:
  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;

  float InverseMass(int point) const;
  void ResetPoints();
  void CreatePoints();
  void ApplyForces();
  void ApplyAttach();
  void ApplyVerlet(float dt);
  void ApplyConstraints();
  void DrawLine();
};

// Pins the rope's first point to the rope's own object and shows where a hand would grab it.
class VerletRopeGrab : public Component {
 public:
  Ref<SceneObject> grabHand;
  Ref<VerletRope> grabRope;
  float grabRange = 0.2f;  // metres
  VerletRope::AttachedPoint grabbedPoint;
  bool hasGrabbedPoint = false;  // set in the scene with grabbedPoint
  int closestPointID = -1;

  static void Describe(Type<VerletRopeGrab>& type);

 private:
  void Start() override;
  void Update() override;
};

// A key that performs an action the frame it is pressed.
struct InputAction {
  std::string key;  // a key name such as "Space"

  bool PerformedThisFrame() const;
  static void Describe(Type<InputAction>& type);
};

// Makes the rope's last point a heavy hook that catches on objects tagged "HookPoint" and lets
// go when its action is performed.
class VerletRopeHook : public Component {
 public:
  Ref<VerletRope> grabRope;
  float hookMass = 2.0f;
  InputAction releaseAction;
  bool hooked = false;
  VerletRope::AttachedPoint hookedPoint;
  int ropePointID = 0;

  static void Describe(Type<VerletRopeHook>& type);
  void OnRelease();

 private:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace kw
