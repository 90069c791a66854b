// A dog card on one of the hub's dog buttons.
#include "game/dogs/DogUiProperties.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "game/core/GameManager.h"
#include "game/core/Pops.h"
#include "game/dogs/DogBehaviour.h"
#include "game/tutorial/TutorialManager.h"

namespace kw {

namespace {

// Fills a card from the dog it points at and turns a tap into that dog's selection. UpdateUI runs
// on enable and can be called by name, and it rewrites the name, picture, mark and tap listener
// together. The Selected frame is checked every frame against the hub's SelectedDog instead, so it
// also follows a choice made elsewhere. Both tap handlers end in Select, which tells the dog
// first, then the hub and the tutorial.
constexpr float kNeedMark = 10.0f;  // a need below this lights the card's mark

void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

bool DogUiProperties::NeedsSomething(const DogBehaviour& dog) {
  return dog.IsHungry || dog.HungerTime == kNeedMark || dog.BoredTime < kNeedMark ||
         dog.DirtTime < kNeedMark;
}

void DogUiProperties::OnEnable() { UpdateUI(); }

void DogUiProperties::Update() {
  GameManager* hub = GameManager::Instance();
  SetShown(Selected, hub && _dog && hub->SelectedDog == _dog);
}

void DogUiProperties::UpdateUI() {
  Button* button = Object().Get<Button>();
  // Listeners are cleared before a new one is added, or each enabling would stack another and one
  // tap would select the dog several times. Clearing before the empty check also takes the tap
  // away from a card that has lost its dog.
  if (button) button->onClick.RemoveAllListeners();
  if (!_dog) {
    SetShown(Active, false);
    SetShown(DeActive, true);
    return;
  }
  SetShown(Active, true);
  SetShown(DeActive, false);
  if (DogName) DogName->SetLiteral(_dog->DoguserName);  // a player's name is never markup
  if (DogImage) {
    DogImage->sprite = _dog->DogSprite;
    if (DogImage->sprite) DogImage->SetNativeSize();
  }
  SetShown(ExclemenationMark, NeedsSomething(*_dog));
  if (button) button->onClick.AddListener(*this, [this] { onClick(); });
}

void DogUiProperties::Select(bool instantly) {
  if (!_dog) return;
  GameManager* hub = GameManager::Instance();
  if (instantly) {
    _dog->OnclickOnMEinstently();
  } else {
    _dog->OnclickOnME();
  }
  if (hub && hub->_dogNameAnim) {
    if (instantly) {
      hub->_dogNameAnim->OnEnableWithoutDelay();
    } else {
      hub->_dogNameAnim->PlayScaleIn();
    }
  }
  // Ids count from 0 but event names from 1, so the dog with id 0 sends T_H_SelectDog1.
  if (hub) hub->SendEvent("T_H_SelectDog" + std::to_string(_dog->id + 1));
  if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->SelectDog1();
}

void DogUiProperties::onClick() { Select(false); }

void DogUiProperties::onClickNodelay() { Select(true); }

void DogUiProperties::Describe(Type<DogUiProperties>& type) {
  type.Field("_dog", &DogUiProperties::_dog)
      .Field("HungerFiller", &DogUiProperties::HungerFiller)
      .Field("DogName", &DogUiProperties::DogName)
      .Field("DogImage", &DogUiProperties::DogImage)
      .Field("Active", &DogUiProperties::Active)
      .Field("DeActive", &DogUiProperties::DeActive)
      .Field("Selected", &DogUiProperties::Selected)
      .Field("ExclemenationMark", &DogUiProperties::ExclemenationMark)
      .Method("UpdateUI", &DogUiProperties::UpdateUI)
      .Method("onClick", &DogUiProperties::onClick)
      .Method("onClickNodelay", &DogUiProperties::onClickNodelay);
}

}  // namespace kw
