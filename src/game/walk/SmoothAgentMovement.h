// Smoothed path following: the corners of an agent's path become Bezier curves, sampled, thinned
// and snapped back onto the navigation mesh, and the agent is steered along them with an eased
// heading. A demonstration driver sends one agent each way to compare their trails.
#pragma once

#include <array>
#include <limits>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace kw {

class Camera;
class NavAgent;

// A cubic Bezier curve of four points: start, two control points, end.
class BezierCurve {
 public:
  std::array<Vec3, 4> Points{};

  BezierCurve() = default;
  explicit BezierCurve(const std::array<Vec3, 4>& points) : Points(points) {}

  Vec3 StartPosition() const { return Points[0]; }
  void SetStartPosition(Vec3 p) { Points[0] = p; }
  Vec3 EndPosition() const { return Points[3]; }
  void SetEndPosition(Vec3 p) { Points[3] = p; }

  // The point at `Time` (clamped to 0..1).
  Vec3 GetSegment(float Time) const;
  // `Subdivisions` points at t = i / Subdivisions; the end point is not among them.
  std::vector<Vec3> GetSegments(int Subdivisions) const;
};

class SmoothAgentMovement : public Component {
 public:
  Ref<kw::Camera> Camera;  // for the tap-to-move ray
  int FloorLayer = -1;     // layers a tap may hit
  bool EnableClickToMove = true;
  bool UsePathSmoothing = false;
  float SmoothingLength = 0.25f;
  int SmoothingSections = 10;
  float SmoothingFactor = 0.0f;
  Ref<NavAgent> Agent;
  std::vector<Vec3> CurrentPath;  // the plain path's corners
  std::vector<Vec3> PathLocations;
  int PathIndex = 0;
  float Smoothing = 0.25f;
  float TargetLerpSpeed = 1.0f;
  Vec3 TargetDirection{0.0f};
  float LerpTime = 0.0f;
  Vec3 MovementVector{0.0f};
  static inline const Vec3 InfinityVector{std::numeric_limits<float>::infinity()};

  static void Describe(Type<SmoothAgentMovement>& type);

  // Follows the smoothed path to `Position`.
  void SetDestination(Vec3 Position);
  // Lets the agent go the plain way.
  void SetAgentDestination(Vec3 Position);

  // The steps of building the smoothed path, open for tests.
  std::vector<BezierCurve> SmoothCurves(const std::vector<Vec3>& corners) const;
  std::vector<Vec3> GetPathLocations(const std::vector<BezierCurve>& curves) const;
  std::vector<Vec3> PostProcessPath(const std::vector<BezierCurve>& curves,
                                    std::vector<Vec3> path) const;

 private:
  void Awake() override;
  void Update() override;

  void HandleInput();
  void MoveAgent();
  void RemoveOversmoothing(const std::vector<BezierCurve>& curves, std::vector<Vec3>& path) const;
  void RemoveTooClosePoints(std::vector<Vec3>& path) const;
  void SamplePathPositions(std::vector<Vec3>& path) const;
  float AgentRadius() const;
};

// Sends one agent to each waypoint in turn, first along the smoothed path and then, from the
// same start, the plain way, so the two trails can be compared.
class PathSetter : public Component {
 public:
  Ref<SmoothAgentMovement> SmoothedAgent;
  Ref<NavAgent> Agent;
  std::vector<Ref<SceneObject>> Locations;

  static void Describe(Type<PathSetter>& type);

 private:
  void Awake() override;
  void Start() override;
  Routine Run();
  Routine RunScenario(int Index);
  bool Reached(int Index) const;
};

}  // namespace kw
