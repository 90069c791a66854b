// Registers the wardrobe's component types with the engine.
#include "engine/scene/TypeRegistry.h"
#include "game/wardrobe/itemDetail.h"

namespace kw {

void RegisterWardrobeTypes(TypeRegistry& registry) { registry.Add<itemDetail>("itemDetail"); }

}  // namespace kw
