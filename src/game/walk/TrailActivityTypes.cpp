// Registers the component types of the trail's activities and of fetch with the engine.
#include "engine/scene/TypeRegistry.h"
#include "game/dogs/DrawCurve.h"
#include "game/walk/BranchGoal.h"
#include "game/walk/JumpForward.h"
#include "game/walk/MIniGame2.h"
#include "game/walk/PickUp.h"
#include "game/walk/TrailZones.h"
#include "game/walk/WalkItems.h"

namespace kw {

// Ties twelve component types to their names, one Add call each, and keeps no state of its own.
// Each string repeats its class name letter for letter, odd capitals as in MIniGame2 included; the
// compiler does not compare the two, so renaming a class leaves its string unchanged.
void RegisterTrailActivityTypes(TypeRegistry& registry) {
  registry.Add<PickUp>("PickUp");
  registry.Add<DogScaleUp>("DogScaleUp");
  registry.Add<WalkUiManager>("WalkUiManager");
  registry.Add<WalkItemManager>("WalkItemManager");
  registry.Add<WalkTrailSaveData>("WalkTrailSaveData");
  registry.Add<TurnManager>("TurnManager");
  registry.Add<DeadEnd>("DeadEnd");
  registry.Add<BranchGoal>("BranchGoal");
  registry.Add<Crawl>("Crawl");
  registry.Add<JumpForward>("JumpForward");
  registry.Add<MIniGame2>("MIniGame2");
  registry.Add<DrawCurve>("DrawCurve");
}

}  // namespace kw
