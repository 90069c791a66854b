// Controls a finger can use: the shared press-and-locked look, and the button.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/DragReceiver.h"

namespace kw {

class Graphic;
class UiImage;

class Selectable : public Component {
 public:
  bool interactable = true;
  Ref<UiImage> targetGraphic;  // tinted by the control's state; its own graphic when empty
  Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color pressedColor{0.8f, 0.8f, 0.8f, 1.0f};
  Color disabledColor{0.72f, 0.72f, 0.72f, 0.55f};  // greyed and faded: visibly locked

  // Usable now: interactable, enabled, shown, and no canvas group above it forbids it.
  bool IsInteractable() const;
  bool IsPressed() const { return pressed_; }

  // Told by the event system when it becomes or stops being the selected control.
  virtual void OnSelect() {}
  virtual void OnDeselect() {}

 protected:
  template <class T>
  static void DescribeSelectable(Type<T>& type) {
    type.Field("interactable", &T::interactable)
        .Field("targetGraphic", &T::targetGraphic)
        .Field("normalColor", &T::normalColor)
        .Field("pressedColor", &T::pressedColor)
        .Field("disabledColor", &T::disabledColor);
  }

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnDisable() override;
  void LateUpdate() override;
  Graphic* Target() const;

 private:
  bool pressed_ = false;
};

class Button : public Selectable {
 public:
  // The scene's bindings and the listeners added at run time, kept apart.
  Event onClick;

  static void Describe(Type<Button>& type);
  // What a tap does: runs the click if the button is usable.
  void Press();

 protected:
  void OnPointerClick(PointerEvent& event) override;
};

}  // namespace kw
