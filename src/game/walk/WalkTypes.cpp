// Registers the walk's component types with the engine.
#include "engine/scene/TypeRegistry.h"
#include "game/walk/rescueBehaviour.h"
#include "game/walk/walkManager.h"

namespace kw {

void RegisterWalkTypes(TypeRegistry& registry) {
  registry.Add<walkManager>("walkManager");
  registry.Add<rescueBehaviour>("rescueBehaviour");
}

}  // namespace kw
