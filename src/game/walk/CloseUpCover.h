// Rests the walk camera while a close-up that fills the whole screen is shown, so the trail is
// not drawn twice, once under the other.
#pragma once

#include "engine/scene/Scene.h"

namespace kw {

class CloseUpCover : public Component {
 public:
  static void Describe(Type<CloseUpCover>&) {}

 private:
  void OnEnable() override;
  void OnDisable() override;
  void SetWalkCamera(bool on);
};

}  // namespace kw
