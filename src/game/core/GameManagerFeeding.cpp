// The hub's feeding flow: the food corner's cards, buying, pouring into the bowl, and the meal's
// reset at the bowl.
#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/time/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/CurrencyManager.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"
#include "game/core/onclickEvent.h"
#include "game/dogs/DogBehaviour.h"
#include "game/dogs/FoodItem.h"
#include "game/dogs/FoodManager.h"
#include "game/services/AdsRespnseHandle.h"
#include "game/tutorial/TutorialManager.h"

namespace kw {

namespace {

// Takes a food card from choice to meal. pourFood marks a card as chosen and wires the use and buy
// buttons; buyFood makes the portion owned, for cash or at a price of zero after an ad, and goes
// straight on to PourNow. PourNow spends the portion, swaps currentFood, starts the filling tween
// and schedules Eat. ResetHunger and UpdateHunger act on the selected dog. The steps are linked by
// lastSelectedFood, selectedFood, _food and currentFood on the hub, so the order in which these
// are written matters.
constexpr float kFillSeconds = 1.7f;  // the bowl fills while the food pours
constexpr float kEatAfterSeconds = 2.2f;
// Weight of blend shape 0 for an empty bowl; the filling tween runs from here down to 0.
constexpr float kEmptyBowl = 100.0f;

void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

SkinnedMeshRenderer* BowlMesh(const DogFood& food) {
  SceneObject* bowl = food.FoodBowl.TryGet();
  return bowl ? bowl->GetInChildren<SkinnedMeshRenderer>(true) : nullptr;
}

void SetBowl(const DogFood& food, float emptiness) {
  // Shape 0 carries the fill level, so a bowl whose mesh has no blend shapes is left as it is.
  if (SkinnedMeshRenderer* mesh = BowlMesh(food); mesh && mesh->BlendShapeCount() > 0) {
    mesh->SetBlendShapeWeight(0, emptiness);
  }
}

Button* ButtonOf(const Ref<SceneObject>& object) {
  return object ? object->Get<Button>() : nullptr;
}

// A missing tutorial object counts as a finished tutorial.
bool TutorialOver() {
  TutorialManager* tutorial = TutorialManager::Instance();
  return !tutorial || tutorial->isTutorialEnd;
}

// Gives null for a missing panel, an id out of range and an empty slot alike, so callers have a
// single test to make.
FoodItem* Card(int id) {
  FoodManager* panel = FoodManager::Instance();
  if (!panel || id < 0 || id >= static_cast<int>(panel->foodItems.size())) return nullptr;
  return panel->foodItems[id].TryGet();
}

// The panel offers Use for a card in hand and Buy (or an ad) for one in the shop.
void ShowUse(bool use) {
  FoodManager* panel = FoodManager::Instance();
  if (!panel) return;
  SetShown(panel->BuyButton, !use);
  SetShown(panel->useButton, use);
  // This button is only hidden here. Showing it depends on the price and the tutorial, which
  // pourFood decides.
  if (use) SetShown(panel->rVbTN, false);
}

}  // namespace

void GameManager::GiveFood() {
  if (foodBowl) foodBowl->OnClickBathBtn();
  Onwalk = false;
}

void GameManager::pourFood(int id) {
  FoodManager* panel = FoodManager::Instance();
  FoodItem* card = Card(id);
  // Another press on the chosen card ends here, before the listeners are removed, so the buttons
  // keep their wiring.
  if (!panel || !card || lastSelectedFood.TryGet() == card) return;
  Button* use = ButtonOf(panel->useButton);
  Button* buy = ButtonOf(panel->BuyButton);
  // Listeners of the previous card have to go first, or one press would act on that card as well.
  if (use) use->onClick.RemoveAllListeners();
  if (buy) buy->onClick.RemoveAllListeners();
  if (card->isSelected) {
    if (lastSelectedFood && lastSelectedFood->isHaveProduct) {
      ShowUse(true);
      if (use) use->onClick.AddListener(*this, [this, id] { PourNow(id); });
    }
    return;
  }
  if (lastSelectedFood) lastSelectedFood->isSelected = false;
  card->isSelected = true;
  lastSelectedFood = *card;
  selectedFood = id;
  panel->RefreshCards();
  panel->SelectFood(id);
  if (card->isHaveProduct) {
    ShowUse(true);
    if (use) use->onClick.AddListener(*this, [this, id] { PourNow(id); });
  } else {
    ShowUse(false);
    SetShown(panel->rVbTN, card->itemPrice <= RvGold && TutorialOver());
  }
  if (buy) buy->onClick.AddListener(*this, [this, id] { buyFood(id); });
}

void GameManager::buyFood(int id) {
  FoodManager* panel = FoodManager::Instance();
  FoodItem* card = Card(id);
  if (!panel || !card) return;
  if (!card->isHaveProduct) {
    // A balance equal to the price is enough: 50 in cash buys a card at 50, while 49 brings up
    // OutOfCash and changes nothing on the card.
    if (CurrencyManager::currentCash < card->itemPrice) {
      UIManager* ui = UIManager::Instance();
      if (ui) SetShown(ui->OutOfCash, true);
      return;
    }
    card->isSelected = true;
    card->isHaveProduct = true;
    panel->RefreshCards();
    // RewardFood sets the price to zero for the length of its call, so a portion earned with an ad
    // takes no cash.
    if (card->itemPrice != 0) {
      if (CurrencyManager* cash = CurrencyManager::Instance()) cash->SubtractCash(card->itemPrice);
    }
  }
  ShowUse(true);
  PourNow(id);
}

void GameManager::GiveFoodAD() {
  if (AdsRespnseHandle* ads = AdsRespnseHandle::Instance()) {
    ads->ShowRewardedAd([] {
      // The hub is looked up again instead of being captured, because it may be gone by the time
      // the ad ends.
      if (GameManager* hub = GameManager::Instance()) hub->RewardFood();
    });
  }
}

void GameManager::RewardFood() {
  FoodItem* card = Card(selectedFood);
  if (!card) return;
  // The price is kept aside and put back after buyFood, so only this one portion is free and the
  // next costs the usual amount.
  const int price = card->itemPrice;
  card->itemPrice = 0;
  buyFood(selectedFood);
  card->itemPrice = price;
}

void GameManager::PourNow(int id) {
  FoodManager* panel = FoodManager::Instance();
  FoodItem* card = Card(id);
  // Card already turns a negative id into null, so only the upper end of dogFoods is left to test.
  if (!card || !card->isHaveProduct || id >= static_cast<int>(dogFoods.size())) return;
  _food = *card;
  card->isSelected = false;
  card->isHaveProduct = false;  // a portion is used up by pouring it
  if (panel) panel->RefreshCards();
  // This and the next two steps still work on the previous food. After currentFood is replaced
  // they would reach the new one instead, and the old bowl would keep its fill.
  SetShown(currentFood.FoodPrefeb, false);
  SetBowl(currentFood, kEmptyBowl);
  if (currentFood.FoodBowl) Tween::KillAll(*currentFood.FoodBowl);
  currentFood = dogFoods[id];
  SetShown(currentFood.FoodPrefeb, true);
  SetShown(popUp, false);
  // The bowl is full after 1.7 seconds and Eat follows at 2.2, half a second later.
  Tween::Value<float>(
      kEmptyBowl, 0.0f, kFillSeconds, [this](float v) { UpdateSize(v); }, &Object());
  if (currentFood.FoodPrefeb && currentFood.FoodPrefeb->Parent()) {
    if (Animator* pour = currentFood.FoodPrefeb->Parent()->Get<Animator>()) {
      pour->Play("pourAnim", 0, 0.0f);
    }
  }
  if (UIManager* ui = UIManager::Instance(); ui && ui->foodBar) ui->foodBar->Object().Show();
  lastSelectedFood = {};
  // Drops an Eat left over from an earlier pour, so that the meal starts once, counted from the
  // latest pour.
  CancelCall(&GameManager::Eat);
  CallLater(&GameManager::Eat, kEatAfterSeconds);
  if (TutorialManager* tutorial = TutorialManager::Instance(); tutorial && !TutorialOver()) {
    tutorial->PourFood();
  }
}

void GameManager::UpdateSize(float value) { SetBowl(currentFood, value); }

void GameManager::Eat() {
  // Without a selected dog the food is not hidden either and stays in view.
  if (!SelectedDog) return;
  if (SelectedDog->animator) SelectedDog->animator->Play("Eat");
  SetShown(currentFood.FoodPrefeb, false);
}

void GameManager::ResetHunger() {
  if (!SelectedDog) return;
  SelectedDog->DogHungaryUpdate(0.0f);
  SetShown(currentFood.FoodPrefeb, false);
  SetBowl(currentFood, kEmptyBowl);
  SetShown(currentFood.FoodBowlParticles, false);
}

void GameManager::UpdateHunger() {
  // _food is set by PourNow, so nothing happens before the first pour.
  if (SelectedDog && _food) {
    SelectedDog->DogHungaryUpdateAsync(static_cast<float>(_food->caleriosInFood));
  }
}

}  // namespace kw
