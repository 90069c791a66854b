// Interface helpers: a slider that sweeps to and fro, a replayable typing effect, and the red mark
// of an empty bar.
#include "game/core/SliderAndMarks.h"

#include "engine/time/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiAnimation.h"

namespace kw {

// Drives small interface effects from per-object components. loopSlider starts a yoyo tween when
// it starts and keeps its handle so that the dog's jump can pause it, while processInputs checks
// its bar at every update and switches the mark and animation to match.
void loopSlider::Start() {
  constexpr float kSweepSeconds = 1.0f;
  Ref<Slider> slider = _slider;
  sweep_ = Tween::Value<float>(
               0.0f, 1.0f, kSweepSeconds,
               [slider](float value) {
                 // The handle is tested on each tick because the slider may be gone while the
                 // tween still runs.
                 if (slider) slider->SetValue(value);
               },
               &Object())
               .SetLoops(-1, LoopType::Yoyo);
}

// Pausing leaves the slider at the last value the tween wrote.
void loopSlider::OnDogJump() { sweep_.Pause(); }

void loopSlider::Describe(Type<loopSlider>& type) {
  type.Field("_slider", &loopSlider::_slider);
  type.Method("OnDogJump", &loopSlider::OnDogJump);
}

void loopTyping::PlayAgain() {
  if (auto* animation = Object().Get<UiAnimation>()) animation->PlayIntro();
}

void loopTyping::Describe(Type<loopTyping>& type) {
  type.Method("PlayAgain", &loopTyping::PlayAgain);
}

void processInputs::Update() {
  // With no bar set this is false, so the mark stays hidden just as for a bar with something in
  // it.
  const bool empty = fillBar && fillBar->fillAmount <= 0.0f;
  if (redObject) redObject->SetActive(empty);
  if (auto* animation = Object().Get<UiAnimation>()) animation->SetEnabled(empty);
}

void processInputs::Describe(Type<processInputs>& type) {
  type.Field("fillBar", &processInputs::fillBar);
  type.Field("redObject", &processInputs::redObject);
}

}  // namespace kw
