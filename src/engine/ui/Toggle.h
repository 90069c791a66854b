// On-off switches, groups of them where one is on at a time, and sliders.
#pragma once

#include <string>

#include "engine/ui/Selectable.h"

namespace kw {

class RectTransform;
class ToggleGroup;

class Toggle : public Selectable {
 public:
  bool isOn = false;
  Ref<UiImage> graphic;  // the tick: shown exactly while on
  Ref<ToggleGroup> group;
  EventOf<bool> onValueChanged;

  static void Describe(Type<Toggle>& type);
  // Switches it, telling the listeners when it changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

 protected:
  void OnEnable() override;
  void LateUpdate() override;
  void OnPointerClick(PointerEvent& event) override;

 private:
  void Show();
};

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  static void Describe(Type<ToggleGroup>& type);
  // A toggle of this group was switched on: the others go off.
  void TurnedOn(Toggle& toggle);
  bool AnyOn() const;
};

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public DragReceiver {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  float value = 0.0f;  // drawn clamped to the range; set it with SetValue to tell listeners
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<RectTransform> fillRect;    // stretched from the start to the value
  Ref<RectTransform> handleRect;  // sits at the value
  EventOf<float> onValueChanged;

  static void Describe(Type<Slider>& type);
  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);
  float NormalizedValue() const;
  void SetNormalizedValue(float share);

 protected:
  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void LateUpdate() override;

 private:
  float Clean(float raw) const;
  void FollowFinger(Vec2 screen);
  void Show();
};

}  // namespace kw
