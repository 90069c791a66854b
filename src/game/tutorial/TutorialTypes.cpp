// Registers the tutorial's component types with the engine.
#include "engine/scene/TypeRegistry.h"
#include "game/tutorial/SetChild.h"
#include "game/tutorial/TutorialManager.h"

namespace kw {

void RegisterTutorialTypes(TypeRegistry& registry) {
  registry.Add<TutorialManager>("TutorialManager");
  registry.Add<SetChild>("SetChild");
}

}  // namespace kw
