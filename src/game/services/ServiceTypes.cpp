// Registers the services' component types with the engine.
#include "engine/scene/TypeRegistry.h"
#include "game/services/AdsRespnseHandle.h"
#include "game/services/AnalyticsManager.h"

namespace kw {

void RegisterServiceTypes(TypeRegistry& registry) {
  registry.Add<AdsRespnseHandle>("AdsRespnseHandle");
  registry.Add<AnalyticsManager>("AnalyticsManager");
}

}  // namespace kw
