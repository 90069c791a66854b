// The retractable leash.
#include "game/walk/rope/RetractableRope.h"

#include <cmath>
#include <numbers>

#include "engine/input/Input.h"
#include "engine/particles/LineRenderer.h"
#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "game/dogs/DogBehaviour.h"

namespace kw {

namespace {

// Where the end point sits in its parent (the hand that holds the leash).
constexpr Vec3 kEndPointLocal{0.11f, -0.17f, 0.48f};
// Closer than this, the leash's end snaps onto its goal.
constexpr float kSnapDistance = 0.1f;  // metres

// A point that is not set counts as the world origin, so the callers need no null checks.
Vec3 PositionOf(const Ref<SceneObject>& object) {
  return object ? object->transform.Position() : Vec3{0.0f};
}

}  // namespace

void RetractableRope::Describe(Type<RetractableRope>& type) {
  // lineRenderer and maxdistance are left out, since OnEnable works both out itself.
  type.Field("startPoint", &RetractableRope::startPoint)
      .Field("endPoint", &RetractableRope::endPoint)
      .Field("segments", &RetractableRope::segments)
      .Field("retractSpeed", &RetractableRope::retractSpeed)
      .Field("extendSpeed", &RetractableRope::extendSpeed)
      .Field("maxCurveAmplitude", &RetractableRope::maxCurveAmplitude)
      .Field("isExtending", &RetractableRope::isExtending)
      .Field("isRetracting", &RetractableRope::isRetracting)
      .Method("InstantlyReach", &RetractableRope::InstantlyReach);
}

void RetractableRope::OnEnable() {
  // This is the length at which the sag reaches maxCurveAmplitude, so the two points should stand
  // at their full distance when the leash is enabled.
  maxdistance = glm::distance(PositionOf(startPoint), PositionOf(endPoint));
  lineRenderer = Get<LineRenderer>();
  LineRenderer* line = lineRenderer.TryGet();
  // Leaving before points_ is filled keeps a leash with no line idle, as Update and InstantlyReach
  // return on an empty list.
  if (!line) return;
  if (GameManager* game = GameManager::Instance()) {
    if (DogBehaviour* dog = game->SelectedDog.TryGet(); dog && dog->RopMat) {
      line->materials.assign(1, dog->RopMat);
    }
  }
  // All points start at the hand-side start, so the leash is seen to run out from there. A
  // negative segments count gives an empty list.
  points_.assign(std::max(segments, 0), PositionOf(startPoint));
  WritePoints();
}

void RetractableRope::Update() {
  if (points_.empty()) return;
  // Set again each frame, so any other move of the end point within its parent is undone before
  // the leash follows it.
  if (SceneObject* end = endPoint.TryGet()) end->transform.localPosition = kEndPointLocal;
  points_.front() = PositionOf(startPoint);
  if (Input::GetKeyDown(Key::E)) {
    isExtending = true;
    isRetracting = false;
  }
  // Tested after E, so when both keys go down in one frame the leash retracts.
  if (Input::GetKeyDown(Key::R)) {
    isExtending = false;
    isRetracting = true;
  }
  if (isRetracting) {
    RetractRope();
  } else {
    // Runs whenever the leash is not retracting, even with isExtending false, so a leash that has
    // run out keeps following its moving end point.
    ExtendRope();
  }
}

bool RetractableRope::MoveLastPoint(Vec3 target, float speed) {
  // A reference into points_; it stays valid because UpdateCurve changes the points but never
  // resizes the list.
  Vec3& last = points_.back();
  const Vec3 toTarget = target - last;
  const float distance = glm::length(toTarget);
  const float step = speed * Time::deltaTime;
  // At 2 metres a second and a 0.02 second frame the step is 0.04 metres. A target within one step
  // is taken directly, which prevents overshoot and also avoids dividing by a zero distance.
  last = distance <= step ? target : last + toTarget / distance * step;
  UpdateCurve();
  if (glm::distance(last, target) < kSnapDistance) {
    last = target;
    return true;
  }
  return false;
}

void RetractableRope::ExtendRope() {
  if (MoveLastPoint(PositionOf(endPoint), extendSpeed)) isExtending = false;
  WritePoints();
}

void RetractableRope::RetractRope() {
  if (MoveLastPoint(PositionOf(startPoint), retractSpeed)) isRetracting = false;
  WritePoints();
}

void RetractableRope::UpdateCurve() {
  // With fewer than three points there are no inner points to bend.
  if (points_.size() < 3) return;
  const Vec3 start = PositionOf(startPoint);
  const Vec3 last = points_.back();
  const int n = static_cast<int>(points_.size()) - 1;
  // With both ends in one place when enabled there is no length to sag against.
  const float sag = maxdistance > 0.0f ? glm::distance(start, PositionOf(endPoint)) / maxdistance *
                                             maxCurveAmplitude
                                       : 0.0f;
  // The first and last points are left alone, as their callers place them.
  for (int i = 1; i < n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    points_[i] = start + (last - start) * t;
    // The sine is 0 at both ends and 1 halfway. With a full distance of 2 metres, ends 1 metre
    // apart and an amplitude of 0.3, the middle hangs 0.15 metres below the straight line.
    points_[i].y -= sag * std::sin(std::numbers::pi_v<float> * t);
  }
}

void RetractableRope::InstantlyReach() {
  if (points_.empty()) return;
  points_.back() = PositionOf(endPoint);
  // The inner points are derived from the last one, so it has to be moved first.
  UpdateCurve();
  isExtending = false;
  WritePoints();
}

// Changes to points_ are not seen until they are copied to the line here, so each move ends with
// this call.
void RetractableRope::WritePoints() {
  if (LineRenderer* line = lineRenderer.TryGet()) line->SetPositions(points_);
}

}  // namespace kw
