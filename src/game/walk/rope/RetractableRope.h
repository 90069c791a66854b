// A line-drawn leash between two points that runs out to its end point and can be pulled back,
// sagging more the further it reaches.
#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "game/core/Singleton.h"

namespace kw {

class LineRenderer;

class RetractableRope : public Singleton<RetractableRope> {
 public:
  Ref<SceneObject> startPoint;
  Ref<SceneObject> endPoint;
  int segments = 10;               // line points
  float retractSpeed = 2.0f;       // metres a second
  float extendSpeed = 2.0f;        // metres a second
  float maxCurveAmplitude = 0.3f;  // metres of sag at the full distance
  Ref<LineRenderer> lineRenderer;
  bool isExtending = false;
  bool isRetracting = false;
  float maxdistance = 0.0f;  // start to end when enabled

  static void Describe(Type<RetractableRope>& type);

  // The leash reaches its end point at once.
  void InstantlyReach();

 private:
  void OnEnable() override;
  void Update() override;

  void ExtendRope();
  void RetractRope();
  // Moves the last point toward `target`; true once it is there.
  bool MoveLastPoint(Vec3 target, float speed);
  void UpdateCurve();
  void WritePoints();

  std::vector<Vec3> points_;
};

}  // namespace kw
