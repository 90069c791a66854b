// The way out of the dog-detail view.
#include "game/staging/DetailViewExit.h"

#include "game/core/GameManager.h"
#include "game/dogs/DogBehaviour.h"

namespace kw {

void DetailViewExit::Leave() {
  if (panel) panel->Hide();
  if (DogBehaviour::dogcamera) DogBehaviour::dogcamera->Hide();
  GameManager* hub = GameManager::Instance();
  if (!hub) return;
  if (hub->mainCamera) hub->mainCamera->Show();
  hub->BackTo_TopDownView();
}

}  // namespace kw
