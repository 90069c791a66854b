// The walk's manager: this walk's stray, whether it was rescued, and the walk's objects.
#pragma once

#include "game/core/Singleton.h"

namespace kw {

class DogBehaviour;

class walkManager : public Singleton<walkManager> {
 public:
  Ref<DogBehaviour> dogToRes;  // this walk's stray
  bool isRescued = false;
  bool walking = false;
  Ref<SceneObject> Walk;     // the walk's own object, shown at the walk start
  Ref<SceneObject> PlayCam;  // the camera of the mini-games

  static void Describe(Type<walkManager>& type);

  // Puts the walk's interface back under its canvas after a return home.
  void CanvasSetParent();
};

}  // namespace kw
