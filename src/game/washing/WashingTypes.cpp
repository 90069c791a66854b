// Registers the bath's component types with the engine.
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Toggle.h"
#include "game/washing/BathGlow.h"
#include "game/washing/BathStageUi.h"
#include "game/washing/BodyState.h"
#include "game/washing/BrushSize.h"
#include "game/washing/CleaningProcess.h"
#include "game/washing/CoatTouchFollower.h"
#include "game/washing/MaskCamera.h"
#include "game/washing/ObjectMovementCheck.h"
#include "game/washing/ScreenBoundController.h"
#include "game/washing/TogglePanels.h"
#include "game/washing/WashItemController.h"
#include "game/washing/WashableCoat.h"
#include "game/washing/WashingHandController.h"

namespace kw {

// Each class is paired with a string that now equals its class name; renaming a class does not
// change the string, so the two must be kept in step by hand. OutlineAnimation and
// GlowingMaterial_Setting come from headers that do not bear their names. Data_Saver and
// WashObject have a Describe as well, but they are plain structs used inside components and have
// no entry here.
void RegisterWashingTypes(TypeRegistry& registry) {
  registry.Add<TogglePanels>("TogglePanels");
  registry.Add<WashItemController>("WashItemController");
  registry.Add<cleaningItemPorperties>("cleaningItemPorperties");
  registry.Add<MaskCamera>("MaskCamera");
  registry.Add<CleaningProcess>("CleaningProcess");
  registry.Add<BrushSize>("BrushSize");
  registry.Add<WashingHandController>("WashingHandController");
  registry.Add<WashableCoat>("WashableCoat");
  registry.Add<OutlineAnimation>("OutlineAnimation");
  registry.Add<BathStageUi>("BathStageUi");
  registry.Add<GlowingMaterial_Setting>("GlowingMaterial_Setting");
  registry.Add<ObjectMovementCheck>("ObjectMovementCheck");
  registry.Add<ScreenBoundController>("ScreenBoundController");
  registry.Add<CoatTouchFollower>("CoatTouchFollower");
}

}  // namespace kw
