// Rests the walk camera while a close-up that fills the whole screen is shown, so the trail is
// not drawn twice, once under the other.
#include "game/walk/CloseUpCover.h"

#include "engine/camera/Camera.h"
#include "game/walk/walkManager.h"

namespace kw {

void CloseUpCover::OnEnable() { SetWalkCamera(false); }

void CloseUpCover::OnDisable() { SetWalkCamera(true); }

void CloseUpCover::SetWalkCamera(bool on) {
  walkManager* walk = walkManager::Instance();
  if (walk && walk->WalkCamera) walk->WalkCamera->SetEnabled(on);
}

}  // namespace kw
