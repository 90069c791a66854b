// Registers the scene's small helper components with the engine.
#include "engine/scene/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/staging/PanelSwitch.h"
#include "game/staging/WorkshopEcho.h"

namespace kw {

void RegisterStagingTypes(TypeRegistry& registry) {
  registry.Add<PanelSwitch>("PanelSwitch");
  registry.Add<WorkshopEcho>("WorkshopEcho");
}

}  // namespace kw
