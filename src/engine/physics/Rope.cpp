// The rope components: ends read from their objects, one simulation per rope, the tube rebuilt.
#include "engine/physics/Rope.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Scene.h"

namespace kw {

// Keeps one simulation per rope and turns its points into a drawable mesh. Enabling lays the rope
// straight and registers it with the physics system; each Simulate then refreshes the solver
// settings, pins the ends, steps and rebuilds the tube, which Collect offers to the frame.
// Simulation, geometry and mesh are all in world space.
void RopeSolver::Describe(Type<RopeSolver>& type) {
  type.Field("damping", &RopeSolver::damping)
      .Field("iterations", &RopeSolver::iterations)
      .Field("gravity", &RopeSolver::gravity);
}

void Rope::Describe(Type<Rope>& type) {
  type.Base<Drawable>()
      .Field("start", &Rope::start)
      .Field("end", &Rope::end)
      .Field("length", &Rope::length)
      .Field("points", &Rope::points)
      .Field("thickness", &Rope::thickness)
      .Field("sides", &Rope::sides)
      .Field("solver", &Rope::solver)
      .Method("ResetShape", &Rope::ResetShape);
}

// Before the first ResetShape there is no simulation, so a shared empty list stands in and the
// returned reference stays valid.
const std::vector<Vec3>& Rope::Points() const {
  static const std::vector<Vec3> kNone;
  return simulation_ ? simulation_->Points() : kNone;
}

// The explicit reference wins, then a solver found through the parents, then the first in the
// scene. May return null, in which case callers leave the simulation's settings as they are.
RopeSolver* Rope::FindSolver() const {
  if (RopeSolver* s = solver.TryGet()) return s;
  if (RopeSolver* s = Object().GetInParent<RopeSolver>()) return s;
  return Scene::Current().FindFirst<RopeSolver>();
}

void Rope::ResetShape() {
  RopeSettings settings;
  settings.points = points;
  settings.length = length;
  if (RopeSolver* s = FindSolver()) {
    settings.damping = s->damping;
    settings.iterations = s->iterations;
    settings.gravity = s->gravity;
  }
  simulation_ = std::make_unique<RopeSimulation>(settings);
  Vec3 a = start ? start->transform.Position() : Object().transform.Position();
  // Without an end object the rope hangs straight down by its full length.
  Vec3 b = end ? end->transform.Position() : a + Vec3(0.0f, -length, 0.0f);
  simulation_->Reset(a, b);
  Rebuild();
}

void Rope::Rebuild() {
  BuildRopeTube(simulation_->Points(), thickness, sides, geometry_);
  Mesh& m = *mesh_;
  m.name = Object().name + " rope";
  m.positions = geometry_.positions;
  m.normals = geometry_.normals;
  m.uv0 = geometry_.uvs;
  m.indices = geometry_.indices;
  m.submeshes = {SubMesh{0, static_cast<uint32_t>(m.indices.size()), 0}};
  m.RecalculateBounds();
  m.MarkChanged();
}

void Rope::Collect(FrameData& frame) {
  const Material* material = SharedMaterial(0);
  // Without a material or any triangles there is nothing to draw.
  if (!material || mesh_->indices.empty()) return;
  DrawItem item;
  item.mesh = mesh_.get();
  item.material = material;
  item.layer = Object().layer;
  item.castShadows = castShadows;
  item.receiveShadows = receiveShadows;
  frame.items.push_back(item);
}

void Rope::Simulate(float dt) {
  // The simulation raises its point count to at least 2, so the wish is raised the same way before
  // comparing. With points at 1, a plain comparison would differ each frame and reset the rope
  // every time.
  if (!simulation_ || simulation_->Settings().points != std::max(points, 2)) ResetShape();
  if (RopeSolver* s = FindSolver()) {
    simulation_->SetDamping(s->damping);
    simulation_->SetIterations(s->iterations);
    simulation_->SetGravity(s->gravity);
  }
  if (simulation_->Settings().length != length) simulation_->SetLength(length);
  Vec3 a = start ? start->transform.Position() : Object().transform.Position();
  // Without an end object the last point is handed back as its own target, so it stays pinned
  // where it already is.
  Vec3 b = end ? end->transform.Position() : simulation_->Points().back();
  simulation_->SetEnds(a, b);
  simulation_->Step(dt);
  Rebuild();
}

void Rope::OnEnable() {
  Drawable::OnEnable();
  // Builds the simulation before registering, so the rope has a shape by the time the system knows
  // of it.
  ResetShape();
  PhysicsSystem::Current().Enabled(*this);
}

void Rope::OnDisable() {
  Drawable::OnDisable();
  PhysicsSystem::Current().Disabled(*this);
}

}  // namespace kw
