// Steers an agent along its path polygons, keeps it on the mesh and replans when gates close.
#include "engine/navigation/NavSteering.h"

#include <algorithm>
#include <cmath>

namespace kw {

namespace {

// Moves an agent over the mesh toward a destination, one frame at a time. Each Tick first places
// the agent again if the mesh was rebaked, then replans if a polygon close ahead no longer passes,
// and only then steers at the next corner, limits the change of velocity, slides along the surface
// and turns. The path always starts at the polygon the agent stands on, and a zero poly_ means it
// is off the mesh. The last object position is stored after the agent's own moves, so that Follow
// reacts only to moves made by others.
constexpr float kPlaceSearch = 2.0f;  // metres from its object an agent may be put on the mesh
constexpr float kDestinationSearch = 5.0f;  // metres from a destination to find the mesh
constexpr float kArrived = 0.01f;           // metres; closer than this is there
constexpr float kFollowTolerance = 1e-4f;   // metres an object may drift before the agent follows
constexpr int kCheckAhead = 16;             // path polygons checked each frame for closed gates

// fmod keeps the sign of its input, so -30 stays -30 and needs the added turn to become 330.
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  return d < 0.0f ? d + 360.0f : d;
}

float Flat(const Vec3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

// Joins the polygons a move walked over with the rest of the path, as the walker stands on the
// last visited one now.
std::vector<NavPolyRef> MergeVisited(const std::vector<NavPolyRef>& path,
                                     const std::vector<NavPolyRef>& visited) {
  // Looks for the polygon furthest along the path that was also visited. With path A B C D and
  // visited A B E that is B, and the result is E B C D: the polygon now stood on comes first and
  // A, left behind, is dropped.
  int furthestPath = -1, furthestVisited = -1;
  for (int i = static_cast<int>(path.size()) - 1; i >= 0 && furthestPath < 0; --i) {
    for (int j = static_cast<int>(visited.size()) - 1; j >= 0; --j) {
      if (path[static_cast<size_t>(i)] == visited[static_cast<size_t>(j)]) {
        furthestPath = i;
        furthestVisited = j;
      }
    }
  }
  // With no polygon in common there is nothing to join, and the path stays as it was.
  if (furthestPath < 0) return path;
  std::vector<NavPolyRef> merged;
  for (int j = static_cast<int>(visited.size()) - 1; j > furthestVisited; --j)
    merged.push_back(visited[static_cast<size_t>(j)]);
  merged.insert(merged.end(), path.begin() + furthestPath, path.end());
  return merged;
}

}  // namespace

void NavSteering::SetMesh(const NavMesh* mesh) {
  mesh_ = mesh;
  meshVersion_ = mesh ? mesh->Version() : 0;
  poly_ = 0;
  ResetPath();
}

void NavSteering::SetEnabled(bool enabled, const Vec3& objectPosition) {
  // An enabled agent without a polygon gets past this line, so enabling it again retries the
  // placement.
  if (enabled == enabled_ && (!enabled || poly_)) return;
  enabled_ = enabled;
  ResetPath();
  stopped_ = false;
  velocity_ = Vec3(0.0f);
  if (enabled) Place(objectPosition - Vec3(0.0f, baseOffset, 0.0f));
}

// On failure the agent keeps the raw point and has no polygon. The version is noted before the
// search, so a placement that fails on a baked mesh is not repeated by every Tick.
bool NavSteering::Place(const Vec3& point) {
  poly_ = 0;
  position_ = point;
  if (!mesh_ || !mesh_->IsBaked()) return false;
  meshVersion_ = mesh_->Version();
  auto found = mesh_->SamplePosition(point, kPlaceSearch, areaMask);
  if (!found) return false;
  position_ = found->position;
  poly_ = found->poly;
  lastObjectPosition_ = ObjectPosition();
  return true;
}

bool NavSteering::SetDestination(const Vec3& target) {
  if (!IsOnNavMesh()) return false;
  auto found = mesh_->SamplePosition(target, kDestinationSearch, areaMask);
  if (!found) return false;
  // The point as asked for is kept beside the one found on the mesh, because after a new bake Tick
  // has to search for it afresh.
  destination_ = target;
  target_ = found->position;
  targetPoly_ = found->poly;
  return Plan();
}

// Needs a mesh and a current polygon, which its callers check. A partial way counts as success.
bool NavSteering::Plan() {
  bool partial = false;
  path_ = mesh_->FindPolys(position_, poly_, target_, targetPoly_, areaMask, &partial);
  status_ = path_.empty() ? NavPathStatus::Invalid
                          : (partial ? NavPathStatus::Partial : NavPathStatus::Complete);
  return !path_.empty();
}

// Needs only an enabled agent, not one on the mesh, so it can bring back an agent that has lost
// its polygon.
bool NavSteering::Warp(const Vec3& objectPosition) {
  if (!enabled_) return false;
  ResetPath();
  velocity_ = Vec3(0.0f);
  return Place(objectPosition - Vec3(0.0f, baseOffset, 0.0f));
}

void NavSteering::ResetPath() {
  path_.clear();
  status_ = NavPathStatus::Invalid;
}

void NavSteering::SetStopped(bool stopped) {
  if (enabled_) stopped_ = stopped;
}

void NavSteering::SetYaw(float degrees) { yaw_ = Wrap360(degrees); }

void NavSteering::Move(const Vec3& offset) {
  if (!IsOnNavMesh()) return;
  MoveTo(position_ + offset);
  lastObjectPosition_ = ObjectPosition();
}

void NavSteering::Follow(const Vec3& objectPosition) {
  if (!IsOnNavMesh() || glm::length(objectPosition - lastObjectPosition_) <= kFollowTolerance)
    return;
  bool hadPath = !path_.empty();
  // The old path starts where the agent no longer stands, so a new one is planned to the same
  // target.
  if (Place(objectPosition - Vec3(0.0f, baseOffset, 0.0f)) && hadPath) Plan();
}

// Callers make sure poly_ is set: without a start polygon the visited list comes back empty and
// back() has nothing to read.
void NavSteering::MoveTo(const Vec3& point) {
  NavPolyRef start = path_.empty() ? poly_ : path_.front();
  NavSurfaceMove move = mesh_->MoveAlongSurface(start, position_, point, areaMask);
  if (!path_.empty()) path_ = MergeVisited(path_, move.visited);
  poly_ = path_.empty() ? move.visited.back() : path_.front();
  position_ = move.position;
  // The slide leaves the height unfitted, so it is read from the polygon the agent ended on.
  if (auto h = mesh_->PolyHeight(poly_, position_)) position_.y = *h;
}

// Only the first kCheckAhead polygons are tested, so a gate closed further along is noticed when
// the agent gets nearer.
bool NavSteering::PathStillPasses() const {
  size_t n = std::min(path_.size(), static_cast<size_t>(kCheckAhead));
  for (size_t i = 0; i < n; ++i)
    if (!mesh_->PolyPasses(path_[i], areaMask)) return false;
  return true;
}

float NavSteering::RemainingDistance() const {
  if (path_.empty()) return 0.0f;
  std::vector<Vec3> corners = Corners();
  float total = 0.0f;
  for (size_t i = 1; i < corners.size(); ++i) total += glm::length(corners[i] - corners[i - 1]);
  return total;
}

std::vector<Vec3> NavSteering::Corners() const {
  if (path_.empty() || !mesh_) return {};
  return mesh_->StraightPath(path_, position_, target_);
}

NavPath NavSteering::CalculatePath(const Vec3& target) const {
  if (!IsOnNavMesh()) return {};
  return mesh_->CalculatePath(position_, target, areaMask);
}

void NavSteering::Tick(float dt) {
  if (!enabled_ || !mesh_ || dt <= 0.0f) return;
  if (meshVersion_ != mesh_->Version()) {
    // Baked again: the old polygons mean nothing now.
    std::vector<NavPolyRef> had = path_;
    if (Place(position_) && !had.empty()) SetDestination(destination_);
  }
  if (!poly_) return;
  if (!path_.empty() && !PathStillPasses()) {
    // A gate closed across the way: go as far as one can.
    if (!mesh_->PolyPasses(poly_, areaMask) || !Plan()) ResetPath();
  }

  Vec3 desired(0.0f);
  float toEnd = 0.0f;
  bool finalLeg = false;
  if (!path_.empty() && !stopped_) {
    std::vector<Vec3> corners = Corners();
    for (size_t i = 1; i < corners.size(); ++i) toEnd += glm::length(corners[i] - corners[i - 1]);
    float left = toEnd - stoppingDistance;
    // The first corner is the agent's own position, so the one to walk to is the second.
    if (corners.size() >= 2 && left > kArrived && toEnd > kArrived) {
      Vec3 next = corners[1];
      finalLeg = corners.size() == 2;
      Vec3 dir = next - position_;
      dir.y = 0.0f;
      float flat = Flat(dir);
      if (flat > 1e-6f) {
        float wanted = speed;
        // The highest speed from which the agent can still stop in the distance left. At 8 m/s²
        // and 0.5 m that is sqrt(8) = 2.83 m/s; from about 0.77 m on, the default speed of 3.5 is
        // the limit.
        if (autoBraking) wanted = std::min(wanted, std::sqrt(2.0f * acceleration * left));
        desired = dir / flat * wanted;
      }
    } else {
      // Halts at once instead of braking; the path is kept.
      velocity_ = Vec3(0.0f);  // arrived
    }
  }

  Vec3 change = desired - velocity_;
  float maxChange = acceleration * dt;
  float changeLength = glm::length(change);
  // Speeding up, braking and changing direction share this limit: at 8 m/s² and a dt of 0.05 the
  // velocity changes by at most 0.4 m/s.
  if (changeLength > maxChange) change *= maxChange / changeLength;
  velocity_ += change;

  Vec3 step = velocity_ * dt;
  float stepLength = glm::length(step);
  if (stepLength > 1e-7f) {
    if (!path_.empty() && !stopped_ && finalLeg) {
      float left = toEnd - stoppingDistance;
      // Shortens the last step so it ends at the stopping distance: with 0.03 m left, a step of
      // 0.05 is scaled by 0.6.
      if (stepLength > left) step *= std::max(0.0f, left) / stepLength;
    }
    MoveTo(position_ + step);
  }
  Turn(dt);
  lastObjectPosition_ = ObjectPosition();
}

void NavSteering::Turn(float dt) {
  if (!updateRotation || Flat(velocity_) < 1e-3f) return;
  float wanted = glm::degrees(std::atan2(velocity_.x, velocity_.z));
  // Gives the shorter way round. Adding 540 keeps the fmod input from going negative, as wanted is
  // at least -180 and yaw at most 360. From yaw 350 to 10 it yields 200 - 180 = 20, not -340.
  float delta = std::fmod(wanted - yaw_ + 540.0f, 360.0f) - 180.0f;
  float most = angularSpeed * dt;
  yaw_ = Wrap360(yaw_ + std::clamp(delta, -most, most));
}

}  // namespace kw
