// The bath's tool menus: one panel of tools shown at a time.
#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace kw {

class Canvas;

class TogglePanels : public Component {
 public:
  std::vector<Ref<SceneObject>> panels;

  static void Describe(Type<TogglePanels>& type);

  // Shows panel `index` alone.
  void ActivePanel(int index);
  // Brings the menu of `canvas` to the front.
  void setLayer(Ref<Canvas> canvas);
};

}  // namespace kw
