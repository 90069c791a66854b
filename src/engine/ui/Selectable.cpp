// The press-and-locked look of controls, and buttons.
#include "engine/ui/Selectable.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace kw {

bool Selectable::IsInteractable() const {
  if (!interactable || !IsActiveAndEnabled()) return false;
  // The walk starts at the control's own object and goes up to the root. One enabled group that
  // forbids interaction locks everything below it, and a nearer group cannot lift that.
  for (const SceneObject* o = &Object(); o; o = o->Parent()) {
    if (auto* group = o->Get<CanvasGroup>(); group && group->Enabled() && !group->interactable) {
      return false;
    }
  }
  return true;
}

Graphic* Selectable::Target() const {
  if (UiImage* target = targetGraphic.TryGet()) return target;
  return Get<Graphic>();
}

// Usability is judged when the finger lands, so a press on a locked control does not count even if
// it unlocks before release.
void Selectable::OnPointerDown(PointerEvent&) { pressed_ = IsInteractable(); }

void Selectable::OnPointerUp(PointerEvent&) { pressed_ = false; }

void Selectable::OnDisable() {
  pressed_ = false;
  // Puts the normal tint back, so a control disabled mid-press does not keep its pressed colour.
  if (Graphic* target = Target()) target->SetTint(normalColor);
}

void Selectable::LateUpdate() {
  // The look follows the state every frame, so code that locks a control is seen at once.
  Graphic* target = Target();
  if (!target) return;
  if (!IsInteractable()) {
    target->SetTint(disabledColor);
  } else {
    target->SetTint(pressed_ ? pressedColor : normalColor);
  }
}

void Button::Describe(Type<Button>& type) {
  DescribeSelectable(type);
  type.Field("onClick", &Button::onClick).Method("Press", &Button::Press);
}

void Button::Press() {
  // Press is also exposed by Describe and can be called without a tap, so the lock is checked here
  // rather than in OnPointerClick.
  if (!IsInteractable()) return;
  EventSystem::PlayClickSound();
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEvent&) { Press(); }

}  // namespace kw
