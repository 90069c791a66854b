// Registers the game's component types; each game folder adds its Register function here.
#include "engine/scene/TypeRegistry.h"
#include "game/GameTypes.h"

namespace kw {

void RegisterGameTypes(TypeRegistry&) {}

}  // namespace kw
