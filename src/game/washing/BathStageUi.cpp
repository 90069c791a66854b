// The bath's interface follows the washable dog.
#include "game/washing/BathStageUi.h"

#include "game/core/GameManager.h"

namespace kw {

void BathStageUi::LateUpdate() {
  if (!stage) return;
  GameManager* hub = GameManager::Instance();
  const bool bathing = hub && hub->iscleaningArea && hub->CurrentlyIncleaningDog;
  if (stage->ActiveSelf() != bathing) stage->SetActive(bathing);
  // While rubbing, the bar shows how clean the coat is; it is taken away between steps.
  const bool rubbing = bathing && !(hub->popUp && hub->popUp->ActiveSelf());
  if (bar && rubbing && !bar->ActiveSelf()) bar->Show();
}

}  // namespace kw
