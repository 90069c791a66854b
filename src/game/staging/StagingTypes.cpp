// Registers the scene's small helper components with the engine.
#include "engine/scene/TypeRegistry.h"

namespace kw {

void RegisterStagingTypes(TypeRegistry&) {}

}  // namespace kw
