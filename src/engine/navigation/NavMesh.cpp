// Bakes the walkable surface with Recast into one Detour tile and answers questions about it.
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace kw {

namespace {

// Turns triangles and box volumes into a single-tile Detour mesh and answers path, nearest-point
// and sliding queries on it. Bake drops the old mesh, runs the Recast stages in order, gives each
// polygon a flag bit for its area type and records which polygons belong to which gate. Opening or
// closing a gate only rewrites those flags, so polygon references survive it. Queries that choose
// where to walk filter by the caller's area mask and shut out closed gates.
constexpr unsigned short kClosedFlag = 0x8000;               // a polygon of a closed gate
constexpr unsigned char kFirstGateArea = 1 + kNavAreaCount;  // Recast areas 1..15 are area types
// RC_WALKABLE_AREA is 63, so 63 - 16 leaves room for 47 gates, on Recast areas 16 to 62.
constexpr int kMaxGates = RC_WALKABLE_AREA - kFirstGateArea;
constexpr int kMaxPathPolys = 4096;
constexpr int kMaxCorners = 1024;
constexpr int kQueryNodes = 16384;
constexpr int kVertsPerPoly = 6;
const float kPathSearch[3] = {2.0f, 4.0f, 2.0f};  // metres around a path's ends to find the mesh

// Owns the intermediate Recast results, so every early return in Bake frees what has been
// allocated so far.
struct RecastBuild {
  rcHeightfield* solid = nullptr;
  rcCompactHeightfield* compact = nullptr;
  rcContourSet* contours = nullptr;
  rcPolyMesh* polys = nullptr;
  rcPolyMeshDetail* detail = nullptr;
  ~RecastBuild() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polys);
    rcFreePolyMeshDetail(detail);
  }
};

// One bit per area type: area 3 gives 1 << 3 = 0x0008. The clamp keeps the bit within 0 to 14, so
// an area can never set kClosedFlag, which is bit 15.
unsigned short FlagsOfArea(int area) {
  return static_cast<unsigned short>(1u << std::clamp(area, 0, kNavAreaCount - 1));
}

}  // namespace

struct NavMesh::Impl {
  struct Gate {
    int area = kNavWalkable;
    bool open = true;
    std::vector<dtPolyRef> polys;
  };

  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  std::vector<Gate> gates;
  int version = 0;
  int polyCount = 0;

  ~Impl() { Free(); }

  // The query object points at the mesh, so it goes first. The pointers are nulled because the
  // query methods test them to see whether there is a mesh. The version is left alone, as it must
  // keep growing.
  void Free() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
    query = nullptr;
    mesh = nullptr;
    gates.clear();
    polyCount = 0;
  }

  // Masking drops bit 15, and exclusion wins over inclusion, so a closed gate is refused even when
  // its area is in the mask.
  static dtQueryFilter Filter(uint32_t areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & kAllNavAreas));
    filter.setExcludeFlags(kClosedFlag);
    return filter;
  }

  bool Nearest(const Vec3& p, const float* extents, const dtQueryFilter& filter, dtPolyRef* ref,
               Vec3* nearest) const {
    if (!query) return false;
    float out[3];
    dtStatus s = query->findNearestPoly(&p.x, extents, &filter, ref, out);
    // Detour reports success with a zero reference when the box holds no matching polygon, so both
    // are checked.
    if (dtStatusFailed(s) || !*ref) return false;
    *nearest = Vec3(out[0], out[1], out[2]);
    return true;
  }

  // Translates a Recast area back to the caller's area type: 4 becomes 3, while 18 means gate 2
  // and yields the area that gate was given.
  int AreaOf(dtPolyRef ref) const {
    unsigned char area = 0;
    if (!mesh || dtStatusFailed(mesh->getPolyArea(ref, &area))) return kNavWalkable;
    if (area >= kFirstGateArea) {
      size_t gate = static_cast<size_t>(area - kFirstGateArea);
      return gate < gates.size() ? gates[gate].area : kNavWalkable;
    }
    return area - 1;
  }
};

NavMesh::NavMesh() : impl_(std::make_unique<Impl>()) {}
NavMesh::~NavMesh() = default;

// The version rises even when the bake then fails, because the old polygon references are dead
// either way. Every failure leaves no mesh and no gates.
bool NavMesh::Bake(const NavBakeInput& input, const NavBakeSettings& settings) {
  Clear();
  ++impl_->version;
  const int nverts = static_cast<int>(input.vertices.size());
  const int ntris = static_cast<int>(input.indices.size() / 3);
  if (nverts < 3 || ntris < 1) return false;
  const float* verts = &input.vertices[0].x;
  const int* tris = reinterpret_cast<const int*>(input.indices.data());
  // Recast reads vertices by index without a bounds check, so a bad index has to be caught before
  // the first triangle is used.
  for (uint32_t i : input.indices)
    if (i >= input.vertices.size()) return false;

  rcConfig cfg{};
  cfg.cs = settings.cellSize;
  cfg.ch = settings.cellHeight;
  cfg.walkableSlopeAngle = settings.agentMaxSlope;
  // Headroom and radius round up and the climb rounds down, so the grid never allows more than the
  // settings do. With the defaults the height is 1.0 / 0.1 = 10 cells, the climb floor(3.5) = 3
  // and the radius ceil(0.8) = 1.
  cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(settings.maxEdgeLength / cfg.cs);
  cfg.maxSimplificationError = settings.maxEdgeError;
  cfg.minRegionArea = static_cast<int>(settings.minRegionArea / (cfg.cs * cfg.cs));
  cfg.mergeRegionArea = static_cast<int>(settings.mergeRegionArea / (cfg.cs * cfg.cs));
  cfg.maxVertsPerPoly = kVertsPerPoly;
  cfg.detailSampleDist =
      settings.detailSampleDistance < 0.9f ? 0.0f : cfg.cs * settings.detailSampleDistance;
  cfg.detailSampleMaxError = cfg.ch * settings.detailSampleMaxError;
  rcCalcBounds(verts, nverts, cfg.bmin, cfg.bmax);
  // A margin of a cell keeps ground that is flat along x or z from making an empty grid.
  for (int axis : {0, 2}) {
    cfg.bmin[axis] -= cfg.cs;
    cfg.bmax[axis] += cfg.cs;
  }
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  if (cfg.width < 1 || cfg.height < 1) return false;

  rcContext ctx(false);
  RecastBuild b;
  b.solid = rcAllocHeightfield();
  if (!rcCreateHeightfield(&ctx, *b.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs,
                           cfg.ch))
    return false;

  // Steep triangles and those marked as blocking rasterise as solid; the rest carry their area.
  std::vector<unsigned char> areas(static_cast<size_t>(ntris), RC_NULL_AREA);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nverts, tris, ntris, areas.data());
  for (size_t t = 0; t < areas.size(); ++t) {
    // Triangles without an entry count as ordinary ground, which is what lets the areas list be
    // empty.
    uint8_t wanted = t < input.areas.size() ? input.areas[t] : kNavWalkable;
    if (wanted == kNavNotWalkable || areas[t] == RC_NULL_AREA) {
      areas[t] = RC_NULL_AREA;
    } else {
      // Shifted by one because 0 is RC_NULL_AREA: type 3 is stored as 4, and anything above 14
      // that is not kNavNotWalkable as 15.
      areas[t] = static_cast<unsigned char>(1 + std::min<int>(wanted, kNavAreaCount - 1));
    }
  }
  if (!rcRasterizeTriangles(&ctx, verts, nverts, tris, areas.data(), ntris, *b.solid,
                            cfg.walkableClimb))
    return false;
  // Makes low obstacles such as kerbs walkable when they rise no more than the climb above
  // walkable ground. The ledge and headroom filters come after it, so they also judge the spans it
  // added.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *b.solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *b.solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *b.solid);

  b.compact = rcAllocCompactHeightfield();
  if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *b.solid, *b.compact))
    return false;
  // Marks the cells inside a turned box, between its bottom and top. At yaw 90 right is -z and
  // forward is +x, so half extents of 2 in x and 0.5 in z reach 0.5 along x and 2 along z. Cells
  // that are already blocked stay blocked.
  auto mark = [&](const NavVolume& v, unsigned char areaId) {
    float yaw = glm::radians(v.yaw);
    Vec3 right(std::cos(yaw), 0.0f, -std::sin(yaw)), forward(std::sin(yaw), 0.0f, std::cos(yaw));
    Vec3 rx = right * v.halfExtents.x, fz = forward * v.halfExtents.z;
    Vec3 corners[4] = {v.center - rx - fz, v.center + rx - fz, v.center + rx + fz,
                       v.center - rx + fz};
    rcMarkConvexPolyArea(&ctx, &corners[0].x, 4, v.center.y - v.halfExtents.y,
                         v.center.y + v.halfExtents.y, areaId, *b.compact);
  };
  // Obstacles cut their holes before the walker's radius is taken off every edge, so walkers
  // keep clear of them as of walls.
  for (const NavVolume& v : input.volumes)
    if (v.kind == NavVolumeKind::Obstacle) mark(v, RC_NULL_AREA);
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *b.compact)) return false;
  // Each gate gets an area of its own, so its polygons stand apart from the ground around it.
  std::vector<Impl::Gate> gates;
  for (const NavVolume& v : input.volumes) {
    // Gates past the limit get neither an area nor an index; their ground keeps the area of its
    // triangles.
    if (v.kind != NavVolumeKind::Gate || static_cast<int>(gates.size()) >= kMaxGates) continue;
    mark(v, static_cast<unsigned char>(kFirstGateArea + gates.size()));
    gates.push_back({std::clamp(v.area, 0, kNavAreaCount - 1), v.open, {}});
  }

  // The regions are grown from this distance field, so it has to be built first.
  if (!rcBuildDistanceField(&ctx, *b.compact)) return false;
  if (!rcBuildRegions(&ctx, *b.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return false;
  b.contours = rcAllocContourSet();
  if (!rcBuildContours(&ctx, *b.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *b.contours))
    return false;
  b.polys = rcAllocPolyMesh();
  if (!rcBuildPolyMesh(&ctx, *b.contours, cfg.maxVertsPerPoly, *b.polys)) return false;
  b.detail = rcAllocPolyMeshDetail();
  if (!rcBuildPolyMeshDetail(&ctx, *b.polys, *b.compact, cfg.detailSampleDist,
                             cfg.detailSampleMaxError, *b.detail))
    return false;
  // Polygons index vertices with 16 bits and 0xffff marks an unused corner, so the vertex count
  // must stay below it.
  if (b.polys->npolys < 1 || b.polys->nverts >= 0xffff) return false;

  // Recast leaves the flags at zero, and a polygon without flags passes no filter. A closed gate
  // of area 2 gets 0x0004 | 0x8000 = 0x8004.
  for (int i = 0; i < b.polys->npolys; ++i) {
    unsigned char area = b.polys->areas[i];
    if (area >= kFirstGateArea) {
      const Impl::Gate& g = gates[static_cast<size_t>(area - kFirstGateArea)];
      b.polys->flags[i] = FlagsOfArea(g.area) | (g.open ? 0 : kClosedFlag);
    } else {
      b.polys->flags[i] = FlagsOfArea(area - 1);
    }
  }

  dtNavMeshCreateParams params{};
  params.verts = b.polys->verts;
  params.vertCount = b.polys->nverts;
  params.polys = b.polys->polys;
  params.polyAreas = b.polys->areas;
  params.polyFlags = b.polys->flags;
  params.polyCount = b.polys->npolys;
  params.nvp = b.polys->nvp;
  params.detailMeshes = b.detail->meshes;
  params.detailVerts = b.detail->verts;
  params.detailVertsCount = b.detail->nverts;
  params.detailTris = b.detail->tris;
  params.detailTriCount = b.detail->ntris;
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentMaxClimb;
  rcVcopy(params.bmin, b.polys->bmin);
  rcVcopy(params.bmax, b.polys->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) return false;

  impl_->mesh = dtAllocNavMesh();
  // DT_TILE_FREE_DATA hands the block to the mesh, but only once init succeeds; on failure it
  // still has to be freed here.
  if (dtStatusFailed(impl_->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
    dtFree(data);
    Clear();
    return false;
  }
  impl_->query = dtAllocNavMeshQuery();
  if (dtStatusFailed(impl_->query->init(impl_->mesh, kQueryNodes))) {
    Clear();
    return false;
  }

  // The const pointer picks the public getTile; the overload for a non-const mesh is private to
  // Detour.
  const dtNavMesh* constMesh = impl_->mesh;
  const dtMeshTile* tile = constMesh->getTile(0);
  dtPolyRef base = impl_->mesh->getPolyRefBase(tile);
  // A reference is the tile's base with the polygon index in its low bits, so the two are joined
  // with an or. SetGateOpen later walks these lists instead of searching the mesh.
  for (int i = 0; i < tile->header->polyCount; ++i) {
    unsigned char area = tile->polys[i].getArea();
    if (area >= kFirstGateArea)
      gates[static_cast<size_t>(area - kFirstGateArea)].polys.push_back(base |
                                                                        static_cast<dtPolyRef>(i));
  }
  impl_->polyCount = tile->header->polyCount;
  impl_->gates = std::move(gates);
  return true;
}

void NavMesh::Clear() { impl_->Free(); }

bool NavMesh::IsBaked() const { return impl_->mesh != nullptr; }

int NavMesh::Version() const { return impl_->version; }

int NavMesh::PolyCount() const { return impl_->polyCount; }

// Both ends are snapped with the filter applied, so an end on a closed gate moves to allowed
// ground nearby. The status stays Invalid when an end finds no polygon or the search finds no way.
NavPath NavMesh::CalculatePath(const Vec3& from, const Vec3& to, uint32_t areaMask) const {
  NavPath path;
  dtQueryFilter filter = Impl::Filter(areaMask);
  dtPolyRef startRef = 0, endRef = 0;
  Vec3 start, end;
  if (!impl_->Nearest(from, kPathSearch, filter, &startRef, &start) ||
      !impl_->Nearest(to, kPathSearch, filter, &endRef, &end))
    return path;
  bool partial = false;
  path.polys = FindPolys(start, startRef, end, endRef, areaMask, &partial);
  if (path.polys.empty()) return path;
  path.corners = StraightPath(path.polys, start, end);
  path.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
  return path;
}

std::optional<NavPoint> NavMesh::SamplePosition(const Vec3& point, float maxDistance,
                                                uint32_t areaMask) const {
  // Written this way round so that NaN is refused along with negative distances.
  if (!(maxDistance >= 0.0f)) return std::nullopt;
  dtQueryFilter filter = Impl::Filter(areaMask);
  float extents[3] = {maxDistance, maxDistance, maxDistance};
  dtPolyRef ref = 0;
  Vec3 nearest;
  if (!impl_->Nearest(point, extents, filter, &ref, &nearest)) return std::nullopt;
  // The search box reaches further at its corners than maxDistance: with 2 metres, a point 1.5 off
  // in both x and z lies inside it but is 2.12 away, and is refused.
  float d = glm::length(nearest - point);
  if (d > maxDistance) return std::nullopt;
  return NavPoint{nearest, d, ref, impl_->AreaOf(ref)};
}

int NavMesh::GateCount() const { return static_cast<int>(impl_->gates.size()); }

// Sets the flags as Bake does. References and Version stay the same, so an agent learns of a
// closed gate through PolyPasses, not through the version.
void NavMesh::SetGateOpen(int gate, bool open) {
  if (gate < 0 || gate >= GateCount() || !impl_->mesh) return;
  Impl::Gate& g = impl_->gates[static_cast<size_t>(gate)];
  g.open = open;
  unsigned short flags = FlagsOfArea(g.area) | (open ? 0 : kClosedFlag);
  for (dtPolyRef ref : g.polys) impl_->mesh->setPolyFlags(ref, flags);
}

bool NavMesh::IsGateOpen(int gate) const {
  return gate >= 0 && gate < GateCount() && impl_->gates[static_cast<size_t>(gate)].open;
}

// Pulls the polygon way tight into corner points. If the polygons stop short of the target, the
// last corner is the point of the last polygon nearest to it. A way with more than kMaxCorners
// corners is cut off, not refused.
std::vector<Vec3> NavMesh::StraightPath(const std::vector<NavPolyRef>& polys, const Vec3& from,
                                        const Vec3& to) const {
  std::vector<Vec3> corners;
  if (!impl_->query || polys.empty()) return corners;
  std::vector<float> points(kMaxCorners * 3);
  std::vector<dtPolyRef> refs(polys.begin(), polys.end());
  int count = 0;
  dtStatus s =
      impl_->query->findStraightPath(&from.x, &to.x, refs.data(), static_cast<int>(polys.size()),
                                     points.data(), nullptr, nullptr, &count, kMaxCorners);
  if (dtStatusFailed(s)) return corners;
  corners.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const float* p = &points[static_cast<size_t>(i) * 3];
    corners.emplace_back(p[0], p[1], p[2]);
  }
  return corners;
}

// Slides toward the target over polygons the filter allows. The height of the result is not fitted
// to the surface; NavSteering::MoveTo does that with PolyHeight.
NavSurfaceMove NavMesh::MoveAlongSurface(NavPolyRef start, const Vec3& from, const Vec3& to,
                                         uint32_t areaMask) const {
  NavSurfaceMove move{from, {}};
  if (!impl_->query || !start) return move;
  dtQueryFilter filter = Impl::Filter(areaMask);
  constexpr int kMaxVisited = 16;
  dtPolyRef visited[kMaxVisited];
  int count = 0;
  float out[3];
  dtStatus s = impl_->query->moveAlongSurface(start, &from.x, &to.x, &filter, out, visited, &count,
                                              kMaxVisited);
  // The walker stays put on its start polygon, so visited is empty only when there is no mesh or
  // no start.
  if (dtStatusFailed(s) || count == 0) {
    move.visited.push_back(start);
    return move;
  }
  move.position = Vec3(out[0], out[1], out[2]);
  move.visited.assign(visited, visited + count);
  return move;
}

std::optional<float> NavMesh::PolyHeight(NavPolyRef poly, const Vec3& point) const {
  if (!impl_->query || !poly) return std::nullopt;
  float h = 0.0f;
  // Fails for a point outside the polygon as seen from above; the height of the polygon's closest
  // point is used then.
  if (dtStatusSucceed(impl_->query->getPolyHeight(poly, &point.x, &h))) return h;
  float closest[3];
  if (dtStatusSucceed(impl_->query->closestPointOnPoly(poly, &point.x, closest, nullptr)))
    return closest[1];
  return std::nullopt;
}

bool NavMesh::PolyPasses(NavPolyRef poly, uint32_t areaMask) const {
  if (!impl_->mesh || !impl_->mesh->isValidPolyRef(poly)) return false;
  unsigned short flags = 0;
  if (dtStatusFailed(impl_->mesh->getPolyFlags(poly, &flags))) return false;
  dtQueryFilter filter = Impl::Filter(areaMask);
  return (flags & filter.getIncludeFlags()) && !(flags & filter.getExcludeFlags());
}

// When the end cannot be reached, Detour still succeeds with a way to the polygon nearest to it.
// The partial flag is written only when a way is found, so callers set it beforehand.
std::vector<NavPolyRef> NavMesh::FindPolys(const Vec3& from, NavPolyRef start, const Vec3& to,
                                           NavPolyRef end, uint32_t areaMask, bool* partial) const {
  std::vector<NavPolyRef> polys;
  if (!impl_->query || !start || !end) return polys;
  dtQueryFilter filter = Impl::Filter(areaMask);
  std::vector<dtPolyRef> refs(kMaxPathPolys);
  int count = 0;
  dtStatus s = impl_->query->findPath(static_cast<dtPolyRef>(start), static_cast<dtPolyRef>(end),
                                      &from.x, &to.x, &filter, refs.data(), &count, kMaxPathPolys);
  if (dtStatusFailed(s) || count == 0) return {};
  polys.assign(refs.begin(), refs.begin() + count);
  // Comparing the last polygon also catches a way that was cut off at kMaxPathPolys.
  if (partial) *partial = dtStatusDetail(s, DT_PARTIAL_RESULT) || polys.back() != end;
  return polys;
}

}  // namespace kw
