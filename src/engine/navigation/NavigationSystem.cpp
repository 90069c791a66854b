// Collects the scene's walkable triangles and volumes into a bake, and walks the agents.
#include "engine/navigation/NavigationSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavVolumes.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"

namespace kw {

namespace {

// Feeds the colliders under walkable surfaces, as triangles, and the obstacles and gates, as
// volumes, to the mesh bake, then walks the agents on the result. Baking is lazy: setting dirty_
// only marks the mesh as stale, and the next call to Mesh() rebuilds it, so a path or position
// query may pay for a whole bake. Gates are tied to the mesh by their number and the mesh version,
// which lets one be opened or shut without baking again. The pointer below is the instance that
// Current() hands out.
NavigationSystem* gNavigation = nullptr;

// Recast takes a triangle (a, b, c) as facing up when (b - a) x (c - a) points up.
Vec3 Facing(const Vec3& a, const Vec3& b, const Vec3& c) { return glm::cross(b - a, c - a); }

// Corners are not shared between triangles, so areas keeps one entry for every three indices. With
// 6 vertices already in, the new indices are 6, 7 and 8.
void AddTriangle(NavBakeInput& in, uint8_t area, Vec3 a, Vec3 b, Vec3 c) {
  uint32_t base = static_cast<uint32_t>(in.vertices.size());
  in.vertices.insert(in.vertices.end(), {a, b, c});
  in.indices.insert(in.indices.end(), {base, base + 1, base + 2});
  in.areas.push_back(area);
}

void AddBox(NavBakeInput& in, uint8_t area, const Transform& t, const BoxCollider& box) {
  Mat4 world = t.WorldMatrix();
  Vec3 half = box.size * 0.5f;
  auto corner = [&](float x, float y, float z) {
    return Vec3(world * Vec4(box.center + half * Vec3(x, y, z), 1.0f));
  };
  // Each face by its outward axis; its triangles are wound to face that way.
  const Vec3 axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vec3& n : axes) {
    // u must not be parallel to n, or the cross product would vanish. For n = (0, 1, 0), u is (1,
    // 0, 0) and v becomes (0, 0, -1).
    Vec3 u = std::abs(n.y) > 0.5f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    Vec3 v = glm::cross(n, u);
    Vec3 q[4];
    const float su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
    for (int i = 0; i < 4; ++i) {
      Vec3 p = n + u * su[i] + v * sv[i];
      q[i] = corner(p.x, p.y, p.z);
    }
    // With w = 0 the translation stays out of the direction. The corners are laid so that u x v =
    // n, so the test below fails only when the object's scale mirrors the box, and then two
    // corners of each triangle are swapped.
    Vec3 outward = Vec3(world * Vec4(n, 0.0f));
    bool keep = glm::dot(Facing(q[0], q[1], q[2]), outward) >= 0.0f;
    if (keep) {
      AddTriangle(in, area, q[0], q[1], q[2]);
      AddTriangle(in, area, q[0], q[2], q[3]);
    } else {
      AddTriangle(in, area, q[0], q[2], q[1]);
      AddTriangle(in, area, q[0], q[3], q[2]);
    }
  }
}

// Meshes come wound either way depending on where they were made; a ground that faces mostly
// down, or a closed mesh that is inside out, is turned over whole.
void AddMesh(NavBakeInput& in, uint8_t area, const Transform& t, const CollisionMesh& mesh) {
  Mat4 world = t.WorldMatrix();
  std::vector<Vec3> p(mesh.positions.size());
  for (size_t i = 0; i < p.size(); ++i) p[i] = Vec3(world * Vec4(mesh.positions[i], 1.0f));
  float up = 0.0f, total = 0.0f, volume = 0.0f;
  // Rounded down to whole triangles: 8 indices give 6, and the last two are ignored.
  size_t n = mesh.indices.size() / 3 * 3;
  for (size_t i = 0; i < n; i += 3) {
    // A single index out of range drops the whole mesh. Nothing has been added yet at this point,
    // and the second loop relies on this check to read p without its own.
    if (std::max({mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]}) >= p.size()) return;
    const Vec3 &a = p[mesh.indices[i]], &b = p[mesh.indices[i + 1]], &c = p[mesh.indices[i + 2]];
    Vec3 f = Facing(a, b, c);
    // Each facing vector is twice its triangle's area long, so large triangles weigh more than
    // small ones. The last sum is six times the signed volume, positive when a closed mesh faces
    // outward.
    up += f.y;
    total += glm::length(f);
    volume += glm::dot(a, glm::cross(b, c));
  }
  // Open ground has an upward sum close to the total in size, so its sign decides; on a closed
  // mesh the faces cancel out and the volume decides. A flat 10 by 10 metre ground wound downward
  // gives up = -200 and total = 200, so it is flipped.
  bool flip = std::abs(up) > 0.25f * total ? up < 0.0f : volume < 0.0f;
  for (size_t i = 0; i < n; i += 3) {
    const Vec3 &a = p[mesh.indices[i]], &b = p[mesh.indices[i + 1]], &c = p[mesh.indices[i + 2]];
    if (flip)
      AddTriangle(in, area, a, c, b);
    else
      AddTriangle(in, area, a, b, c);
  }
}

NavVolume VolumeOf(const Transform& t, Vec3 center, Vec3 size, NavVolumeKind kind) {
  NavVolume v;
  v.kind = kind;
  v.center = t.TransformPoint(center);
  // A mirrored scale would give negative extents, hence the abs: size 2 at scale -3 gives a half
  // extent of 3. Of the rotation, only the y angle is carried over.
  v.halfExtents = glm::abs(size * 0.5f * t.LossyScale());
  v.yaw = t.EulerAngles().y;
  return v;
}

}  // namespace

NavigationSystem::NavigationSystem() { gNavigation = this; }

NavigationSystem::~NavigationSystem() {
  // Cleared only while it still points here, so destroying an older system does not unhook a newer
  // one.
  if (gNavigation == this) gNavigation = nullptr;
}

NavigationSystem& NavigationSystem::Current() {
  if (!gNavigation) throw std::logic_error("no navigation is running");
  return *gNavigation;
}

NavMesh& NavigationSystem::Mesh() {
  if (dirty_) Bake();
  return mesh_;
}

void NavigationSystem::Bake() {
  // Cleared before the work, so a bake that fails is not tried again on every query, but only once
  // Rebake or a scene unload sets the flag again.
  dirty_ = false;
  Scene& scene = Scene::Current();
  NavBakeInput in;
  for (NavSurface* surface : scene.FindAll<NavSurface>(true)) {
    // Clamped before the cast, as an area of 300 would otherwise wrap to 44.
    uint8_t area = static_cast<uint8_t>(std::clamp(surface->area, 0, kNavAreaCount - 1));
    for (Collider* c : surface->Object().GetAllInChildren<Collider>(true)) {
      const Transform& t = c->Object().transform;
      if (auto* box = dynamic_cast<BoxCollider*>(c)) AddBox(in, area, t, *box);
      if (auto* mesh = dynamic_cast<MeshCollider*>(c))
        if (auto triangles = mesh->Triangles()) AddMesh(in, area, t, *triangles);
    }
  }
  for (NavObstacle* o : scene.FindAll<NavObstacle>(true))
    in.volumes.push_back(
        VolumeOf(o->Object().transform, o->center, o->size, NavVolumeKind::Obstacle));
  std::vector<NavGate*> gates = scene.FindAll<NavGate>(true);
  for (NavGate* g : gates) {
    NavVolume v = VolumeOf(g->Object().transform, g->center, g->size, NavVolumeKind::Gate);
    v.area = g->area;
    v.open = g->open;
    in.volumes.push_back(v);
  }
  // Emptied before the bake, so that after a failure Agents() does not compare old gates with the
  // mesh.
  gates_.clear();
  if (!mesh_.Bake(in, settings)) return;
  // Gate i takes number i, which holds because the gates were pushed into the volumes in this same
  // order. The version stored with it shows later whether the number is still current.
  for (size_t i = 0; i < gates.size() && static_cast<int>(i) < mesh_.GateCount(); ++i) {
    gates[i]->gate_ = static_cast<int>(i);
    gates[i]->bakedIn_ = mesh_.Version();
    gates_.emplace_back(gates[i]);
  }
}

NavPath NavigationSystem::CalculatePath(Vec3 from, Vec3 to, uint32_t areaMask) {
  return Mesh().CalculatePath(from, to, areaMask);
}

std::optional<NavPoint> NavigationSystem::SamplePosition(Vec3 point, float maxDistance,
                                                         uint32_t areaMask) {
  return Mesh().SamplePosition(point, maxDistance, areaMask);
}

void NavigationSystem::GateChanged(NavGate& gate) {
  // A gate that was never baked has number -1, and one from an earlier bake has another version;
  // its number could now belong to a different gate. Skipping them loses nothing, as the next bake
  // reads open from the component.
  if (gate.gate_ >= 0 && gate.bakedIn_ == mesh_.Version()) mesh_.SetGateOpen(gate.gate_, gate.open);
}

void NavigationSystem::Enabled(NavAgent& agent) {
  // Enabling twice must not list an agent twice, or it would walk two steps a frame.
  if (std::none_of(agents_.begin(), agents_.end(),
                   [&agent](const Ref<NavAgent>& r) { return r.TryGet() == &agent; }))
    agents_.emplace_back(&agent);
}

void NavigationSystem::Disabled(NavAgent& agent) {
  std::erase_if(agents_, [&agent](const Ref<NavAgent>& r) { return !r || r.TryGet() == &agent; });
}

void NavigationSystem::Agents(float dt) {
  // A gate's field may have been set by hand rather than through SetOpen.
  for (Ref<NavGate>& g : gates_)
    if (NavGate* gate = g.TryGet(); gate && gate->open != mesh_.IsGateOpen(gate->gate_))
      gate->SetOpen(gate->open);
  if (agents_.empty()) return;
  // Bakes now if the mesh is stale. It comes after the empty check, so a scene without agents does
  // not bake here.
  Mesh();
  // A copy is walked because an agent's step may enable or disable agents, which changes agents_
  // and would break the loop over it. Those gone or switched off meanwhile are skipped below.
  std::vector<Ref<NavAgent>> agents = agents_;
  for (Ref<NavAgent>& r : agents)
    if (NavAgent* a = r.TryGet(); a && a->IsActiveAndEnabled()) a->Walk(dt);
}

void RegisterNavigationTypes(TypeRegistry& registry) {
  registry.Add<NavAgent>("NavAgent");
  registry.Add<NavSurface>("NavSurface");
  registry.Add<NavObstacle>("NavObstacle");
  registry.Add<NavGate>("NavGate");
}

}  // namespace kw
