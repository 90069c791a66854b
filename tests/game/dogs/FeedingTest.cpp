// The food corner's cards: buying with cash or an ad, pouring a portion, and the timing of eating.
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "engine/ui/Selectable.h"
#include "game/core/UIManager.h"
#include "game/dogs/FoodItem.h"
#include "game/dogs/FoodManager.h"

namespace kw::test {
namespace {

// The food corner is tested with two cards, a free one at index 0 and one for 150 at index 1.
// pourFood chooses a card, the buy button or RewardFood obtains the portion and pours it, and
// PourNow pours a portion already owned. Pouring uses up isHaveProduct and puts Eat on a timer.
// The cards, the poured food and the cash are shared through panel, game and CurrencyManager.
class FeedingTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    MakeHub();
    UIManager& ui = hub->Add<UIManager>();
    ui.OutOfCash = S().Create("OutOfCash");
    ui.OutOfCash->Hide();
    SceneObject& panelObject = S().Create("FoodPanel");
    // The panel stays inactive until its cards and buttons are in place, so it does not start half
    // filled.
    panelObject.SetActive(false);
    panel = &panelObject.Add<FoodManager>();
    for (int price : {0, 150}) {
      SceneObject& card = S().Create("Card" + std::to_string(price), &panelObject);
      panel->foodItems.emplace_back(card.Add<FoodItem>());
      panel->foodItems.back()->itemPrice = price;
      // Added in step with foodItems, because one index names both the card and the food it pours.
      game->dogFoods.push_back(DogFood{S().Create("Poured"), {}, {}, {}});
      game->dogFoods.back().FoodPrefeb->Hide();
    }
    for (const char* name : {"Buy", "Use", "Ad"}) S().Create(name, &panelObject).Add<Button>();
    panel->BuyButton = *panelObject.Child("Buy");
    panel->useButton = *panelObject.Child("Use");
    panel->rVbTN = *panelObject.Child("Ad");
    panelObject.Show();
    Frames(1);
  }

  FoodItem& Card(int i) { return *panel->foodItems[i]; }
  void Press(const Ref<SceneObject>& button) { button->Get<Button>()->onClick.Invoke(); }

  FoodManager* panel = nullptr;
};

TEST_F(FeedingTest, CashEqualToThePriceBuysAndPoursAndOneLessDoesNot) {
  for (int cash : {149, 150}) {
    CurrencyManager::currentCash = cash;
    UIManager::Instance()->OutOfCash->Hide();
    // The failed purchase leaves its card chosen, so the choice is cleared to give both rounds the
    // same start.
    game->lastSelectedFood = {};
    Card(1).isSelected = false;
    game->pourFood(1);
    EXPECT_FALSE(panel->useButton->ActiveSelf());
    Press(panel->BuyButton);
    const bool bought = cash == 150;
    EXPECT_EQ(UIManager::Instance()->OutOfCash->ActiveSelf(), !bought) << cash;
    // The price is taken in full or not at all: 150 leaves 0, and 149 stays untouched.
    EXPECT_EQ(CurrencyManager::currentCash, bought ? 0 : 149) << cash;
    EXPECT_EQ(game->dogFoods[1].FoodPrefeb->ActiveSelf(), bought) << cash;
  }
  // The portion is used up by pouring it.
  EXPECT_FALSE(Card(1).isHaveProduct);
  EXPECT_FALSE(game->lastSelectedFood);
}

TEST_F(FeedingTest, TheAdButtonShowsOnlyForCardsUpToTheLimit) {
  game->RvGold = 150;
  game->pourFood(1);
  EXPECT_TRUE(panel->rVbTN->ActiveSelf());
  game->RvGold = 149;
  // Choosing the free card in between makes the next call a fresh choice, so the button is judged
  // against the new limit of 149.
  game->pourFood(0);
  game->pourFood(1);
  EXPECT_FALSE(panel->rVbTN->ActiveSelf());
}

TEST_F(FeedingTest, ARewardedPurchaseTakesNoCashAndKeepsThePrice) {
  CurrencyManager::currentCash = 10;
  // RewardFood is given no card, so the one to pay out has to be chosen first.
  game->pourFood(1);
  game->RewardFood();
  EXPECT_EQ(CurrencyManager::currentCash, 10);
  EXPECT_EQ(Card(1).itemPrice, 150);
  EXPECT_TRUE(game->dogFoods[1].FoodPrefeb->ActiveSelf());
}

TEST_F(FeedingTest, ASecondPourPutsOffEating) {
  Card(0).isHaveProduct = true;
  game->PourNow(0);
  Run(1.5f);
  // The first pour used up the portion, so another is needed for the second.
  Card(0).isHaveProduct = true;
  game->PourNow(0);
  Run(1.5f);
  // Three seconds after the first pour and 1.5 after the second, eating is still to come. It is
  // over by 2.5 seconds after the second pour, so a timer kept from the first would have run out
  // before this check.
  EXPECT_TRUE(game->IsCallPending(&GameManager::Eat));
  Run(1.0f);
  EXPECT_FALSE(game->IsCallPending(&GameManager::Eat));
}

}  // namespace
}  // namespace kw::test
