// Registers the game's component types; each game folder adds its Register function here.
#include "engine/scene/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/staging/StagingTypes.h"

namespace kw {

void RegisterGameTypes(TypeRegistry& registry) { RegisterStagingTypes(registry); }

}  // namespace kw
