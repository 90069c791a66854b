// The hub's feeding flow: the food corner opened for the selected dog.
#include "game/core/GameManager.h"
#include "game/core/onclickEvent.h"

namespace kw {

void GameManager::GiveFood() {
  if (foodBowl) foodBowl->OnClickBathBtn();
}

}  // namespace kw
