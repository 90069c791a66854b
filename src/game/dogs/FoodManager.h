// The food corner's panel: its cards and the Buy, Use and rewarded-ad buttons the hub rebinds.
#pragma once

#include <vector>

#include "engine/ui/SpriteLibrary.h"
#include "game/core/Singleton.h"

namespace kw {

class FoodItem;

class FoodManager : public Singleton<FoodManager> {
 public:
  SpritePtr noProductbG;                 // price tag of a card not owned
  SpritePtr SelectedBg;                  // price tag of a selected card not owned
  std::vector<Ref<FoodItem>> foodItems;  // by food id
  Ref<SceneObject> BuyButton;
  Ref<SceneObject> useButton;
  Ref<SceneObject> rVbTN;

  static void Describe(Type<FoodManager>& type);

  void RefreshCards();
  void SelectFood(int i);
  void UnslectSlected();
  // The card refresh rule for one card.
  void Refresh(FoodItem& card);

 private:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace kw
