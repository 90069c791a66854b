// Registers the bath's component types with the engine.
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Toggle.h"
#include "game/washing/TogglePanels.h"
#include "game/washing/WashItemController.h"

namespace kw {

void RegisterWashingTypes(TypeRegistry& registry) {
  registry.Add<TogglePanels>("TogglePanels");
  registry.Add<WashItemController>("WashItemController");
}

}  // namespace kw
