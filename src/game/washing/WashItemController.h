// The bath tool cards' controller: its Buy and Use buttons.
#pragma once

#include "engine/scene/Scene.h"

namespace kw {

class WashItemController : public Component {
 public:
  Ref<SceneObject> BuyBtn;
  Ref<SceneObject> UsebTN;

  static void Describe(Type<WashItemController>& type) {
    type.Field("BuyBtn", &WashItemController::BuyBtn).Field("UsebTN", &WashItemController::UsebTN);
  }
};

}  // namespace kw
