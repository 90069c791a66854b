// Ropes of rigid bodies that the physics world moves: one held together by velocity-level
// distance constraints, one chained by joints.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kw {

class LineRenderer;
class Rigidbody;

// Keeps its body at most `distance` from a target body: it pulls, it never pushes.
class DistanceConstraint : public Component {
 public:
  Ref<Rigidbody> target;
  Ref<Rigidbody> body;    // the body on this object
  float distance = 0.0f;  // metres
  bool useStartDistance = true;

  static void Describe(Type<DistanceConstraint>& type);

  // One velocity correction of a pair that is farther apart than `distance`. Bodies in one place
  // have no direction to be pulled in and are left alone.
  static void ApplyConstraint(Rigidbody& b1, Rigidbody& b2, float distance);

 private:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
};

class DistanceRope : public Component {
 public:
  Ref<Rigidbody> attach;  // the body the far end hangs from, or none
  Ref<SceneObject> ropePointPrefab;
  int ropePointAmount = 10;
  float ropePointScale = 0.1f;
  float ropeLength = 2.5f;  // metres
  bool constraintsOverride = true;
  int constraintsIterations = 10;
  float constraintDistance = 0.0f;  // metres between neighbours, from the length
  std::vector<Ref<Rigidbody>> points;
  Ref<LineRenderer> line;
  Ref<Rigidbody> body;

  static void Describe(Type<DistanceRope>& type);

  void UpdatePoints();
  void UpdateLine();

 private:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
};

class JointsRope : public Component {
 public:
  Ref<SceneObject> pointPrefab;  // a body that carries a joint
  int pointsNb = 20;
  Ref<LineRenderer> line;
  Ref<Rigidbody> body;
  std::vector<Ref<Rigidbody>> points;

  static void Describe(Type<JointsRope>& type);

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace kw
