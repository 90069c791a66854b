// A rope of point masses between two pinned ends, and the tube or line the renderer draws for it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace kw {

struct RopeSettings {
  int points = 24;                   // point masses, ends included (at least 2)
  float length = 1.5f;               // metres at rest
  float damping = 0.5f;              // share of the points' speed lost per second, 0..1
  int iterations = 16;               // constraint passes per sub-step; more is stiffer
  Vec3 gravity{0.0f, -9.81f, 0.0f};  // metres per second squared
};

class RopeSimulation {
 public:
  explicit RopeSimulation(const RopeSettings& settings = {});

  // Lays the rope in a straight line between its ends, at rest.
  void Reset(const Vec3& start, const Vec3& end);
  // Pins the two ends where they are to be; the points between follow at the next step.
  void SetEnds(const Vec3& start, const Vec3& end);
  // Advances dt seconds of game time, in sub-steps short enough to stay stable.
  void Step(float dt);

  void SetDamping(float damping);
  float Damping() const { return settings_.damping; }
  void SetLength(float length);  // metres; keeps the points where they are
  void SetIterations(int iterations);
  void SetGravity(const Vec3& gravity);
  const RopeSettings& Settings() const { return settings_; }

  const std::vector<Vec3>& Points() const { return points_; }
  float SegmentLength() const { return rest_; }
  float FastestPointSpeed() const;  // metres per second over the last sub-step

 private:
  void SubStep(float h);
  void SolveConstraints();

  RopeSettings settings_;
  std::vector<Vec3> points_;
  std::vector<Vec3> previous_;
  float rest_ = 0.0f;
  float lastStep_ = 0.0f;
};

// Plain vertex arrays of a round tube along a polyline, ready to become a mesh.
struct RopeGeometry {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;          // u around the tube, v along it in tube circumferences
  std::vector<uint32_t> indices;  // three per triangle, counter-clockwise seen from outside
};

// Fills `out` with a tube of `sides` faces and the given radius (metres) around the points. The
// arrays are reused, so a rope rebuilt every frame allocates nothing once it has its size.
void BuildRopeTube(const std::vector<Vec3>& points, float radius, int sides, RopeGeometry& out);

}  // namespace kw
