// The component that walks its object over the navigation mesh.
#pragma once

#include <vector>

#include "engine/navigation/NavSteering.h"
#include "engine/scene/Component.h"

namespace kw {

// Moves and turns its object toward a destination each frame, after the routines and tweens.
// While it is off (the component disabled or its object hidden) every order is ignored. Someone
// else may move the object meanwhile; the agent then carries on from there.
class NavAgent final : public Component {
 public:
  float speed = 3.5f;             // metres per second
  float acceleration = 8.0f;      // metres per second squared
  float angularSpeed = 120.0f;    // degrees per second
  float stoppingDistance = 0.0f;  // metres
  float radius = 0.5f;            // metres
  float height = 2.0f;            // metres
  float baseOffset = 0.0f;        // metres from the mesh up to the object's origin
  int areaMask = -1;              // bit n lets area n through; -1 all
  bool autoBraking = true;
  bool updateRotation = true;

  static void Describe(Type<NavAgent>& type);

  bool SetDestination(Vec3 target);
  Vec3 Destination() const { return steering_.Destination(); }
  void ResetPath();
  bool Warp(Vec3 position);
  void Move(Vec3 offset);  // a step kept on the mesh, the path kept
  bool IsStopped() const { return steering_.IsStopped(); }
  void SetStopped(bool stopped);
  void Stop() { SetStopped(true); }
  void Resume() { SetStopped(false); }

  bool IsOnNavMesh() const { return steering_.IsOnNavMesh(); }
  bool HasPath() const { return steering_.HasPath(); }
  bool PathPending() const { return steering_.PathPending(); }
  NavPathStatus PathStatus() const { return steering_.PathStatus(); }
  float RemainingDistance() const { return steering_.RemainingDistance(); }
  Vec3 Velocity() const { return steering_.Velocity(); }
  std::vector<Vec3> Corners() const { return steering_.Corners(); }
  NavPath CalculatePath(Vec3 target) const { return steering_.CalculatePath(target); }

  // One frame of walking: called by the engine in the agents' place of the frame.
  void Walk(float dt);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void TakeSettings();

  NavSteering steering_;
};

}  // namespace kw
