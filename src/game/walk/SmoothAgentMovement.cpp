// Smoothed path following and its demonstration driver.
#include "game/walk/SmoothAgentMovement.h"

#include <algorithm>
#include <cstdio>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/particles/LineRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"

namespace kw {

namespace {

// Returns zero for vectors too short to have a direction, where a plain division would give NaN.
// SmoothCurves relies on this at the first corner, which has no predecessor.
Vec3 Normalised(Vec3 v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vec3{0.0f};
}

// The rotation whose forward (+z) looks along `direction`, up kept toward world up.
Quat LookRotation(Vec3 direction) {
  // The direction must not be zero, since normalising it would give NaN; MoveAgent checks the
  // length before calling.
  const Vec3 dir = glm::normalize(direction);
  Vec3 right = glm::cross(kUp, dir);
  // Looking straight up or down makes the cross product vanish, so a fixed right axis takes its
  // place.
  if (glm::dot(right, right) < 1e-12f) right = kRight;
  right = glm::normalize(right);
  return glm::quat_cast(glm::mat3(right, glm::cross(dir, right), dir));
}

// Drops every marked point and every later copy of an earlier point, keeping the order.
void DropMarked(std::vector<Vec3>& path) {
  std::vector<Vec3> kept;
  for (const Vec3& p : path) {
    if (p == SmoothAgentMovement::InfinityVector) continue;
    // Copies are found by exact equality, and the first one stays: A, B, A becomes A, B. Points
    // that are merely close are left to RemoveTooClosePoints.
    if (std::find(kept.begin(), kept.end(), p) != kept.end()) continue;
    kept.push_back(p);
  }
  path = std::move(kept);
}

}  // namespace

// Cubic Bezier weights. At 0 the result is Points[0], at 1 it is Points[3], and at 0.5 the four
// points weigh 1/8, 3/8, 3/8 and 1/8. Times outside 0 to 1 are clamped to the ends.
Vec3 BezierCurve::GetSegment(float Time) const {
  const float t = std::clamp(Time, 0.0f, 1.0f);
  const float u = 1.0f - t;
  return u * u * u * Points[0] + 3.0f * u * u * t * Points[1] + 3.0f * u * t * t * Points[2] +
         t * t * t * Points[3];
}

std::vector<Vec3> BezierCurve::GetSegments(int Subdivisions) const {
  std::vector<Vec3> points;
  for (int i = 0; i < Subdivisions; ++i) {
    // Dividing by the count leaves out the end point: four subdivisions sample 0, 0.25, 0.5 and
    // 0.75. The next curve starts where this one ends, so joints are not sampled twice.
    points.push_back(GetSegment(static_cast<float>(i) / static_cast<float>(Subdivisions)));
  }
  return points;
}

void SmoothAgentMovement::Describe(Type<SmoothAgentMovement>& type) {
  type.Field("Camera", &SmoothAgentMovement::Camera)
      .Field("FloorLayer", &SmoothAgentMovement::FloorLayer)
      .Field("EnableClickToMove", &SmoothAgentMovement::EnableClickToMove)
      .Field("UsePathSmoothing", &SmoothAgentMovement::UsePathSmoothing)
      .Field("SmoothingLength", &SmoothAgentMovement::SmoothingLength)
      .Field("SmoothingSections", &SmoothAgentMovement::SmoothingSections)
      .Field("SmoothingFactor", &SmoothAgentMovement::SmoothingFactor)
      .Field("Smoothing", &SmoothAgentMovement::Smoothing)
      .Field("TargetLerpSpeed", &SmoothAgentMovement::TargetLerpSpeed)
      .Field("PathIndex", &SmoothAgentMovement::PathIndex)
      .Field("PathLocations", &SmoothAgentMovement::PathLocations)
      .Field("CurrentPath", &SmoothAgentMovement::CurrentPath)
      .Field("LerpTime", &SmoothAgentMovement::LerpTime);
}

void SmoothAgentMovement::Awake() { Agent = Get<NavAgent>(); }

void SmoothAgentMovement::Update() {
  // Input comes first, so a path set by a click is already followed in the same frame.
  if (EnableClickToMove) HandleInput();
  MoveAgent();
}

// Without an agent the radius is zero, and RemoveTooClosePoints then drops only points that
// coincide with the last one kept.
float SmoothAgentMovement::AgentRadius() const { return Agent ? Agent->radius : 0.0f; }

void SmoothAgentMovement::SetDestination(Vec3 Position) {
  NavAgent* agent = Agent.TryGet();
  if (!agent) return;
  // The agent's own path is dropped because MoveAgent will push the agent along PathLocations
  // instead.
  agent->ResetPath();
  CurrentPath = NavigationSystem::Current()
                    .CalculatePath(Object().transform.Position(), Position,
                                   static_cast<uint32_t>(agent->areaMask))
                    .corners;
  // Two corners make a straight line with no bend to round, so they are used as they are. An empty
  // result leaves MoveAgent with nothing to follow.
  if (CurrentPath.size() > 2) {
    const std::vector<BezierCurve> curves = SmoothCurves(CurrentPath);
    PathLocations = PostProcessPath(curves, GetPathLocations(curves));
  } else {
    PathLocations = CurrentPath;
  }
  PathIndex = 0;
}

std::vector<BezierCurve> SmoothAgentMovement::SmoothCurves(const std::vector<Vec3>& corners) const {
  std::vector<BezierCurve> curves;
  // Makes one curve fewer than there are corners. Each handle leans along the sum of the incoming
  // and outgoing directions; at the first corner the incoming one is zero, so the curve sets off
  // straight along its own leg.
  for (size_t k = 0; k + 1 < corners.size(); ++k) {
    const Vec3 previous = corners[k == 0 ? 0 : k - 1];
    const Vec3 a = Normalised(corners[k] - previous);
    const Vec3 b = Normalised(corners[k + 1] - corners[k]);
    curves.emplace_back(std::array<Vec3, 4>{corners[k], corners[k] + (a + b) * SmoothingLength,
                                            corners[k + 1] - (a + b) * SmoothingLength,
                                            corners[k + 1]});
  }
  if (curves.size() >= 2) {
    const Vec3 d1 = Normalised(curves[1].EndPosition() - curves[1].StartPosition());
    const Vec3 d0 = Normalised(curves[0].EndPosition() - curves[0].StartPosition());
    // Re-aims the first curve's end handle so that it lines up with the second curve's start
    // handle. For corners (0,0,0), (4,0,0), (4,0,4) and length 1 it moves from (3,0,0) to
    // (3,0,-1), opposite (5,0,1) across the joint, so the path has no kink there.
    curves[0].Points[2] = curves[0].Points[3] - (d1 + d0) * SmoothingLength;
  }
  return curves;
}

std::vector<Vec3> SmoothAgentMovement::GetPathLocations(
    const std::vector<BezierCurve>& curves) const {
  std::vector<Vec3> path;
  for (const BezierCurve& curve : curves) {
    const std::vector<Vec3> samples = curve.GetSegments(SmoothingSections);
    // The result holds SmoothingSections points per curve, in order: two curves of ten sections
    // give 20 points. RemoveOversmoothing counts on this layout, and on the final corner being
    // absent.
    path.insert(path.end(), samples.begin(), samples.end());
  }
  return path;
}

std::vector<Vec3> SmoothAgentMovement::PostProcessPath(const std::vector<BezierCurve>& curves,
                                                       std::vector<Vec3> path) const {
  // Must come first, because it finds each curve's samples by counting and the other two steps
  // change the count. Snapping to the mesh comes last, so only points that survived are looked up.
  RemoveOversmoothing(curves, path);
  RemoveTooClosePoints(path);
  SamplePathPositions(path);
  return path;
}

void SmoothAgentMovement::RemoveOversmoothing(const std::vector<BezierCurve>& curves,
                                              std::vector<Vec3>& path) const {
  if (path.size() <= 2 || curves.empty()) return;
  // Marks live in a copy so that the directions are taken between the sampled points.
  std::vector<Vec3> marked = path;
  size_t index = 1;
  size_t last = 0;
  for (const BezierCurve& curve : curves) {
    const Vec3 chord = Normalised(curve.EndPosition() - curve.StartPosition());
    // Tests all samples of a curve but its first; the extra increment after the loop steps over
    // the next curve's start. With four sections, indices 1 to 3 and then 5 to 7 are tested, while
    // 4 stays.
    for (int i = 0; i < SmoothingSections - 1 && index < path.size(); ++i) {
      const Vec3 s = Normalised(path[index] - path[last]);
      // The dot product of two unit vectors is the cosine between the step and the curve's chord.
      // With a factor of 0.5, a step 30 degrees off scores 0.87 and stays, while one at 90 degrees
      // scores 0 and is dropped.
      if (glm::dot(chord, s) <= SmoothingFactor) {
        marked[index] = InfinityVector;
      } else {
        // Moves on only for accepted samples, so the step after a dropped one is measured from the
        // last sample that passed.
        last = index;
      }
      ++index;
    }
    ++index;
  }
  // Puts the exact destination in place of the last sample, which stops short of it, and overrides
  // any mark set there.
  marked.back() = curves.back().EndPosition();
  DropMarked(marked);
  path = std::move(marked);
}

void SmoothAgentMovement::RemoveTooClosePoints(std::vector<Vec3>& path) const {
  if (path.size() < 3) return;
  std::vector<Vec3> marked = path;
  size_t last = 0;
  // The first and last points are never tested, so start and destination survive. Distances run
  // from the last kept point: with radius 0.5 and points at 0, 0.3, 0.6 and 2, the one at 0.3 goes
  // and the one at 0.6 stays.
  for (size_t i = 1; i + 1 < path.size(); ++i) {
    if (glm::distance(path[i], path[last]) <= AgentRadius()) {
      marked[i] = InfinityVector;
    } else {
      last = i;
    }
  }
  DropMarked(marked);
  path = std::move(marked);
}

void SmoothAgentMovement::SamplePathPositions(std::vector<Vec3>& path) const {
  const uint32_t mask = Agent ? static_cast<uint32_t>(Agent->areaMask) : kAllNavAreas;
  for (Vec3& p : path) {
    // The search reaches one and a half radii, 0.75 for a radius of 0.5. A point with no mesh that
    // near is logged, marked and dropped, so the path can come out shorter or even empty.
    if (auto hit = NavigationSystem::Current().SamplePosition(p, 1.5f * AgentRadius(), mask)) {
      p = hit->position;
    } else {
      char text[160];
      std::snprintf(text, sizeof text,
                    "No NavMesh point close to (%.2f, %.2f, %.2f). Check your smoothing settings!",
                    p.x, p.y, p.z);
      Log(text);
      p = InfinityVector;
    }
  }
  DropMarked(path);
}

void SmoothAgentMovement::SetAgentDestination(Vec3 Position) {
  // Puts the index past any path, so MoveAgent returns early and the agent's own steering is not
  // mixed with the smoothed movement.
  PathIndex = std::numeric_limits<int>::max();
  NavAgent* agent = Agent.TryGet();
  if (!agent) return;
  agent->SetDestination(Position);
  PathLocations = agent->Corners();
}

void SmoothAgentMovement::MoveAgent() {
  NavAgent* agent = Agent.TryGet();
  if (!agent || PathIndex < 0 || PathIndex >= static_cast<int>(PathLocations.size())) return;
  // Path points lie on the mesh while the object sits baseOffset above it, so the points are
  // raised before any comparison.
  const Vec3 up = kUp * agent->baseOffset;
  const Vec3 position = Object().transform.Position();
  if (glm::distance(position, PathLocations[PathIndex] + up) <= agent->radius) {
    // Restarting the clock makes the turn toward the next point begin gently. At most one point is
    // passed per frame; after the last one, the range check above ends the movement.
    LerpTime = 0.0f;
    if (++PathIndex >= static_cast<int>(PathLocations.size())) return;
  }
  MovementVector = Normalised(PathLocations[PathIndex] + up - position);
  // Blend weight for this frame: speed 2, time 0.25 and smoothing 0.5 give 0.25. The clamp is
  // needed because LerpTime keeps growing until the next point is reached. A Smoothing of 1 gives
  // weight 0, so the direction never changes.
  const float w = std::clamp(TargetLerpSpeed * LerpTime * (1.0f - Smoothing), 0.0f, 1.0f);
  TargetDirection += (MovementVector - TargetDirection) * w;
  if (glm::dot(MovementVector, MovementVector) >= 1e-10f) {
    Transform& t = Object().transform;
    const Quat facing = LookRotation(MovementVector);
    t.SetRotation(glm::normalize(glm::slerp(t.Rotation(), facing, w)));
  }
  // TargetDirection is a blend and is not normalised again, so it can be shorter than one and the
  // agent then moves below its full speed.
  agent->Move(TargetDirection * agent->speed * Time::deltaTime);
  LerpTime += Time::deltaTime;
}

void SmoothAgentMovement::HandleInput() {
  if (!Input::GetMouseButtonUp(0)) return;
  // The type is written with its namespace because the member named Camera hides it in this class.
  kw::Camera* camera = Camera.TryGet();
  if (!camera) return;
  const auto hit = Physics::Raycast(camera->ScreenPointToRay(Input::MousePosition()), kUnlimited,
                                    static_cast<uint32_t>(FloorLayer));
  if (!hit) return;
  if (UsePathSmoothing) {
    SetDestination(hit->point);
  } else {
    SetAgentDestination(hit->point);
  }
}

void PathSetter::Describe(Type<PathSetter>& type) {
  type.Field("SmoothedAgent", &PathSetter::SmoothedAgent)
      .Field("Locations", &PathSetter::Locations);
}

void PathSetter::Awake() {
  if (SmoothAgentMovement* smoothed = SmoothedAgent.TryGet()) {
    // The other component's Awake may not have run yet, so its agent is looked up directly when
    // the field is still empty.
    Agent = smoothed->Agent ? smoothed->Agent : Ref<NavAgent>(smoothed->Get<NavAgent>());
    // Clicks are switched off so that they cannot replace the destinations this driver sets.
    smoothed->EnableClickToMove = false;
  }
}

void PathSetter::Start() { StartRoutine(Run()); }

bool PathSetter::Reached(int Index) const {
  const NavAgent* agent = Agent.TryGet();
  const SceneObject* location = Locations[Index].TryGet();
  // A missing agent or location counts as reached; otherwise the waits on this test would never
  // end.
  if (!agent || !location) return true;
  const Vec3 at = agent->Object().transform.Position() + kUp * agent->baseOffset;
  return glm::distance(at, location->transform.Position()) < agent->radius;
}

Routine PathSetter::Run() {
  const TrailRenderer* trail = SmoothedAgent ? SmoothedAgent->Get<TrailRenderer>() : nullptr;
  const float pause = trail ? trail->time : 0.0f;
  for (int i = 0; i < static_cast<int>(Locations.size()); ++i) {
    co_await RunScenario(i);
    std::function<bool()> arrived = [this, i] { return Reached(i); };
    // RunScenario returns while the agent is still on its second trip, so this is the wait for
    // that trip to finish.
    co_await Until(arrived);
    co_await Seconds(pause);
  }
}

// Travels to one location twice: first along the smoothed path, then, after a jump back to the
// start, on the agent's own path. The second trip is only started here.
Routine PathSetter::RunScenario(int Index) {
  SmoothAgentMovement* smoothed = SmoothedAgent.TryGet();
  SceneObject* location = Locations[Index].TryGet();
  if (!smoothed || !location || !Agent) co_return;
  // Remembered before the first trip begins, since the agent's position changes from then on.
  const Vec3 start = Agent->Object().transform.Position();
  smoothed->SetDestination(location->transform.Position());
  std::function<bool()> arrived = [this, Index] { return Reached(Index); };
  co_await Until(arrived);
  TrailRenderer* trail = smoothed->Get<TrailRenderer>();
  // Waits as long as the trail lasts, so the smoothed line can fade before it is cleared.
  co_await Seconds(trail ? trail->time : 0.0f);
  // The trail is switched off for the jump back, so no streak crosses the scene.
  if (trail) {
    trail->SetEnabled(false);
    trail->Clear();
  }
  Agent->Warp(start);
  smoothed->SetAgentDestination(location->transform.Position());
  // Switched on again only after the warp, so the second trip draws a trail of its own from the
  // start point.
  if (trail) trail->SetEnabled(true);
}

}  // namespace kw
