// Toggles, toggle groups and sliders.
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace kw {

// Holds the state of switches and sliders and mirrors it into other elements: a toggle enables its
// tick image, a slider moves the anchors of its fill and handle. Input goes through SetIsOn or
// SetValue, which compare with the present state, store the new one, redraw and then invoke the
// listeners. LateUpdate redraws as well, so fields written directly still reach the screen, though
// without an event.
void Toggle::Describe(Type<Toggle>& type) {
  DescribeSelectable(type);
  type.Field("isOn", &Toggle::isOn)
      .Field("graphic", &Toggle::graphic)
      .Field("group", &Toggle::group)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn = on;
  if (on) {
    // The group is told after isOn is stored, so AnyOn is already true while the others go off.
    // They go off through SetIsOn, so their listeners do hear of it even when this toggle's do
    // not.
    if (ToggleGroup* g = group.TryGet()) g->TurnedOn(*this);
  }
  Show();
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(isOn);
}

void Toggle::OnEnable() { Show(); }

void Toggle::LateUpdate() {
  Selectable::LateUpdate();
  Show();  // `isOn` may have been written directly
}

void Toggle::Show() {
  if (UiImage* tick = graphic.TryGet()) tick->SetEnabled(isOn);
}

void Toggle::OnPointerClick(PointerEvent&) {
  if (!IsInteractable()) return;
  ToggleGroup* g = group.TryGet();
  if (isOn && g && !g->allowSwitchOff) return;  // one of a group always stays on
  EventSystem::PlayClickSound();
  SetIsOn(!isOn);
}

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
  type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

// Passing false never leads back here, because SetIsOnWithoutNotify calls the group just for a
// toggle going on; that ends the recursion.
void ToggleGroup::TurnedOn(Toggle& toggle) {
  for (Toggle* other : Scene::Current().FindAll<Toggle>()) {
    if (other != &toggle && other->group.TryGet() == this && other->isOn) other->SetIsOn(false);
  }
}

bool ToggleGroup::AnyOn() const {
  for (Toggle* toggle : Scene::Current().FindAll<Toggle>()) {
    if (toggle->group.TryGet() == this && toggle->isOn) return true;
  }
  return false;
}

void Slider::Describe(Type<Slider>& type) {
  DescribeSelectable(type);
  type.Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("value", &Slider::value)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("direction", &Slider::direction)
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Method("SetValue", &Slider::SetValue);
}

// The ends may be given in either order. NaN and both infinities become the lower end, since clamp
// would let NaN through.
float Slider::Clean(float raw) const {
  const float low = std::min(minValue, maxValue);
  const float high = std::max(minValue, maxValue);
  float clean = std::clamp(std::isfinite(raw) ? raw : low, low, high);
  if (wholeNumbers) clean = std::round(clean);
  return clean;
}

void Slider::SetValueWithoutNotify(float newValue) {
  value = Clean(newValue);
  Show();
}

void Slider::SetValue(float newValue) {
  const float clean = Clean(newValue);
  // Compares the cleaned value, so a drag from 3 to 3.2 on a whole-number slider tells nobody.
  if (clean == value) return;
  SetValueWithoutNotify(clean);
  onValueChanged.Invoke(value);
}

// Equal ends would divide by zero, so they give 0. Ends in falling order work too: from 10 to 0, a
// value of 2.5 gives -7.5 / -10 = 0.75.
float Slider::NormalizedValue() const {
  if (maxValue == minValue) return 0.0f;
  return std::clamp((Clean(value) - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float share) {
  SetValue(minValue + (maxValue - minValue) * std::clamp(share, 0.0f, 1.0f));
}

void Slider::FollowFinger(Vec2 screen) {
  // The handle's parent is the track it slides along; without a handle, the fill's parent or
  // the slider itself.
  RectTransform* track = Get<RectTransform>();
  if (RectTransform* handle = handleRect.TryGet())
    track = handle->ParentRect();
  else if (RectTransform* fill = fillRect.TryGet())
    track = fill->ParentRect();
  if (!track) return;
  const Box rect = track->LocalRect();
  const Vec2 local = track->ScreenToLocal(screen);
  const bool vertical =
      direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  const int axis = vertical ? 1 : 0;
  if (rect.size[axis] <= 0.0f) return;
  // On a track from -100 with size 200, a finger at 50 gives 150 / 200 = 0.75, and 0.25 once a
  // reversed direction flips it. A finger beyond the ends is clamped by SetNormalizedValue.
  float share = (local[axis] - rect.min[axis]) / rect.size[axis];
  if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) {
    share = 1.0f - share;
  }
  SetNormalizedValue(share);
}

void Slider::OnPointerDown(PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (IsInteractable()) FollowFinger(event.position);
}

void Slider::OnDrag(PointerEvent& event) {
  if (IsInteractable()) FollowFinger(event.position);
}

void Slider::LateUpdate() {
  Selectable::LateUpdate();
  Show();
}

// Writes just the anchors on the sliding axis, leaving the other axis as laid out. At share 0.25 a
// reversed slider fills from 0.75 to 1 with its handle at 0.75; otherwise the fill runs from 0 to
// 0.25.
void Slider::Show() {
  const float share = NormalizedValue();
  const bool vertical =
      direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  const bool reversed =
      direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  const int axis = vertical ? 1 : 0;
  if (RectTransform* fill = fillRect.TryGet()) {
    fill->anchorMin[axis] = reversed ? 1.0f - share : 0.0f;
    fill->anchorMax[axis] = reversed ? 1.0f : share;
  }
  if (RectTransform* handle = handleRect.TryGet()) {
    const float at = reversed ? 1.0f - share : share;
    handle->anchorMin[axis] = handle->anchorMax[axis] = at;
  }
}

}  // namespace kw
