// The bath's tool panels and their cards: a card is bought once, with cash or a rewarded ad, and
// Use puts its tool variant in the hand. Each panel keeps which cards are owned in its own file.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/washing/WasherType.h"

namespace kw {

class Label;
class cleaningItemPorperties;

// One card's saved state.
struct Data_Saver {
  bool ispurchased = false;
  bool isSelected = false;

  static void Describe(Type<Data_Saver>& type) {
    type.Field("ispurchased", &Data_Saver::ispurchased)
        .Field("isSelected", &Data_Saver::isSelected);
  }
};

class WashItemController : public Component {
 public:
  std::vector<Ref<cleaningItemPorperties>> cleaningItems;
  WasherType type = WasherType::soap;
  Ref<SceneObject> BuyBtn;
  Ref<SceneObject> UsebTN;
  Ref<SceneObject> rv_Btn;
  Ref<SceneObject> lastSelectedShirt;
  Ref<cleaningItemPorperties> Lastbtn;
  SpritePtr noProductbG;
  SpritePtr SelectedBg;
  std::string FileName = "SoapData";

  static void Describe(Type<WashItemController>& type);

  void ReadData();
  void WriteData();

 protected:
  void Awake() override { ReadData(); }
  void OnEnable() override;
};

class cleaningItemPorperties : public Component {
 public:
  float finalAccuracy = 100.0f;
  bool isPurchased = false;
  int productId = 0;
  Ref<WashItemController> _washItemController;
  Ref<Label> PriceText;
  Ref<SceneObject> noProductImage;
  Ref<SceneObject> productHaveNotSelected;
  Ref<SceneObject> SelectedObject;
  Ref<SceneObject> PriceBtn;
  int selectedItemId = 0;
  int itemPrice = 100;
  std::string Modle3dPath = "Shower1";
  bool isSelected = false;

  static void Describe(Type<cleaningItemPorperties>& type);

  void SelectItem();
  void CleaningItemAD();
  void displayObject() {}
  void CheckIsHave1();

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  WashItemController* Controller();
  void BuyClick(int id);
  void CleaningItemRv();
  void EquipProduct();
};

}  // namespace kw
