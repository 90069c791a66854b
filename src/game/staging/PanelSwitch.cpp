// Panel switches.
#include "game/staging/PanelSwitch.h"

#include "engine/ui/UiAnimation.h"

namespace kw {

// Lets scene buttons show and close one panel through the bound Open and Close methods.
void PanelSwitch::Describe(Type<PanelSwitch>& type) {
  type.Field("panel", &PanelSwitch::panel)
      .Method("Open", &PanelSwitch::Open)
      .Method("Close", &PanelSwitch::Close);
}

void PanelSwitch::Open() {
  if (SceneObject* shown = panel.TryGet()) shown->Show();  // its entrance plays as it shows
}

void PanelSwitch::Close() {
  SceneObject* shown = panel.TryGet();
  // A missing or already hidden panel is left alone, so a repeated Close starts no second exit.
  if (!shown || !shown->Shown()) return;
  if (auto* animation = shown->Get<UiAnimation>(); animation && !animation->outro.empty()) {
    animation->PlayOutro();
  } else {
    shown->Hide();
  }
}

}  // namespace kw
