// A control that tells its listeners when a finger goes down on it and when it lifts again: the
// walk is held with it.
#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Scene.h"

namespace kw {

class HoldControl : public Component {
 public:
  Event onPress;
  Event onRelease;

  static void Describe(Type<HoldControl>& type) {
    type.Field("onPress", &HoldControl::onPress).Field("onRelease", &HoldControl::onRelease);
  }

 private:
  void OnPointerDown(PointerEvent&) override { onPress.Invoke(); }
  void OnPointerUp(PointerEvent&) override { onRelease.Invoke(); }
};

}  // namespace kw
