// The sliding panel of dog cards.
#include "game/dogs/EnableDogPanel.h"

#include "engine/time/Tween.h"
#include "game/core/GameManager.h"
#include "game/tutorial/TutorialManager.h"

namespace kw {

namespace {

// Slides the card panel between two anchors, Normal when raised and BottomPos when lowered. The
// tutorial's state decides where it starts and whether the bool form of MoveDown acts; having no
// tutorial manager counts as the tutorial being over. Each slide first kills the running tweens,
// so a drop begun during a rise isn't pulled back up.
bool TutorialOver() {
  TutorialManager* tutorial = TutorialManager::Instance();
  return !tutorial || tutorial->isTutorialEnd;
}

}  // namespace

void EnableDogPanel::PlaceAt(const Ref<SceneObject>& anchor) {
  if (anchor) Object().transform.SetPosition(anchor->transform.Position());
}

void EnableDogPanel::Start() { PlaceAt(TutorialOver() ? BottomPos : Normal); }

void EnableDogPanel::OnEnable() {
  if (TutorialOver()) PlaceAt(BottomPos);
}

void EnableDogPanel::MoveUp() {
  if (!Normal) return;
  Tween::KillAll(Object());
  Tween::Move(Object(), Normal->transform.Position(), kUpSeconds);
}

void EnableDogPanel::MoveToTop() {
  MoveUp();
  if (GameManager* hub = GameManager::Instance()) hub->SendEvent("T_DogCollection_Opened");
}

void EnableDogPanel::MoveDown() {
  if (!BottomPos) return;
  Tween::KillAll(Object());
  Tween::Move(Object(), BottomPos->transform.Position(), kDownSeconds);
}

void EnableDogPanel::MoveDown(bool) {
  if (TutorialOver() && Object().Shown()) MoveDown();
}

// Jumps down without a slide. A tween left running would carry the panel away from the bottom
// again.
void EnableDogPanel::OnPhoneOpen() {
  Tween::KillAll(Object());
  PlaceAt(BottomPos);
}

void EnableDogPanel::Describe(Type<EnableDogPanel>& type) {
  type.Field("BottomPos", &EnableDogPanel::BottomPos)
      .Field("Normal", &EnableDogPanel::Normal)
      .Method("MoveUp", &EnableDogPanel::MoveUp)
      .Method("MoveToTop", &EnableDogPanel::MoveToTop)
      .Method("MoveDown", static_cast<void (EnableDogPanel::*)(bool)>(&EnableDogPanel::MoveDown))
      .Method("OnPhoneOpen", &EnableDogPanel::OnPhoneOpen);
}

}  // namespace kw
