// Registers the walk's component types with the engine.
#include "engine/scene/TypeRegistry.h"
#include "game/walk/HoldControl.h"
#include "game/walk/PositionBehaviour.h"
#include "game/walk/rescueBehaviour.h"
#include "game/walk/walkBehaviour.h"
#include "game/walk/walkManager.h"

namespace kw {

void RegisterWalkTypes(TypeRegistry& registry) {
  registry.Add<walkManager>("walkManager");
  registry.Add<HoldControl>("HoldControl");
  registry.Add<walkBehaviour>("walkBehaviour");
  registry.Add<WalkDetail>("WalkDetail");
  registry.Add<rescueBehaviour>("rescueBehaviour");
  registry.Add<RescuedDogUiProperties>("RescuedDogUiProperties");
  registry.Add<PositionBehaviour>("PositionBehaviour");
}

}  // namespace kw
