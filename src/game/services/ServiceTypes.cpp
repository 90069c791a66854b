// Registers the services' component types with the engine.
#include "engine/scene/TypeRegistry.h"
#include "game/services/AdsRespnseHandle.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/Locating.h"

namespace kw {

void RegisterServiceTypes(TypeRegistry& registry) {
  registry.Add<AdsRespnseHandle>("AdsRespnseHandle");
  registry.Add<AnalyticsManager>("AnalyticsManager");
  registry.Add<Locating>("Locating");
}

}  // namespace kw
