// The bath's tool menus: one panel of tools shown at a time, and the tab of the step in front.
#include "game/washing/TogglePanels.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace kw {

void TogglePanels::ActivePanel(int id) {
  const int count = static_cast<int>(AssociatePanels.size());
  if (id < 0 || id >= count) return;
  if (lastActive >= 0 && lastActive < count && AssociatePanels[lastActive]) {
    AssociatePanels[lastActive]->SetActive(false);
  }
  lastActive = id;
  if (AssociatePanels[id]) AssociatePanels[id]->SetActive(true);
}

void TogglePanels::setLayer(Ref<Canvas> _canvas) {
  if (_oldCan) _oldCan->sortingOrder = 0;
  if (!_canvas) return;
  _canvas->sortingOrder = 1;
  _oldCan = _canvas;
}

void TogglePanels::Describe(Type<TogglePanels>& type) {
  type.Field("AssociatePanels", &TogglePanels::AssociatePanels)
      .Field("lastActive", &TogglePanels::lastActive)
      .Field("_oldCan", &TogglePanels::_oldCan)
      .Method("ActivePanel", &TogglePanels::ActivePanel)
      .Method("setLayer", &TogglePanels::setLayer);
}

}  // namespace kw
