// Opens and closes a panel from buttons in the scene, playing its entrance and exit when it has
// them.
#pragma once

#include "engine/scene/Component.h"

namespace kw {

class PanelSwitch : public Component {
 public:
  Ref<SceneObject> panel;

  static void Describe(Type<PanelSwitch>& type);

  void Open();
  void Close();
};

}  // namespace kw
