// A panel of the wardrobe: a row of item cards of one kind (or of bowls and toys), a None card and
// the shared Buy, Use and rewarded-ad buttons; and the card that sits on each item of the row.
#pragma once

#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/wardrobe/CostumeType.h"

namespace kw {

class Button;
class FoodItem;
class itemDetail;

class CostumeManager : public Component {
 public:
  Ref<SceneObject> lastSelectedShirt;  // the selected card's frame
  Ref<FoodItem> lastBtn;               // the selected card, or the None card
  Ref<Button> BuyBtn;
  Ref<Button> UsebTN;
  Ref<Button> RvBtn;  // may be absent
  CostumeType _costumeType = CostumeType::Shirts;
  Ref<itemDetail> lastSelect;
  int selectedCostumId = -1;
  SpritePtr noProductbG;
  SpritePtr SelectedBg;
  std::vector<Ref<itemDetail>> Items;  // the card at place i shows item i
  Ref<FoodItem> None;

  static void Describe(Type<CostumeManager>& type);

  void ResetPlay() { intialize(); }
  void CheckList();
  void IsDogEquiped();
  int GetCostumePrice(int costumeId) const;
  void CostumOnAD();
  void CostumReward();
  int CheckTheIndexInList(const itemDetail* item) const;
  void BowlFound();

  bool IsCostumeKind() const { return _costumeType != CostumeType::bowl; }
  // The selected dog's worn item of this panel's kind, -1 for none or no dog.
  int WornBySelectedDog() const;

 private:
  static constexpr float kRefreshDelay = 0.5f;  // seconds after the panel is shown

  void Awake() override { intialize(); }
  void OnEnable() override;
  void intialize();
};

class itemDetail : public Component {
 public:
  Ref<SceneObject> selectedObject;  // the card's selection frame
  Event _Event;
  Ref<CostumeManager> _costumeManager;
  int Costumeid = -1;

  static void Describe(Type<itemDetail>& type);

  void CheckIsHave();
  void Selectshirt();
  void None();
  void BuyClick(int Id);
  void CheckIsHave1();
  void BACK();
  int GetPrice() const;
  void SetPrice(int price);
  void RewardCap(int id);
  void BuyBowl(int id);
  // Bowls swap the food corner's bowl; toys swap the toy on the lawn, or become the one thrown.
  void EquipBowl(int id);

  // The preference that says a bowl or toy is owned.
  static std::string BowlKey(int id) { return "BowlId" + std::to_string(id); }
  // Bowl 0 and toy 4 come with the home; others once bought or found.
  static bool Owned(int id);

 private:
  static constexpr float kRefreshDelay = 0.15f;  // seconds after Buy or Use

  void Awake() override { Create(); }
  void OnEnable() override;
  void Create();
  // Outside the shops: the card can be pressed only once its item is owned.
  void ShowLock();
  void Delay();
  CostumeManager* Panel();
  FoodItem* Card() const;
  // Shows the markers of the previous selection as unselected.
  void LeavePrevious(CostumeManager& panel);
};

}  // namespace kw
