// The wardrobe: the shared stock and its files, the dogs' outfits, the item cards, the leash shop
// and the shop's tabs.
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "engine/input/Input.h"
#include "engine/storage/FileHandler.h"
#include "engine/ui/Selectable.h"
#include "game/core/UIManager.h"
#include "game/dogs/DogBehaviour.h"
#include "game/dogs/FoodItem.h"
#include "game/wardrobe/CostumeManager.h"
#include "game/wardrobe/DogCostume.h"
#include "game/wardrobe/DogCostumeManager.h"
#include "game/wardrobe/DogLeashBuyer.h"
#include "game/wardrobe/ShopManager.h"

namespace kw::test {
namespace {

constexpr int kItems = 3;

// "name" followed by a number; kept out of line, where g++ 12 sees no false overlap in it.
[[gnu::noinline]] std::string Named(const char* name, int i) {
  std::string out(name);
  out += std::to_string(i);
  return out;
}

class WardrobeTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    MakeHub();
    ui = &hub->Add<UIManager>();
    ui->OutOfCash = S().Create("OutOfCash");
    ui->OutOfCash->Hide();
  }

  // The stock as the scene sets it: shirts 0..2 owned once, twice, never, priced 50, 200, 201.
  DogCostumeManager& MakeStock() {
    SceneObject& object = S().Create("Stock", hub);
    object.SetActive(false);
    DogCostumeManager& made = object.Add<DogCostumeManager>();
    for (auto* list : {&made.shirt, &made.ShoesIDs, &made.glasses, &made.caps}) {
      *list = {{0, 1, 50}, {1, 2, 200}, {2, 0, 201}};
    }
    object.Show();
    stock = &made;
    return made;
  }

  // A dog with one object per item of each kind.
  DogCostume& MakeDog(const std::string& name, int id) {
    SceneObject& object = S().Create(name);
    object.SetActive(false);
    DogBehaviour& dog = object.Add<DogBehaviour>();
    dog.SetEnabled(false);
    dog.DogName = name;
    dog.id = id;
    DogCostume& outfit = object.Add<DogCostume>();
    for (int i = 0; i < kItems; ++i) {
      outfit.Shirts.push_back({S().Create(Named("shirt_", i), &object)});
      outfit.Shoewpos.push_back(
          {{S().Create(Named("shoeL_", i), &object), S().Create(Named("shoeR_", i), &object)}});
      outfit.Glasses.push_back({S().Create(Named("glasses_", i), &object)});
      outfit.caps.push_back({S().Create(Named("cap_", i), &object)});
    }
    object.Show();
    Frames(1);
    return outfit;
  }

  void Select(DogCostume& dog) { game->SelectedDog = *dog.Object().Get<DogBehaviour>(); }
  bool ShirtShown(DogCostume& dog, int id) { return dog.Shirts[id]._shirt->ActiveSelf(); }

  UIManager* ui = nullptr;
  DogCostumeManager* stock = nullptr;
};

TEST_F(WardrobeTest, BuyingPaysPutsTheItemOnTheDogAndWritesTheFile) {
  MakeStock();
  DogCostume& rex = MakeDog("Rex", 0);
  Select(rex);
  EXPECT_EQ(stock->ShirtsPlayerHave(1), 2);  // a first launch: the scene's counts
  EXPECT_TRUE(FileHandler::ReadListFromJSON<CostumeEntry>("shirtFile").empty());
  CurrencyManager::currentCash = 201;
  stock->BuyShirt(2, [&] { stock->WearShirt(2); });
  EXPECT_EQ(CurrencyManager::currentCash, 0);
  EXPECT_EQ(rex.currentShirt, 2);
  EXPECT_TRUE(ShirtShown(rex, 2));
  EXPECT_EQ(stock->shirt[2].numberOfPairs, 1);
  EXPECT_EQ(stock->ShirtsPlayerHave(2), 0);
  EXPECT_EQ(Prefs::GetInt("Dog0_ShirtId"), 2);
  const auto saved = FileHandler::ReadListFromJSON<CostumeEntry>("shirtFile");
  ASSERT_EQ(saved.size(), 3u);
  EXPECT_EQ(saved[2].numberOfPairs, 1);
  // One coin short: the out-of-cash panel and nothing else.
  stock->BuyShirt(0, [&] { stock->WearShirt(0); });
  EXPECT_TRUE(ui->OutOfCash->ActiveSelf());
  EXPECT_EQ(stock->shirt[0].numberOfPairs, 1);
  EXPECT_EQ(rex.currentShirt, 2);
}

TEST_F(WardrobeTest, ARewardedGrantIsAPurchaseAtNoCostAndAFoundCapCountsToo) {
  MakeStock();
  CurrencyManager::currentCash = 10;
  stock->SetglassesPrice(1, 0);
  stock->BuyGlasses(1);
  stock->SetglassesPrice(1, 200);
  EXPECT_EQ(CurrencyManager::currentCash, 10);
  EXPECT_EQ(stock->glasses[1].numberOfPairs, 3);
  EXPECT_EQ(stock->GlassesPlayerHave(1), 3);
  EXPECT_EQ(stock->glassesPrice(1), 200);
  stock->RewardCap(2);
  EXPECT_EQ(stock->caps[2].numberOfPairs, 1);
  EXPECT_EQ(stock->CapPlayerHave(2), 1);
  EXPECT_EQ(FileHandler::ReadListFromJSON<CostumeEntry>("CapsFile").at(2).numberOfPairs, 1);
  // Only ids of the catalogue have a price; the rest are refused.
  EXPECT_EQ(stock->CapPrice(3), -1);
  EXPECT_EQ(stock->CapPrice(-1), -1);
  stock->RewardCap(7);
  EXPECT_EQ(stock->caps.size(), 3u);
  // Offered for an ad up to the hub's limit.
  EXPECT_TRUE(stock->isShirtBuyAble(1));
  EXPECT_FALSE(stock->isShirtBuyAble(2));
}

// What the files hold replaces the scene's counts place by place; what cannot be right is left out
// and the rest still loads.
TEST_F(WardrobeTest, ListFilesLoadWhatTheyCanAndIgnoreTheRest) {
  FileHandler::SaveToJSON(
      std::vector<CostumeEntry>{{0, 4, 50}, {1, -3, 200}, {2, 5, 201}, {3, 9, 1}}, "shirtFile");
  FileHandler::SaveToJSON(std::vector<CostumeEntry>{{0, 2, 50}}, "CapsFile");
  MakeStock();
  EXPECT_EQ(stock->shirt.size(), 3u);  // longer than the catalogue
  EXPECT_EQ(stock->shirt[0].numberOfPairs, 4);
  EXPECT_EQ(stock->shirt[1].numberOfPairs, 2);  // a negative count keeps the scene's
  EXPECT_EQ(stock->shirt[2].numberOfPairs, 5);
  EXPECT_EQ(stock->caps[0].numberOfPairs, 2);  // shorter: the rest as the scene says
  EXPECT_EQ(stock->caps[1].numberOfPairs, 2);
  EXPECT_EQ(stock->ShirtsPlayerHave(2), 5);
}

TEST_F(WardrobeTest, DogsTakeTheirPiecesFromOneStockAndNeverBelowNothing) {
  FileHandler::SaveToJSON(std::vector<CostumeEntry>{{0, 1, 50}, {1, 2, 200}, {2, 3, 201}},
                          "shirtFile");
  Prefs::SetInt("Dog0_ShirtId", 2);
  Prefs::SetInt("Dog1_ShirtId", 2);
  Prefs::SetInt("Dog0_CapId", 0);
  Prefs::SetInt("Dog1_CapId", 0);       // only one cap 0 is owned
  Prefs::SetInt("Dog1_GlassesId", 12);  // no such glasses
  Prefs::SetInt("Dog1_ShoewId", 1);
  MakeStock();
  DogCostume& rex = MakeDog("Rex", 0);
  DogCostume& bella = MakeDog("Bella", 1);
  EXPECT_EQ(stock->ShirtsPlayerHave(2), 1);
  EXPECT_TRUE(ShirtShown(rex, 2));
  EXPECT_TRUE(ShirtShown(bella, 2));
  EXPECT_EQ(rex.currentCap, 0);
  EXPECT_EQ(bella.currentCap, -1);
  EXPECT_EQ(stock->CapPlayerHave(0), 0);
  EXPECT_EQ(bella.currentGlasses, -1);
  for (const Glassies& g : bella.Glasses) EXPECT_FALSE(g.glasses->ActiveSelf());
  EXPECT_EQ(bella.currentShoew, 1);  // the rest of the outfit loads
  for (const Ref<SceneObject>& mesh : bella.Shoewpos[1].ShoeVarient)
    EXPECT_TRUE(mesh->ActiveSelf());
  EXPECT_EQ(stock->shoewPlayerHave(1), 1);
  // Bella's choice stays hers.
  Select(bella);
  stock->WearShirt(1);
  EXPECT_EQ(rex.currentShirt, 2);
  EXPECT_EQ(Prefs::GetInt("Dog1_ShirtId"), 1);
  EXPECT_EQ(stock->ShirtsPlayerHave(2), 2);
  EXPECT_EQ(stock->ShirtsPlayerHave(1), 1);
  EXPECT_FALSE(ShirtShown(bella, 2));
}

TEST_F(WardrobeTest, WearingAndTakingOffMovePiecesAndNothingElse) {
  MakeStock();
  DogCostume& rex = MakeDog("Rex", 0);
  // No dog selected: nothing happens.
  game->SelectedDog = {};
  stock->WearShirt(0);
  EXPECT_EQ(stock->ShirtsPlayerHave(0), 1);
  EXPECT_EQ(rex.currentShirt, -1);
  Select(rex);
  stock->WearShirt(2);  // none free
  EXPECT_EQ(rex.currentShirt, -1);
  stock->WearShirt(0);
  stock->WearShirt(0);  // the one it wears: counts stay
  EXPECT_EQ(stock->ShirtsPlayerHave(0), 0);
  stock->WearShirt(1);
  EXPECT_EQ(stock->ShirtsPlayerHave(0), 1);
  EXPECT_EQ(stock->ShirtsPlayerHave(1), 1);
  stock->RemoveShirt(1);  // unless it is 1
  EXPECT_EQ(rex.currentShirt, 1);
  stock->RemoveShirt();
  stock->RemoveShirt();  // nothing worn: nothing to return
  EXPECT_EQ(rex.currentShirt, -1);
  EXPECT_EQ(stock->ShirtsPlayerHave(1), 2);
  EXPECT_EQ(Prefs::GetInt("Dog0_ShirtId", 5), -1);
  for (int i = 0; i < kItems; ++i) EXPECT_FALSE(ShirtShown(rex, i));
}

class WardrobePanelTest : public WardrobeTest {
 protected:
  // A shirt panel with cards 0..3; card 3 has no catalogue entry.
  CostumeManager& MakePanel(CostumeType kind = CostumeType::Shirts) {
    SceneObject& object = S().Create("Panel");
    object.SetActive(false);
    CostumeManager& made = object.Add<CostumeManager>();
    made._costumeType = kind;
    for (const char* name : {"Buy", "Use", "Ad"}) {
      SceneObject& button = S().Create(name, &object);
      button.Add<Button>();
      button.Hide();
    }
    made.BuyBtn = *object.Child("Buy")->Get<Button>();
    made.UsebTN = *object.Child("Use")->Get<Button>();
    made.RvBtn = *object.Child("Ad")->Get<Button>();
    for (int i = -1; i <= kItems; ++i) {
      SceneObject& card = S().Create(Named("Card", i), &object);
      FoodItem& item = card.Add<FoodItem>();
      for (auto* marker : {&item.noProductImage, &item.productHaveNotSelected, &item.SelectedObject,
                           &item.PriceBtn, &item.foundItemText}) {
        *marker = S().Create("Marker", &card);
      }
      card.Add<Button>();
      itemDetail& detail = card.Add<itemDetail>();
      detail.selectedObject = item.SelectedObject;
      detail.Costumeid = i;
      if (i < 0) {
        made.None = item;
      } else {
        made.Items.emplace_back(detail);
      }
    }
    object.Show();
    Run(0.6f);
    panel = &made;
    return made;
  }

  itemDetail& Card(int i) { return *panel->Items[i]; }
  FoodItem& Markers(int i) { return *panel->Items[i]->Object().Get<FoodItem>(); }
  void Tap(int i) { Card(i).Object().Get<Button>()->Press(); }
  bool Shown(const Ref<Button>& b) { return b->Object().ActiveSelf(); }

  CostumeManager* panel = nullptr;
};

TEST_F(WardrobePanelTest, SelectingACardOffersUseBuyOrNothing) {
  MakeStock();
  DogCostume& rex = MakeDog("Rex", 0);
  DogCostume& bella = MakeDog("Bella", 1);
  Select(rex);
  MakePanel();
  EXPECT_TRUE(panel->None->SelectedObject->ActiveSelf());  // Rex wears nothing
  EXPECT_EQ(Markers(0).itemPrice, 50);
  EXPECT_TRUE(Markers(2).noProductImage->ActiveSelf());
  Tap(0);
  EXPECT_TRUE(Shown(panel->UsebTN));
  EXPECT_FALSE(Shown(panel->BuyBtn));
  panel->UsebTN->onClick.Invoke();
  EXPECT_EQ(rex.currentShirt, 0);
  // Worn, and none left: no button for Rex; Bella may buy one.
  Tap(1);
  Tap(0);
  EXPECT_FALSE(Shown(panel->UsebTN));
  EXPECT_FALSE(Shown(panel->BuyBtn));
  Select(bella);
  Tap(1);
  Tap(0);
  EXPECT_TRUE(Shown(panel->BuyBtn));
  // Tapping the selected card again changes nothing.
  panel->BuyBtn->Object().Hide();
  Tap(0);
  EXPECT_FALSE(Shown(panel->BuyBtn));
  // The card past the catalogue has no price and no click.
  EXPECT_EQ(Markers(3).itemPrice, 0);
  Tap(3);
  EXPECT_EQ(panel->selectedCostumId, 0);
}

TEST_F(WardrobePanelTest, BuyingFromTheCardDressesTheDogAndTheAdButtonKeepsToItsLimit) {
  MakeStock();
  DogCostume& rex = MakeDog("Rex", 0);
  Select(rex);
  MakePanel();
  CurrencyManager::currentCash = 100;
  Tap(2);  // 201: above the ad limit
  EXPECT_TRUE(Shown(panel->BuyBtn));
  EXPECT_FALSE(Shown(panel->RvBtn));
  panel->BuyBtn->onClick.Invoke();  // too little cash
  EXPECT_TRUE(ui->OutOfCash->ActiveSelf());
  EXPECT_EQ(rex.currentShirt, -1);
  EXPECT_EQ(CurrencyManager::currentCash, 100);
  stock->SetShirtPrice(2, 200);
  Tap(0);
  Tap(2);
  EXPECT_TRUE(Shown(panel->RvBtn));
  panel->CostumReward();  // what the ad pays
  EXPECT_EQ(rex.currentShirt, 2);
  EXPECT_EQ(CurrencyManager::currentCash, 100);
  EXPECT_EQ(stock->ShirtPrice(2), 200);
  EXPECT_FALSE(Shown(panel->BuyBtn));
  // The None card takes it off again.
  panel->None->Object().Get<itemDetail>()->None();
  panel->UsebTN->onClick.Invoke();
  EXPECT_EQ(rex.currentShirt, -1);
  EXPECT_EQ(stock->ShirtsPlayerHave(2), 1);
}

TEST_F(WardrobePanelTest, BowlsAndToysAreOwnedByPreferenceAndPicked) {
  MakeStock();
  SceneObject& red = S().Create("Red");
  SceneObject& blue = S().Create("Blue");
  blue.Hide();
  game->bowlModles = {red, blue};
  game->defaultBowl = red;
  MakePanel(CostumeType::bowl);
  EXPECT_EQ(Prefs::GetInt("BowlId0"), 1);
  EXPECT_EQ(Prefs::GetInt("BowlId1"), 0);
  EXPECT_TRUE(Markers(1).foundItemText->ActiveSelf());
  Tap(1);
  EXPECT_FALSE(Shown(panel->UsebTN));  // not found yet
  Card(1).BuyBowl(1);
  Tap(0);
  Tap(1);
  ASSERT_TRUE(Shown(panel->UsebTN));
  panel->UsebTN->onClick.Invoke();
  EXPECT_FALSE(red.ActiveSelf());
  EXPECT_TRUE(blue.ActiveSelf());
  EXPECT_EQ(game->defaultBowl.TryGet(), &blue);
}

TEST_F(WardrobeTest, TabsShowOnePanelAndIgnoreIndicesThatNameNoTab) {
  SceneObject& object = S().Create("Shop");
  object.SetActive(false);
  ShopManager& shop = object.Add<ShopManager>();
  for (int i = 0; i < 3; ++i) {
    shop.shopCategories.push_back(
        {{}, S().Create(Named("Panel", i)), S().Create(Named("Mark", i))});
  }
  object.Show();
  Frames(1);
  auto panelShown = [&](int i) { return shop.shopCategories[i].categoryPanel->ActiveSelf(); };
  auto markShown = [&](int i) { return shop.shopCategories[i].HeighLighter->ActiveSelf(); };
  EXPECT_EQ(shop.activeCategory, 0);
  EXPECT_FALSE(markShown(0));
  shop.ShowCategoryItems(0);
  EXPECT_TRUE(panelShown(0));
  EXPECT_FALSE(markShown(0));
  shop.ShowCategoryItems(2);
  EXPECT_FALSE(panelShown(0));
  EXPECT_TRUE(markShown(0));
  EXPECT_TRUE(panelShown(2));
  for (int bad : {3, -1, -4}) {
    shop.ShowCategoryItems(bad);
    EXPECT_EQ(shop.activeCategory, 2) << bad;
    EXPECT_TRUE(panelShown(2)) << bad;
  }
}

// Only the selected dog turns, only while the dressing panel is open, and only while the finger
// moves: 0.2 degrees a pixel, a rightward drag turning it clockwise from above.
TEST_F(WardrobeTest, ADragTurnsTheSelectedDogWhileItIsDressed) {
  ui->decorationPopUp = S().Create("Dressing");
  DogCostume& rex = MakeDog("Rex", 0);
  DogCostume& bella = MakeDog("Bella", 1);
  rex.Object().Add<SwipeRotation>();
  bella.Object().Add<SwipeRotation>();
  Select(rex);
  auto yaw = [](DogCostume& dog) { return dog.Object().transform.EulerAngles().y; };
  Input::FingerDown(0, {100, 100});
  Frames(3);  // down and still
  EXPECT_NEAR(yaw(rex), 0.0f, 1e-3f);
  Input::FingerMove(0, {150, 100});
  Frames(1);
  EXPECT_NEAR(yaw(rex), 350.0f, 1e-2f);
  EXPECT_NEAR(yaw(bella), 0.0f, 1e-3f);
  ui->decorationPopUp->Hide();
  Input::FingerMove(0, {250, 100});
  Frames(1);
  EXPECT_NEAR(yaw(rex), 350.0f, 1e-2f);
  Input::FingerUp(0, {250, 100});
  Frames(1);
}

// A hat dug up on the trail reaches the stock through the first cap card, which then shows it
// owned.
TEST_F(WardrobePanelTest, AFoundCapComesThroughItsCard) {
  MakeStock();
  MakeDog("Rex", 0);
  Select(*S().Find("Rex")->Get<DogCostume>());
  MakePanel(CostumeType::Cap);
  itemDetail& first = Card(0);
  const int price = first.GetPrice();
  first.SetPrice(0);
  first.RewardCap(2);
  first.SetPrice(price);
  EXPECT_EQ(stock->caps[2].numberOfPairs, 1);
  EXPECT_EQ(stock->CapPlayerHave(2), 1);
  EXPECT_EQ(first.GetPrice(), 50);
  Frames(1);
  Tap(2);
  EXPECT_TRUE(Shown(panel->UsebTN));
}

class LeashTest : public WardrobeTest {
 protected:
  DogLeashBuyer& MakeShop() {
    SceneObject& object = S().Create("Leashes");
    object.SetActive(false);
    DogLeashBuyer& made = object.Add<DogLeashBuyer>();
    for (int i = 0; i < 3; ++i) {
      DogLeash leash;
      leash.leashName = Named("Leash", i);
      leash.price = 100 * i;
      leash.isPurchased = i == 0;
      leash.isEquipped = i == 0;
      leash.actionButton = S().Create(Named("Button", i), &object).Add<Button>();
      leash.priceText = S().Create(Named("Price", i), &object).Add<Label>();
      made.dogLeashes.push_back(leash);
    }
    object.Show();
    Frames(1);
    return made;
  }
  std::string Text(DogLeashBuyer& shop, int i) { return shop.dogLeashes[i].priceText->text; }
};

TEST_F(LeashTest, OneLeashIsInUseBoughtOnesWaitAndTheChoiceIsKept) {
  {
    DogLeashBuyer& shop = MakeShop();
    CurrencyManager::currentCash = 150;
    EXPECT_EQ(shop.currentEquippedLeash, 0);
    EXPECT_EQ(Text(shop, 0), "Using");
    EXPECT_FALSE(shop.dogLeashes[0].actionButton->interactable);
    EXPECT_EQ(Text(shop, 1), "100");
    shop.LeashAction(2);  // too little cash
    EXPECT_TRUE(ui->OutOfCash->ActiveSelf());
    EXPECT_FALSE(shop.dogLeashes[2].isPurchased);
    shop.LeashAction(1);
    EXPECT_EQ(CurrencyManager::currentCash, 50);
    EXPECT_EQ(Text(shop, 1), "Use");
    EXPECT_EQ(shop.currentEquippedLeash, 0);
    shop.LeashAction(1);
    EXPECT_EQ(shop.currentEquippedLeash, 1);
    EXPECT_EQ(Text(shop, 0), "Use");
    EXPECT_EQ(Text(shop, 1), "Using");
    Destroy(shop.Object());
  }
  Frames(1);
  DogLeashBuyer& again = MakeShop();
  EXPECT_EQ(again.currentEquippedLeash, 1);
  EXPECT_EQ(Text(again, 0), "Use");
  EXPECT_EQ(Text(again, 1), "Using");
  EXPECT_EQ(Text(again, 2), "200");
}

}  // namespace
}  // namespace kw::test
