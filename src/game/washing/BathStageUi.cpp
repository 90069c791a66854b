// The bath's interface and the hand follow the washable dog.
#include "game/washing/BathStageUi.h"

#include "game/core/GameManager.h"

namespace kw {

void BathStageUi::LateUpdate() {
  GameManager* hub = GameManager::Instance();
  const bool bathing = hub && hub->iscleaningArea && hub->CurrentlyIncleaningDog;
  if (hand && hand->ActiveSelf() != bathing) hand->SetActive(bathing);
  if (!stage) return;
  if (stage->ActiveSelf() != bathing) stage->SetActive(bathing);
  // While rubbing, the bar shows how clean the coat is; it is taken away between steps.
  const bool rubbing = bathing && !(hub->popUp && hub->popUp->ActiveSelf());
  if (bar && rubbing && !bar->ActiveSelf()) bar->Show();
}

}  // namespace kw
