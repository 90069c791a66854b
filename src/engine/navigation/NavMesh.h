// The walkable surface of a scene: baked from triangles, asked for paths and nearest points.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Math.h"

namespace kw {

inline constexpr int kNavAreaCount = 15;           // area types 0..14
inline constexpr uint32_t kAllNavAreas = 0x7FFFu;  // an area mask that lets every area through
inline constexpr int kNavWalkable = 0;             // the area of ordinary ground
inline constexpr uint8_t kNavNotWalkable = 0xFF;   // a triangle that blocks instead of carrying

// One polygon of the baked mesh; 0 is none. Valid until the mesh is baked again.
using NavPolyRef = uint64_t;

enum class NavVolumeKind {
  Obstacle,  // carves its box out of the walkable surface for good
  Gate,      // marks the surface in its box so it can be closed and opened while playing
};

// A box standing on the ground, turned about the vertical axis.
struct NavVolume {
  NavVolumeKind kind = NavVolumeKind::Gate;
  Vec3 center{0.0f};
  Vec3 halfExtents{0.5f};
  float yaw = 0.0f;         // degrees about y
  int area = kNavWalkable;  // gates: the area their surface counts as
  bool open = true;         // gates: open when baked
};

struct NavBakeInput {
  std::vector<Vec3> vertices;
  std::vector<uint32_t> indices;  // three per triangle
  std::vector<uint8_t> areas;     // empty, or one per triangle: 0..14 or kNavNotWalkable
  std::vector<NavVolume> volumes;
};

// Sizes are metres and degrees. The defaults suit a dog-sized walker on a garden and a trail.
struct NavBakeSettings {
  float cellSize = 0.25f;
  float cellHeight = 0.1f;
  float agentHeight = 1.0f;
  float agentRadius = 0.2f;
  float agentMaxClimb = 0.35f;
  float agentMaxSlope = 45.0f;
  float minRegionArea = 1.0f;    // square metres; smaller islands are dropped
  float mergeRegionArea = 6.0f;  // square metres
  float maxEdgeLength = 6.0f;
  float maxEdgeError = 1.3f;          // cells
  float detailSampleDistance = 6.0f;  // cells
  float detailSampleMaxError = 1.0f;  // cells
};

enum class NavPathStatus { Complete, Partial, Invalid };

struct NavPath {
  NavPathStatus status = NavPathStatus::Invalid;
  std::vector<Vec3> corners;  // from the start to the end (or as near to it as the mesh goes)
  std::vector<NavPolyRef> polys;
};

struct NavPoint {
  Vec3 position{0.0f};
  float distance = 0.0f;  // metres from the point that was asked about
  NavPolyRef poly = 0;
  int area = kNavWalkable;
};

struct NavSurfaceMove {
  Vec3 position{0.0f};
  std::vector<NavPolyRef> visited;  // from the start polygon to the one the move ended on
};

class NavMesh {
 public:
  NavMesh();
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Replaces the mesh. False, and no mesh, when the input holds nothing walkable.
  bool Bake(const NavBakeInput& input, const NavBakeSettings& settings = {});
  void Clear();
  bool IsBaked() const;
  int Version() const;  // grows with every bake, so agents know their polygons went stale
  int PolyCount() const;

  // The way from one point to another for a walker allowed on the areas of the mask. A target
  // that cannot be reached gives a partial way to the nearest point that can.
  NavPath CalculatePath(const Vec3& from, const Vec3& to, uint32_t areaMask = kAllNavAreas) const;
  // The nearest point of the mesh within maxDistance (metres), if any.
  std::optional<NavPoint> SamplePosition(const Vec3& point, float maxDistance,
                                         uint32_t areaMask = kAllNavAreas) const;

  // Gates, in the order of the volumes of the bake that are gates.
  int GateCount() const;
  void SetGateOpen(int gate, bool open);
  bool IsGateOpen(int gate) const;

  // The pieces an agent walks with.
  std::vector<Vec3> StraightPath(const std::vector<NavPolyRef>& polys, const Vec3& from,
                                 const Vec3& to) const;
  NavSurfaceMove MoveAlongSurface(NavPolyRef start, const Vec3& from, const Vec3& to,
                                  uint32_t areaMask) const;
  std::optional<float> PolyHeight(NavPolyRef poly, const Vec3& point) const;
  bool PolyPasses(NavPolyRef poly, uint32_t areaMask) const;
  std::vector<NavPolyRef> FindPolys(const Vec3& from, NavPolyRef start, const Vec3& to,
                                    NavPolyRef end, uint32_t areaMask, bool* partial) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kw
