// Registers the services' component types with the engine.
#include "engine/scene/TypeRegistry.h"
#include "game/services/AdLoading.h"
#include "game/services/AdMediationManager.h"
#include "game/services/AdsRespnseHandle.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/CrossPromotionNativeAD.h"
#include "game/services/HouseAdCard.h"
#include "game/services/Locating.h"
#include "game/services/ReviewManagerHandle.h"
#include "game/services/Rotation.h"

namespace kw {

// Pairs each service component type with the string the registry knows it by. Each string repeats
// its class name letter for letter, odd spellings such as AdsRespnseHandle included, so renaming a
// class does not by itself change the registered name.
void RegisterServiceTypes(TypeRegistry& registry) {
  registry.Add<AdMediationManager>("AdMediationManager");
  registry.Add<AdsRespnseHandle>("AdsRespnseHandle");
  registry.Add<AdLoading>("AdLoading");
  registry.Add<Rotation>("Rotation");
  registry.Add<HouseAdCard>("HouseAdCard");
  registry.Add<AnalyticsManager>("AnalyticsManager");
  registry.Add<Locating>("Locating");
  registry.Add<ReviewManagerHandle>("ReviewManagerHandle");
  registry.Add<AndroidReviewManager>("AndroidReviewManager");
  registry.Add<Achivement>("Achivement");
  // This type has no behaviour of its own; it is registered so that its name still resolves.
  registry.Add<ATTAcess>("ATTAcess");
  registry.Add<GiveThisOnRv>("GiveThisOnRv");
  registry.Add<CrossPromotionNativeAD>("CrossPromotionNativeAD");
}

}  // namespace kw
