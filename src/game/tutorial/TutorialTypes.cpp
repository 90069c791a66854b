// Registers the tutorial's component types with the engine.
#include "engine/scene/TypeRegistry.h"
#include "game/tutorial/CallManager.h"
#include "game/tutorial/SetChild.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialPin.h"

namespace kw {

// Adds each of the tutorial's components to the given registry under a string spelled like its
// class, so a renamed class needs its string looked at too wherever that name is used for lookup.
void RegisterTutorialTypes(TypeRegistry& registry) {
  registry.Add<TutorialManager>("TutorialManager");
  registry.Add<SetChild>("SetChild");
  registry.Add<checkIsParentEnable>("checkIsParentEnable");
  registry.Add<offInTutorial>("offInTutorial");
  registry.Add<CallManager>("CallManager");
  registry.Add<SwipeDetector>("SwipeDetector");
  registry.Add<TutorialPin>("TutorialPin");
  registry.Add<SwitchOnShow>("SwitchOnShow");
}

}  // namespace kw
