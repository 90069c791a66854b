// Where the selected dog stands in an activity corner.
#include "game/staging/FoodSpot.h"

#include "game/core/GameManager.h"

namespace kw {

void FoodSpot::Use() {
  if (GameManager* hub = GameManager::Instance(); hub && spot) hub->FoodPoint = spot;
}

}  // namespace kw
