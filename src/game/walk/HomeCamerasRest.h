// Keeps the home's cameras from drawing while the walk camera is shown, so the trail is drawn
// once, by the camera the player looks through.
#pragma once

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/scene/Scene.h"

namespace kw {

class HomeCamerasRest : public Component {
 public:
  static void Describe(Type<HomeCamerasRest>& type);

  std::vector<Ref<Camera>> cameras;  // the home's cameras; each wakes as it was when the walk ends

 private:
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;
  void Rest();

  // The cameras this put to rest. Only these are woken again: a camera the home had turned off
  // itself stays off.
  std::vector<Ref<Camera>> rested_;
};

}  // namespace kw
