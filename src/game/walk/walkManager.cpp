// The walk's manager: this walk's stray, whether it was rescued, and the walk's objects.
#include "game/walk/walkManager.h"

#include "engine/ui/Canvas.h"
#include "game/dogs/DogBehaviour.h"

namespace kw {

void walkManager::CanvasSetParent() {}

void walkManager::Describe(Type<walkManager>& type) {
  type.Order(-9999);
  type.Field("dogToRes", &walkManager::dogToRes);
  type.Field("isRescued", &walkManager::isRescued);
  type.Field("walking", &walkManager::walking);
  type.Field("Walk", &walkManager::Walk);
  type.Field("PlayCam", &walkManager::PlayCam);
  type.Method("CanvasSetParent", &walkManager::CanvasSetParent);
}

}  // namespace kw
