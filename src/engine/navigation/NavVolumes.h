// What the navigation mesh is baked from: walkable surfaces, obstacles and gates.
#pragma once

#include "engine/scene/Component.h"

namespace kw {

// The colliders on this object and below it are ground to walk on (boxes and meshes count).
class NavSurface final : public Component {
 public:
  int area = 0;  // 0..14, matched against the agents' area masks

  static void Describe(Type<NavSurface>& type);
};

// A box that the mesh leaves out, with a walker's radius of room around it.
class NavObstacle final : public Component {
 public:
  Vec3 center{0.0f};  // in the object's local space
  Vec3 size{1.0f};    // metres, scaled with the object

  static void Describe(Type<NavObstacle>& type);
};

// A box of ground that can be shut while playing: agents route around it, or stop short of it
// when there is no other way. Its box is taken when the mesh is baked.
class NavGate final : public Component {
 public:
  Vec3 center{0.0f};
  Vec3 size{1.0f, 2.0f, 1.0f};
  bool open = true;
  int area = 0;
  // Shown while the gate is shut and hidden while it is open: the bar or door a player sees.
  Ref<SceneObject> barrier;

  static void Describe(Type<NavGate>& type);

  void Open() { SetOpen(true); }
  void Close() { SetOpen(false); }
  void SetOpen(bool isOpen);

 private:
  void Start() override;

  friend class NavigationSystem;
  int gate_ = -1;    // its number in the baked mesh
  int bakedIn_ = 0;  // the mesh version it was baked into
};

}  // namespace kw
