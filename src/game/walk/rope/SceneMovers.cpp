// The viewpoint camera and the spinner.
#include "game/walk/rope/SceneMovers.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace kw {

// Moves a camera between viewpoints on the horizontal input axis, and turns objects at a steady
// rate. CameraMover picks a target when the axis is pressed, then lets time run down from 1 while
// the camera closes in on it. Rotator is independent and keeps no state between frames.
void CameraMover::Describe(Type<CameraMover>& type) {
  type.Field("cam", &CameraMover::cam)
      .Field("targets", &CameraMover::targets)
      .Field("travelingSpeed", &CameraMover::travelingSpeed)
      .Field("currentTarget", &CameraMover::currentTarget);
}

void CameraMover::Update() {
  // With no viewpoints there is nowhere to go.
  if (targets.empty()) return;
  const int axis = static_cast<int>(std::lround(Input::GetAxis("Horizontal")));
  // A held key steps again once the move is over; a fresh press or a change of direction cuts the
  // current move short.
  if (axis != 0 && (time <= 0.0f || axis != lastAxis)) {
    const int count = static_cast<int>(targets.size());
    // Adding count before the second remainder keeps the index positive: with three viewpoints, a
    // step left from 0 gives (-1 + 3) % 3 = 2.
    currentTarget = ((currentTarget + axis) % count + count) % count;
    time = 1.0f;
    lastAxis = axis;
  } else {
    lastAxis = axis;
    if (time < 0.0f) return;
  }
  SceneObject* camera = cam.TryGet();
  SceneObject* target =
      targets[std::clamp(currentTarget, 0, static_cast<int>(targets.size()) - 1)].TryGet();
  if (camera && target) {
    // A share of the gap that is left, not of the whole way: at time 0.75 the camera covers a
    // quarter of what remains.
    const float share = std::clamp(1.0f - time, 0.0f, 1.0f);
    Transform& t = camera->transform;
    t.SetPosition(t.Position() + (target->transform.Position() - t.Position()) * share);
    t.SetRotation(glm::slerp(t.Rotation(), target->transform.Rotation(), share));
  }
  time -= Time::deltaTime * travelingSpeed;
}

void Rotator::Describe(Type<Rotator>& type) {
  type.Field("rotationAxis", &Rotator::rotationAxis)
      .Field("rotationSpeed", &Rotator::rotationSpeed);
}

void Rotator::Update() {
  const float degrees = rotationSpeed * Time::deltaTime;
  Vec3 delta{0.0f};
  // The enum's values serve as vector indices, so they must stay 0, 1 and 2.
  delta[static_cast<int>(rotationAxis)] = degrees;
  Object().transform.Rotate(delta);
}

}  // namespace kw
