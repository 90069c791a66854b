// The leash and other ropes: a rope between two objects, and the solver settings it runs with.
#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/Drawable.h"
#include "engine/physics/RopeSimulation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace kw {

// Settings shared by the ropes below it in the scene (or, with none above them, the first one
// found). Changes reach the ropes at their next step.
class RopeSolver final : public Component {
 public:
  float damping = 0.5f;  // share of the rope's speed lost per second, 0..1
  int iterations = 16;   // constraint passes per sub-step
  Vec3 gravity{0.0f, -9.81f, 0.0f};

  static void Describe(Type<RopeSolver>& type);
};

// A rope hung between two objects, simulated after the cameras have moved, and drawn as a tube
// with its first material (texture u around the tube, v along it, one unit per circumference).
class Rope final : public Drawable {
 public:
  Ref<SceneObject> start;  // the ends follow these objects' world positions
  Ref<SceneObject> end;
  float length = 1.5f;       // metres at rest
  int points = 24;           // simulated points, ends included
  float thickness = 0.012f;  // radius of the drawn tube (metres)
  int sides = 6;             // faces around the tube
  Ref<RopeSolver> solver;    // empty: the one above it, or the first in the scene

  static void Describe(Type<Rope>& type);

  const std::vector<Vec3>& Points() const;                    // world space, start to end
  const RopeGeometry& Geometry() const { return geometry_; }  // world space
  const Mesh& TubeMesh() const { return *mesh_; }
  // Lays the rope straight between its ends again (after a jump of either end).
  void ResetShape();
  // One frame of the rope: called by the engine after the camera rigs.
  void Simulate(float dt);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Collect(FrameData& frame) override;
  RopeSolver* FindSolver() const;
  void Rebuild();

  std::unique_ptr<RopeSimulation> simulation_;
  RopeGeometry geometry_;
  std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};

}  // namespace kw
