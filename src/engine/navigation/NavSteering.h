// How a walker finds its way over a navigation mesh: destination, speed, turning, stopping.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/navigation/NavMesh.h"

namespace kw {

class NavSteering {
 public:
  // Settings; change them at any time, also while the agent is off.
  float speed = 3.5f;             // metres per second at most
  float acceleration = 8.0f;      // metres per second squared, speeding up and braking
  float angularSpeed = 120.0f;    // degrees per second of turning toward where it walks
  float stoppingDistance = 0.0f;  // metres short of the destination where it counts as arrived
  float radius = 0.5f;            // metres; kept for callers that space things by it
  float height = 2.0f;            // metres
  float baseOffset = 0.0f;        // metres from the mesh up to the object's origin
  uint32_t areaMask = kAllNavAreas;
  bool autoBraking = true;     // slows down so it stops on the destination, not past it
  bool updateRotation = true;  // turns toward where it walks

  explicit NavSteering(const NavMesh* mesh = nullptr) : mesh_(mesh) {}
  void SetMesh(const NavMesh* mesh);

  // An agent that is off ignores every order and stands still. Switching it on places it on the
  // mesh nearest to where its object stands (the object's origin, base offset included).
  void SetEnabled(bool enabled, const Vec3& objectPosition);
  bool Enabled() const { return enabled_; }
  bool IsOnNavMesh() const { return enabled_ && poly_ != 0; }

  // Orders. Each returns false, and changes nothing, when the agent is off or off the mesh.
  bool SetDestination(const Vec3& target);
  bool Warp(const Vec3& objectPosition);  // jumps there and forgets its path
  void ResetPath();
  void SetStopped(bool stopped);  // a stopped agent keeps its path and brakes to a halt
  void Move(const Vec3& offset);  // steps by the offset, kept on the mesh, path kept
  // Takes over a position its object was given by someone else (a tween, a parent), staying on
  // the mesh and keeping the path. Does nothing when the object is where the agent put it.
  void Follow(const Vec3& objectPosition);

  // Walks one frame of dt seconds of game time.
  void Tick(float dt);

  Vec3 Position() const { return position_; }  // on the mesh
  Vec3 ObjectPosition() const { return position_ + Vec3(0.0f, baseOffset, 0.0f); }
  float Yaw() const { return yaw_; }  // degrees about y, 0 facing +z, in 0..360
  void SetYaw(float degrees);
  Vec3 Velocity() const { return velocity_; }
  Vec3 Destination() const { return destination_; }
  bool IsStopped() const { return stopped_; }
  bool HasPath() const { return !path_.empty(); }
  bool PathPending() const { return false; }  // paths are found at once
  NavPathStatus PathStatus() const { return status_; }
  float RemainingDistance() const;
  std::vector<Vec3> Corners() const;                // from the agent to the end of its path
  NavPath CalculatePath(const Vec3& target) const;  // from where the agent stands

 private:
  bool Place(const Vec3& point);
  bool Plan();
  void MoveTo(const Vec3& point);
  void Turn(float dt);
  bool PathStillPasses() const;

  const NavMesh* mesh_ = nullptr;
  int meshVersion_ = 0;
  bool enabled_ = true;
  bool stopped_ = false;
  NavPolyRef poly_ = 0;
  Vec3 position_{0.0f};
  Vec3 lastObjectPosition_{0.0f};
  Vec3 velocity_{0.0f};
  float yaw_ = 0.0f;
  Vec3 destination_{0.0f};
  Vec3 target_{0.0f};  // the destination as found on the mesh
  NavPolyRef targetPoly_ = 0;
  std::vector<NavPolyRef> path_;  // from the polygon the agent stands on to the target's
  NavPathStatus status_ = NavPathStatus::Invalid;
};

}  // namespace kw
