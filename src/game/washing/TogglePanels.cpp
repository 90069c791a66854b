// The bath's tool menus: one panel of tools shown at a time.
#include "game/washing/TogglePanels.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"

namespace kw {

void TogglePanels::ActivePanel(int index) {
  for (int i = 0; i < static_cast<int>(panels.size()); ++i) {
    if (panels[i]) panels[i]->SetActive(i == index);
  }
}

void TogglePanels::setLayer(Ref<Canvas>) {}

void TogglePanels::Describe(Type<TogglePanels>& type) {
  type.Field("panels", &TogglePanels::panels);
  type.Method("ActivePanel", &TogglePanels::ActivePanel);
}

}  // namespace kw
