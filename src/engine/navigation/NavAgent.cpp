// The agent component: its fields handed to the steering, and the steering's result to its object.
#include "engine/navigation/NavAgent.h"

#include <cmath>

#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/SceneObject.h"

namespace kw {

namespace {

// Copies the component's fields into its steering, lets that work out path and place, and writes
// the result back to the object's transform. SetDestination, Move and Walk first hand the steering
// the object's present position, so a move made by other code is taken into account. Enabling
// attaches the mesh and registers the agent with the navigation system; disabling takes it off
// again.
constexpr float kTurnEpsilon = 1e-3f;  // degrees; smaller turns leave the object's rotation alone

}  // namespace

void NavAgent::Describe(Type<NavAgent>& type) {
  type.Field("speed", &NavAgent::speed)
      .Field("acceleration", &NavAgent::acceleration)
      .Field("angularSpeed", &NavAgent::angularSpeed)
      .Field("stoppingDistance", &NavAgent::stoppingDistance)
      .Field("radius", &NavAgent::radius)
      .Field("height", &NavAgent::height)
      .Field("baseOffset", &NavAgent::baseOffset)
      .Field("areaMask", &NavAgent::areaMask)
      .Field("autoBraking", &NavAgent::autoBraking)
      .Field("updateRotation", &NavAgent::updateRotation)
      .Method("SetDestination", &NavAgent::SetDestination)
      .Method("ResetPath", &NavAgent::ResetPath)
      .Method("Stop", &NavAgent::Stop)
      .Method("Resume", &NavAgent::Resume);
}

// Run before orders and each walk, so a field changed at any time counts from the next one.
void NavAgent::TakeSettings() {
  steering_.speed = speed;
  steering_.acceleration = acceleration;
  steering_.angularSpeed = angularSpeed;
  steering_.stoppingDistance = stoppingDistance;
  steering_.radius = radius;
  steering_.height = height;
  steering_.baseOffset = baseOffset;
  // -1 casts to all 32 bits set, which the mask cuts down to kAllNavAreas.
  steering_.areaMask = static_cast<uint32_t>(areaMask) & kAllNavAreas;
  steering_.autoBraking = autoBraking;
  steering_.updateRotation = updateRotation;
}

bool NavAgent::SetDestination(Vec3 target) {
  TakeSettings();
  steering_.Follow(Object().transform.Position());
  return steering_.SetDestination(target);
}

void NavAgent::ResetPath() { steering_.ResetPath(); }

bool NavAgent::Warp(Vec3 position) {
  TakeSettings();
  // A refused warp leaves the object where it was.
  if (!steering_.Warp(position)) return false;
  Object().transform.SetPosition(steering_.ObjectPosition());
  return true;
}

void NavAgent::Move(Vec3 offset) {
  TakeSettings();
  Transform& t = Object().transform;
  steering_.Follow(t.Position());
  if (!steering_.IsOnNavMesh()) return;
  steering_.Move(offset);
  t.SetPosition(steering_.ObjectPosition());
}

void NavAgent::SetStopped(bool stopped) { steering_.SetStopped(stopped); }

void NavAgent::Walk(float dt) {
  TakeSettings();
  Transform& t = Object().transform;
  steering_.Follow(t.Position());
  steering_.SetYaw(t.EulerAngles().y);
  // Read before Tick so that the difference below is this frame's turn alone.
  float yawBefore = steering_.Yaw();
  steering_.Tick(dt);
  if (!steering_.IsOnNavMesh()) return;
  Vec3 placed = steering_.ObjectPosition();
  if (placed != t.Position()) t.SetPosition(placed);
  // A tiny turn across north shows up as nearly 360: from 0 to 359.9995 is a difference of
  // 359.9995, which the upper limit below also ignores.
  float turned = std::abs(steering_.Yaw() - yawBefore);
  if (updateRotation && turned > kTurnEpsilon && turned < 360.0f - kTurnEpsilon)
    t.SetRotation(glm::angleAxis(glm::radians(steering_.Yaw()), kUp));
}

void NavAgent::OnEnable() {
  NavigationSystem& navigation = NavigationSystem::Current();
  steering_.SetMesh(&navigation.Mesh());
  TakeSettings();
  Transform& t = Object().transform;
  steering_.SetEnabled(true, t.Position());
  // Puts the object on the mesh at once instead of at its first walk.
  if (steering_.IsOnNavMesh()) t.SetPosition(steering_.ObjectPosition());
  navigation.Enabled(*this);
}

void NavAgent::OnDisable() {
  steering_.SetEnabled(false, Object().transform.Position());
  NavigationSystem::Current().Disabled(*this);
}

}  // namespace kw
