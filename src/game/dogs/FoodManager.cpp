// The food corner's panel and its cards.
#include "game/dogs/FoodManager.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "game/dogs/FoodItem.h"

namespace kw {

namespace {

// Draws the food cards from their isHaveProduct, isSelected and itemPrice values. A card's own
// Start fills in its texts once, while FoodManager switches its frames and price button through
// Refresh, on waking, on each enabling and after a selection change. Code that changes those flags
// directly has to call RefreshCards for the change to show.
void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void FoodItem::Start() {
  if (_Caleriostext) _Caleriostext->text = std::to_string(caleriosInFood) + " Cal";
  if (PriceText) PriceText->text = std::to_string(itemPrice);
  // A free card loses its price button and also its calorie badge, which is hidden through the
  // text's parent.
  if (itemPrice == 0) {
    SetShown(PriceBtn, false);
    if (_Caleriostext && _Caleriostext->Object().Parent()) _Caleriostext->Object().Parent()->Hide();
  }
}

void FoodItem::Describe(Type<FoodItem>& type) {
  type.Field("_Caleriostext", &FoodItem::_Caleriostext)
      .Field("noProductImage", &FoodItem::noProductImage)
      .Field("productHaveNotSelected", &FoodItem::productHaveNotSelected)
      .Field("SelectedObject", &FoodItem::SelectedObject)
      .Field("PriceBtn", &FoodItem::PriceBtn)
      .Field("isHaveProduct", &FoodItem::isHaveProduct)
      .Field("isSelected", &FoodItem::isSelected)
      .Field("itemPrice", &FoodItem::itemPrice)
      .Field("PriceText", &FoodItem::PriceText)
      .Field("caleriosInFood", &FoodItem::caleriosInFood)
      .Field("foundItemText", &FoodItem::foundItemText);
}

void FoodManager::Awake() {
  // Selections stored with the cards are dropped, so the panel starts with none chosen.
  for (Ref<FoodItem>& card : foodItems) {
    if (card) card->isSelected = false;
  }
  RefreshCards();
}

void FoodManager::OnEnable() { RefreshCards(); }

// Everything is hidden first, then only what applies is shown. An owned card shows at most its
// selection frame. An unowned one priced 50 shows noProductImage and its price on noProductbG;
// once selected, it shows SelectedObject and the price on SelectedBg. At price 0 the button stays
// hidden either way.
void FoodManager::Refresh(FoodItem& card) {
  SetShown(card.PriceBtn, false);
  SetShown(card.noProductImage, false);
  SetShown(card.productHaveNotSelected, false);
  SetShown(card.SelectedObject, false);
  if (card.isHaveProduct) {
    SetShown(card.SelectedObject, card.isSelected);
    return;
  }
  UiImage* tag = card.PriceBtn ? card.PriceBtn->Get<UiImage>() : nullptr;
  if (tag) tag->sprite = noProductbG;
  SetShown(card.noProductImage, true);
  if (card.isSelected) {
    if (tag) tag->sprite = SelectedBg;
    SetShown(card.noProductImage, false);
    SetShown(card.SelectedObject, true);
  }
  if (card.itemPrice != 0) SetShown(card.PriceBtn, true);
  if (tag && tag->sprite) tag->SetNativeSize();
}

void FoodManager::RefreshCards() {
  for (Ref<FoodItem>& card : foodItems) {
    if (card) Refresh(*card);
  }
}

// An index out of range or an empty slot is ignored. Other cards keep their selection, so call
// UnslectSlected first when just one may be chosen.
void FoodManager::SelectFood(int i) {
  if (i < 0 || i >= static_cast<int>(foodItems.size()) || !foodItems[i]) return;
  foodItems[i]->isSelected = true;
  Refresh(*foodItems[i]);
}

void FoodManager::UnslectSlected() {
  for (Ref<FoodItem>& card : foodItems) {
    if (card) card->isSelected = false;
  }
  RefreshCards();
}

void FoodManager::Describe(Type<FoodManager>& type) {
  type.Field("noProductbG", &FoodManager::noProductbG)
      .Field("SelectedBg", &FoodManager::SelectedBg)
      .Field("foodItems", &FoodManager::foodItems)
      .Field("BuyButton", &FoodManager::BuyButton)
      .Field("useButton", &FoodManager::useButton)
      .Field("rVbTN", &FoodManager::rVbTN)
      .Method("RefreshCards", &FoodManager::RefreshCards)
      .Method("SelectFood", &FoodManager::SelectFood)
      .Method("UnslectSlected", &FoodManager::UnslectSlected);
}

}  // namespace kw
