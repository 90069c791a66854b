// The scene's navigation: bakes the mesh when a scene needs it and walks the agents each frame.
#pragma once

#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Ref.h"

namespace kw {

class NavAgent;
class NavGate;

class NavigationSystem final : public EngineSystem {
 public:
  NavigationSystem();
  ~NavigationSystem() override;

  static NavigationSystem& Current();

  // The mesh of the loaded scene, baked from its surfaces, obstacles and gates the first time
  // it is asked for after a load (or after Rebake).
  NavMesh& Mesh();
  void Rebake() { dirty_ = true; }
  NavBakeSettings settings;

  NavPath CalculatePath(Vec3 from, Vec3 to, uint32_t areaMask = kAllNavAreas);
  std::optional<NavPoint> SamplePosition(Vec3 point, float maxDistance,
                                         uint32_t areaMask = kAllNavAreas);

  void Agents(float dt) override;
  void SceneUnloading() override { dirty_ = true; }

  void Enabled(NavAgent& agent);
  void Disabled(NavAgent& agent);
  void GateChanged(NavGate& gate);

 private:
  void Bake();

  NavMesh mesh_;
  bool dirty_ = true;
  std::vector<Ref<NavAgent>> agents_;
  std::vector<Ref<NavGate>> gates_;  // in the order the mesh numbers them
};

// Registers the component types of the navigation folder.
void RegisterNavigationTypes(TypeRegistry& registry);

}  // namespace kw
