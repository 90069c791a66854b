// Registration of the staging helpers.
#include "game/staging/StagingTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/staging/DetailViewExit.h"
#include "game/staging/FoodSpot.h"
#include "game/staging/HideModelNodes.h"
#include "game/staging/HideWhileShown.h"
#include "game/staging/NavGateWhileShown.h"
#include "game/staging/PanelSwitch.h"
#include "game/staging/PathPreview.h"
#include "game/staging/PettingCursor.h"
#include "game/staging/ScreenTag.h"
#include "game/staging/WaterSurface.h"
#include "game/staging/WorkshopEcho.h"

namespace kw {

// Enters the scene's small helper components in the type registry, each under its own class name.
// Add is a template that needs the full types, which is why their headers are included here, while
// StagingTypes.h only forward-declares the registry and spares its callers those headers. A new
// helper needs both its include and its line here.
void RegisterStagingTypes(TypeRegistry& registry) {
  registry.Add<DetailViewExit>("DetailViewExit");
  registry.Add<FoodSpot>("FoodSpot");
  registry.Add<HideModelNodes>("HideModelNodes");
  registry.Add<HideWhileShown>("HideWhileShown");
  registry.Add<NavGateWhileShown>("NavGateWhileShown");
  registry.Add<PanelSwitch>("PanelSwitch");
  registry.Add<PathPreview>("PathPreview");
  registry.Add<PettingCursor>("PettingCursor");
  registry.Add<ScreenTag>("ScreenTag");
  registry.Add<WaterSurface>("WaterSurface");
  registry.Add<WorkshopEcho>("WorkshopEcho");
}

}  // namespace kw
