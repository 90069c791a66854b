// The selected dog's need meters and its name label.
#include "game/dogs/UpdateNeed.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager.h"
#include "game/dogs/DogBehaviour.h"

namespace kw {

namespace {

// A maximum of zero or less reads as an empty meter instead of dividing by it.
float Ratio(float value, float maximum) { return maximum > 0.0f ? value / maximum : 0.0f; }

}  // namespace

void UpdateNeed::OnEnable() { _event.Invoke(); }

void UpdateNeed::StartCheckFood() { Begin(Kind::Food); }
void UpdateNeed::StartCheckHappeness() { Begin(Kind::Happiness); }
void UpdateNeed::StartCheckDirt() { Begin(Kind::Dirt); }

// The earlier routine is stopped first, so two of them never write different needs to the same
// Filler.
void UpdateNeed::Begin(Kind kind) {
  if (co) StopRoutine(co);
  co = StartRoutine(Follow(kind));
}

// Has no end of its own; it runs until Begin replaces it or the engine stops it.
Routine UpdateNeed::Follow(Kind kind) {
  while (true) {
    // The wait comes first in the loop, so the continue below still gives up the frame when no dog
    // is selected, instead of spinning forever.
    co_await EndOfFrame();
    GameManager* hub = GameManager::Instance();
    DogBehaviour* dog = hub ? hub->SelectedDog.TryGet() : nullptr;
    if (!dog || !Filler) continue;
    float ratio = 0.0f;
    switch (kind) {
      case Kind::Food:
        ratio = Ratio(dog->HungerTime, dog->HungerMaxTime);
        break;
      case Kind::Happiness:
        ratio = Ratio(dog->BoredTime, dog->bortime);
        break;
      case Kind::Dirt:
        ratio = Ratio(dog->DirtTime, dog->MaxDirtPoints);
        break;
    }
    // A value above its maximum, such as 150 of 120, shows as a full meter.
    Filler->fillAmount = std::clamp(ratio, 0.0f, 1.0f);
  }
}

void UpdateNeed::Describe(Type<UpdateNeed>& type) {
  type.Field("Filler", &UpdateNeed::Filler)
      .Field("_event", &UpdateNeed::_event)
      .Method("StartCheckFood", &UpdateNeed::StartCheckFood)
      .Method("StartCheckHappeness", &UpdateNeed::StartCheckHappeness)
      .Method("StartCheckDirt", &UpdateNeed::StartCheckDirt);
}

// The name is read once per enabling; a dog selected later shows after the label is enabled again.
void SetDogName::OnEnable() {
  GameManager* hub = GameManager::Instance();
  Label* label = Object().Get<Label>();
  if (hub && hub->SelectedDog && label) label->SetLiteral(hub->SelectedDog->DoguserName);
}

}  // namespace kw
