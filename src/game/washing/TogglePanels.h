// The bath's tool menus: one panel of tools shown at a time, and the tab of the step in front.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace kw {

class Canvas;

class TogglePanels : public Component {
 public:
  std::vector<Ref<SceneObject>> AssociatePanels;  // one tool panel per step, in step order
  int lastActive = 0;                             // the panel shown now
  Ref<Canvas> _oldCan;                            // the tab raised last

  static void Describe(Type<TogglePanels>& type);

  // Hides the panel shown now and shows panel `id`; an id with no panel changes nothing.
  void ActivePanel(int id);
  // Puts the tab raised before back in line and raises `_canvas` above the others.
  void setLayer(Ref<Canvas> _canvas);
};

}  // namespace kw
