// Attention pulses and pop-ins: a pulse every few seconds at home, children popping in turn, and
// the scale-in of the selected dog's name.
#include "game/core/Pops.h"

#include "engine/time/Tween.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager.h"
#include "game/dogs/DogBehaviour.h"
#include "game/tutorial/TutorialManager.h"

namespace kw {

// Pulses only for a player who knows the game; the pulses stop on the trail or while hidden, until
// the scene is made again.
void PopAnimation::Start() {
  TutorialManager* tutorial = TutorialManager::Instance();
  // Asked once, at the start: if the tutorial ends later, this component does not begin to pulse
  // by itself.
  if (tutorial && tutorial->isTutorialEnd) StartPopAnimation();
}

void PopAnimation::StartPopAnimation() {
  // Returns before the next call is scheduled, which is what ends the chain; the walk test below
  // works in the same way.
  if (!Object().Shown()) return;
  // Read while the object is at rest. A pulse ends 4 + 0.5 seconds into the 7-second period; a
  // popDuration above 3 seconds would still be running at the next call, and the base would then
  // creep up.
  const Vec3 base = Object().transform.localScale;
  GameManager* hub = GameManager::Instance();
  if (hub && hub->Onwalk) return;
  CallLater(&PopAnimation::StartPopAnimation, kPeriod);
  // Each of the two loops takes half the duration: 0.25 seconds out to 1.5 times the base scale,
  // then 0.25 seconds back.
  Tween::Scale(Object(), base * popScale, popDuration * 0.5f)
      .SetLoops(2, LoopType::Yoyo)
      .SetDelay(kPulseDelay);
}

void PopAnimation::Describe(Type<PopAnimation>& type) {
  type.Field("popDuration", &PopAnimation::popDuration);
  type.Field("popScale", &PopAnimation::popScale);
  type.Method("StartPopAnimation", &PopAnimation::StartPopAnimation);
}

void PopAnimationChild::OnEnable() { StartRoutine(PopChildren()); }

// The wait between children and each tween's own delay add up. With 0.1 seconds between children,
// child 3 is reached after 0.3 seconds and waits 0.3 more, so it pops 0.6 seconds after the first.
Routine PopAnimationChild::PopChildren() {
  co_await Seconds(kFirstPopDelay);
  const std::vector<SceneObject*> children = Object().Children();
  for (size_t i = 0; i < children.size(); ++i) {
    Ref<SceneObject> child = children[i];
    if (!child) continue;
    // Starts each pop from scale 1, so a pop that was cut short does not leave its size behind.
    child->transform.localScale = Vec3(1.0f);
    Tween::Scale(*child, popScale, popDuration)
        .SetLoops(2, LoopType::Yoyo)
        .SetDelay(delayBetweenChildren * static_cast<float>(i));
    co_await Seconds(delayBetweenChildren);
  }
}

void PopAnimationChild::Describe(Type<PopAnimationChild>& type) {
  type.Field("popScale", &PopAnimationChild::popScale);
  type.Field("popDuration", &PopAnimationChild::popDuration);
  type.Field("delayBetweenChildren", &PopAnimationChild::delayBetweenChildren);
}

// Must run before OnEnable, which overwrites the scale with StartScale; read later, the target
// would be the small start size.
void ScaleAnimation::Awake() { DefaultScale = Object().transform.localScale; }

void ScaleAnimation::OnEnable() { PlayScaleIn(); }

void ScaleAnimation::ShowSelectedDogName() {
  GameManager* hub = GameManager::Instance();
  if (_NameText && hub && hub->SelectedDog) _NameText->SetLiteral(hub->SelectedDog->DoguserName);
}

void ScaleAnimation::PlayScaleIn() {
  ShowSelectedDogName();
  // Set at once, so the object already waits at StartScale while the delay runs.
  Object().transform.localScale = StartScale;
  Tween::Scale(Object(), DefaultScale, time).SetDelay(delay).SetLoops(loopCount);
}

// Shows the name at full size immediately, with neither delay nor tween.
void ScaleAnimation::OnEnableWithoutDelay() {
  ShowSelectedDogName();
  Object().transform.localScale = StartScale;
  Object().transform.localScale = DefaultScale;
}

void ScaleAnimation::Describe(Type<ScaleAnimation>& type) {
  type.Field("StartScale", &ScaleAnimation::StartScale);
  type.Field("delay", &ScaleAnimation::delay);
  type.Field("time", &ScaleAnimation::time);
  type.Field("loopCount", &ScaleAnimation::loopCount);
  type.Field("_NameText", &ScaleAnimation::_NameText);
  type.Method("PlayScaleIn", &ScaleAnimation::PlayScaleIn);
  type.Method("OnEnableWithoutDelay", &ScaleAnimation::OnEnableWithoutDelay);
}

}  // namespace kw
