// An item card of the wardrobe's panels: the parts that the trail's found rewards use.
#include "game/wardrobe/itemDetail.h"

#include <string>

#include "engine/storage/Prefs.h"
#include "engine/ui/Selectable.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"
#include "game/dogs/DrawCurve.h"
#include "game/dogs/FoodItem.h"

namespace kw {

// Ownership of bowls and toys is stored as integer prefs under "BowlId" plus the id, and an owned
// toy can be put into play from here. BuyBowl writes the 1 that Owned looks for; OnEnable turns
// the answer into the card's button and lock, and EquipBowl ignores an id that is not owned. A
// card already on screen keeps its old look after BuyBowl until it is enabled again.
int itemDetail::GetPrice() const {
  const FoodItem* card = Get<FoodItem>();
  return card ? card->itemPrice : 0;
}

void itemDetail::SetPrice(int price) {
  if (FoodItem* card = Get<FoodItem>()) card->itemPrice = price;
}

void itemDetail::RewardCap(int) {}

void itemDetail::BuyBowl(int id) { Prefs::SetInt("BowlId" + std::to_string(id), 1); }

bool itemDetail::Owned(int id) {
  return id == 0 || id == 4 || Prefs::GetInt("BowlId" + std::to_string(id), 0) >= 1;
}

// A card that is not owned is locked.
void itemDetail::OnEnable() {
  const bool owned = Owned(Costumeid);
  if (auto* button = Get<Selectable>()) button->interactable = owned;
  if (SceneObject* lock = Object().Child("Lock")) lock->SetActive(!owned);
}

void itemDetail::EquipBowl(int id) {
  GameManager* hub = GameManager::Instance();
  if (!hub || !hub->miniGameStarted || !Owned(id)) return;
  // Ids wrap onto the first four toys: 4 gives slot 0 and 6 gives slot 2. A negative remainder
  // becomes a huge size_t and fails the size check below.
  const size_t toy = static_cast<size_t>(id % 4);
  DrawCurve* curve = DrawCurve::Instance();
  if (curve && toy < hub->allToys.size() && hub->allToys[toy]) {
    // Hidden before the pointer is replaced, and only if the toy differs, so equipping the current
    // toy again does not hide it.
    if (curve->ballPrefab && curve->ballPrefab != hub->allToys[toy]) curve->ballPrefab->Hide();
    curve->ballPrefab = hub->allToys[toy];
    hub->_toy = curve->ballPrefab;
    curve->PutToyInHand();
  }
  if (UIManager* ui = UIManager::Instance(); ui && ui->ToyPopUp) ui->ToyPopUp->Hide();
}

void itemDetail::Describe(Type<itemDetail>& type) {
  type.Field("Costumeid", &itemDetail::Costumeid);
  type.Method("BuyBowl", &itemDetail::BuyBowl)
      .Method("RewardCap", &itemDetail::RewardCap)
      .Method("EquipBowl", &itemDetail::EquipBowl);
}

}  // namespace kw
