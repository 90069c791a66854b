// Entrance, loop and exit animations of interface elements.
#include "engine/ui/UiAnimation.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace kw {

// Plays sets of tweens relative to a resting pose recorded on the first enable. PlayIntro,
// PlayLoop and PlayOutro all go through Play, which kills the running set and starts one tween per
// step; each tween calls Apply to write its property. The intro leads into the loop when there is
// one, and the outro ends by hiding the element. Stop kills the tweens and restores the pose.
void UiTweenStep::Describe(Type<UiTweenStep>& type) {
  type.Field("property", &UiTweenStep::property)
      .Field("from", &UiTweenStep::from)
      .Field("to", &UiTweenStep::to)
      .Field("duration", &UiTweenStep::duration)
      .Field("delay", &UiTweenStep::delay)
      .Field("ease", &UiTweenStep::ease);
}

void UiAnimation::Describe(Type<UiAnimation>& type) {
  type.Field("intro", &UiAnimation::intro)
      .Field("loop", &UiAnimation::loop)
      .Field("outro", &UiAnimation::outro)
      .Field("playOnEnable", &UiAnimation::playOnEnable)
      .Field("unscaledTime", &UiAnimation::unscaledTime)
      .Field("onIntroDone", &UiAnimation::onIntroDone)
      .Field("onOutroDone", &UiAnimation::onOutroDone)
      .Method("PlayIntro", &UiAnimation::PlayIntro)
      .Method("PlayLoop", &UiAnimation::PlayLoop)
      .Method("PlayOutro", &UiAnimation::PlayOutro)
      .Method("Stop", &UiAnimation::Stop);
}

void UiAnimation::Awake() {
  const bool fades =
      std::any_of(intro.begin(), intro.end(),
                  [](const UiTweenStep& s) { return s.property == UiTweenProperty::Fade; }) ||
      std::any_of(outro.begin(), outro.end(),
                  [](const UiTweenStep& s) { return s.property == UiTweenProperty::Fade; }) ||
      std::any_of(loop.begin(), loop.end(),
                  [](const UiTweenStep& s) { return s.property == UiTweenProperty::Fade; });
  // Apply skips a fade on an element without a canvas group, so one is added up front when a step
  // needs it.
  if (fades && !Get<CanvasGroup>()) Object().Add<CanvasGroup>();
}

void UiAnimation::OnEnable() {
  // The resting pose is how the element stands when first shown.
  if (!rested_) {
    restScale_ = Object().transform.localScale;
    restEuler_ = Object().transform.LocalEulerAngles();
    if (auto* rect = Get<RectTransform>()) restPosition_ = rect->AnchoredPosition();
    rested_ = true;
  }
  if (playOnEnable) PlayIntro();
}

void UiAnimation::OnDisable() { Stop(); }

void UiAnimation::KillRunning() {
  for (Tween& tween : running_) tween.Kill();
  running_.clear();
}

void UiAnimation::Stop() {
  // The tweens go first, or a running one could write over the restored pose. Alpha has no
  // recorded rest and returns to 1.
  KillRunning();
  if (!rested_) return;
  Object().transform.localScale = restScale_;
  Object().transform.SetLocalEulerAngles(restEuler_);
  if (auto* rect = Get<RectTransform>()) rect->SetAnchoredPosition(restPosition_);
  if (auto* group = Get<CanvasGroup>()) group->alpha = 1.0f;
}

bool UiAnimation::IsPlaying() const {
  // Finished tweens stay in the list until the next Play or Stop, so a filled list alone does not
  // mean playing.
  return std::any_of(running_.begin(), running_.end(), [](const Tween& t) { return t.IsActive(); });
}

void UiAnimation::Apply(const UiTweenStep& step, float t) {
  // t is not clamped, so an ease that overshoots carries the value past `to`. Scale multiplies the
  // rest, so a rest of 2 and a value of 0.5 give 1; Move and Rotate add to it, and Fade replaces
  // the alpha.
  const Vec3 value = step.from + (step.to - step.from) * t;
  switch (step.property) {
    case UiTweenProperty::Scale:
      Object().transform.localScale = restScale_ * value;
      break;
    case UiTweenProperty::Move:
      if (auto* rect = Get<RectTransform>()) {
        rect->SetAnchoredPosition(restPosition_ + Vec2(value));
      }
      break;
    case UiTweenProperty::Rotate:
      Object().transform.SetLocalEulerAngles(restEuler_ + Vec3(0.0f, 0.0f, value.x));
      break;
    case UiTweenProperty::Fade:
      if (auto* group = Get<CanvasGroup>()) group->alpha = value.x;
      break;
  }
}

void UiAnimation::Play(const std::vector<UiTweenStep>& steps, bool looping,
                       std::function<void()> done) {
  KillRunning();
  if (!rested_) OnEnable();
  // An empty set is done at once: an outro without steps still fires its event and hides the
  // element.
  if (steps.empty()) {
    if (done) done();
    return;
  }
  // The step that ends last reports the set done.
  size_t last = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    // Delay counts: 0.2 + 0.3 outlasts 0 + 0.4. On a tie the earlier step reports.
    if (steps[i].delay + steps[i].duration > steps[last].delay + steps[last].duration) last = i;
  }
  for (size_t i = 0; i < steps.size(); ++i) {
    // The copy is captured by the tween's callback, which runs after this call returns and must
    // not depend on the vector.
    const UiTweenStep step = steps[i];
    Apply(step, 0.0f);  // stand at the start during the delay, not at rest
    Tween tween = Tween::Custom(
        std::max(0.0f, step.duration), [this, step](float t) { Apply(step, t); }, &Object());
    tween.SetEase(step.ease).SetDelay(step.delay).SetUnscaled(unscaledTime);
    if (looping) tween.SetLoops(-1, LoopType::Yoyo);
    if (i == last && done) tween.OnComplete(done);
    running_.push_back(tween);
  }
}

void UiAnimation::PlayIntro() {
  Play(intro, false, [this] {
    // Listeners run before the loop starts.
    onIntroDone.Invoke();
    if (!loop.empty()) PlayLoop();
  });
}

void UiAnimation::PlayLoop() { Play(loop, true, nullptr); }

void UiAnimation::PlayOutro() {
  Play(outro, false, [this] {
    onOutroDone.Invoke();
    Object().Hide();
  });
}

}  // namespace kw
