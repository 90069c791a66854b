// The bath's tool cards: bought once with cash or a watched ad, refused without it, saved per
// panel, and Use puts the tool in hand.
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "engine/services/HouseAds.h"
#include "engine/services/Services.h"
#include "engine/storage/FileHandler.h"
#include "engine/ui/Selectable.h"
#include "game/services/AdMediationManager.h"
#include "game/services/AdsRespnseHandle.h"
#include "game/washing/WashItemController.h"
#include "game/washing/WashingHandController.h"

namespace kw::test {
namespace {

// Buys and uses cards on one shower panel, checking after each tap the cash, the saved list, the
// card's flag and the tool in hand. SetUp gives the hub a hand with four hidden tools and a
// pop-up, and MakePanel hangs the panel under that pop-up. The ad tests first call MakeAds, which
// collects requests in `ads`; CloseAd then plays the viewer's answer. Cash is static, so a test
// that depends on the amount sets it itself.
class ToolCardsTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    MakeHub();
    SceneObject& handObject = S().Create("Hand");
    hand = &handObject.Add<WashingHandController>();
    // The order matters: a card of WasherType::water is expected to show the entry at index 1, the
    // Shower.
    for (const char* tool : {"Soap", "Shower", "Dryer", "Comb"}) {
      hand->WashObject.push_back({});
      hand->WashObject.back().washer = S().Create(tool, &handObject);
      // Hidden at first, so a tool found active later was put in hand by a card.
      hand->WashObject.back().washer->Hide();
    }
    game->_WashingHandController = *hand;
    game->popUp = S().Create("CardPanel");
  }
  // The presenter below points into this test: the next test gets a provider of its own.
  void TearDown() override {
    Services::SetAds(std::make_unique<HouseAds>());
    CoreTest::TearDown();
  }

  // A shower panel of `cards` cards of 100 each, read from its file as it is made.
  WashItemController& MakePanel(int cards) {
    SceneObject& panel = S().Create("Shower", game->popUp.TryGet());
    // Kept inactive while it is put together, so the controller comes to life at Show() with its
    // type, file name, buttons and cards already set.
    panel.SetActive(false);
    auto& controller = panel.Add<WashItemController>();
    controller.type = WasherType::water;
    // The tests read and write the same name through FileHandler. A test that needs saved data
    // must write it before calling MakePanel.
    controller.FileName = "ShowerData";
    controller.BuyBtn = S().Create("Buy", &panel);
    controller.BuyBtn->Add<Button>();
    controller.UsebTN = S().Create("Use", &panel);
    controller.UsebTN->Add<Button>();
    controller.rv_Btn = S().Create("Ad", &panel);
    controller.rv_Btn->Add<Button>();
    for (int i = 0; i < cards; ++i) {
      SceneObject& card = S().Create("Card" + std::to_string(i), &panel);
      auto& properties = card.Add<cleaningItemPorperties>();
      // The id equals the card's position in cleaningItems, and the saved list keeps that order
      // too: card 1 is saved[1].
      properties.productId = i;
      properties.itemPrice = 100;
      properties.SelectedObject = S().Create("Selected", &card);
      properties.PriceBtn = S().Create("Price", &card);
      controller.cleaningItems.push_back(properties);
    }
    panel.Show();
    Run(0.5f);
    return controller;
  }

  // Calls the click listeners directly, without a pointer and without looking at whether the
  // button is shown. Where the offer itself matters, the test checks ActiveSelf first.
  void Tap(const Ref<SceneObject>& button) { button->Get<Button>()->onClick.Invoke(); }

  // House ads whose cards the test closes, watched or not, and the game's ad policy over them.
  void MakeAds() {
    auto provider = std::make_unique<HouseAds>();
    // The request is only stored, so the ad counts as open until CloseAd calls its `closed`.
    provider->SetPresenter([this](HouseAdRequest request) { ads.push_back(std::move(request)); });
    // Installed before the ad manager is created, so the manager works with this provider from its
    // first frame.
    Services::SetAds(std::move(provider));
    S().Create("AdManager").Add<AdMediationManager>();
    S().Create("Ads").Add<AdsRespnseHandle>();
    Frames(3);
  }
  void CloseAd(bool watched) {
    // Exactly one ad must be open. A failure here leaves only this helper; the calling test runs
    // on.
    ASSERT_EQ(ads.size(), 1u);
    // Taken out and the list emptied before the callback runs, so that a request made from within
    // `closed` would be kept for the next CloseAd.
    HouseAdRequest request = std::move(ads.front());
    ads.clear();
    request.closed(watched);
    Frames(2);
  }

  WashingHandController* hand = nullptr;
  std::vector<HouseAdRequest> ads;
};

TEST_F(ToolCardsTest, WithoutCashNothingIsBoughtAndNothingChanges) {
  auto& panel = MakePanel(2);
  CurrencyManager::currentCash = 50;
  panel.cleaningItems[1]->SelectItem();
  // Buy is offered even at 50 cash against a price of 100; the refusal comes at the tap.
  EXPECT_TRUE(panel.BuyBtn->ActiveSelf());
  Tap(panel.BuyBtn);
  EXPECT_FALSE(panel.cleaningItems[1]->isPurchased);
  EXPECT_EQ(CurrencyManager::currentCash, 50);
  EXPECT_FALSE(hand->WashObject[1].washer->ActiveSelf());
  // A refused purchase must not write the file, and reading it then gives an empty list.
  EXPECT_TRUE(FileHandler::ReadListFromJSON<Data_Saver>("ShowerData").empty());
}

TEST_F(ToolCardsTest, ABoughtCardIsSavedAndGoesStraightIntoTheHand) {
  auto& panel = MakePanel(2);
  CurrencyManager::currentCash = 250;
  panel.cleaningItems[1]->SelectItem();
  Tap(panel.BuyBtn);
  EXPECT_TRUE(panel.cleaningItems[1]->isPurchased);
  // 250 less the price of 100.
  EXPECT_EQ(CurrencyManager::currentCash, 150);
  EXPECT_EQ(hand->washerType, WasherType::water);
  EXPECT_TRUE(hand->WashObject[1].washer->ActiveSelf());
  EXPECT_FALSE(game->popUp->ActiveSelf());
  const auto saved = FileHandler::ReadListFromJSON<Data_Saver>("ShowerData");
  // The whole panel is saved, not just the bought card, so two entries are expected. The assertion
  // also guards the indexing below.
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_FALSE(saved[0].ispurchased);
  EXPECT_TRUE(saved[1].ispurchased);
}

TEST_F(ToolCardsTest, AFileLongerThanThePanelLoadsWhatFits) {
  // Three entries for two cards: the first is owned, the second is not, and the third has no card
  // to go to.
  FileHandler::SaveToJSON(std::vector<Data_Saver>{{true, false}, {false, false}, {true, true}},
                          "ShowerData");
  auto& panel = MakePanel(2);
  EXPECT_TRUE(panel.cleaningItems[0]->isPurchased);
  EXPECT_FALSE(panel.cleaningItems[1]->isPurchased);
  // An owned card is used without paying again.
  CurrencyManager::currentCash = 0;
  panel.cleaningItems[0]->SelectItem();
  EXPECT_TRUE(panel.UsebTN->ActiveSelf());
  Tap(panel.UsebTN);
  EXPECT_EQ(hand->washerType, WasherType::water);
  EXPECT_TRUE(hand->WashObject[1].washer->ActiveSelf());
}

TEST_F(ToolCardsTest, AWatchedAdBuysTheCardForNothingAndItStaysBought) {
  MakeAds();
  auto& panel = MakePanel(2);
  CurrencyManager::currentCash = 40;
  panel.cleaningItems[1]->SelectItem();
  ASSERT_TRUE(panel.rv_Btn->ActiveSelf());  // priced within the rewarded limit, tutorial over

  // An ad closed early gives nothing.
  Tap(panel.rv_Btn);
  CloseAd(false);
  EXPECT_FALSE(panel.cleaningItems[1]->isPurchased);
  EXPECT_TRUE(FileHandler::ReadListFromJSON<Data_Saver>("ShowerData").empty());

  // The unwatched ad must not use up the offer: the same button asks for a second one.
  Tap(panel.rv_Btn);
  CloseAd(true);
  EXPECT_TRUE(panel.cleaningItems[1]->isPurchased);
  EXPECT_EQ(panel.cleaningItems[1]->itemPrice, 100);  // the price shows again on the next start
  // The 40 in cash would not cover the price of 100, and the ad leaves it untouched.
  EXPECT_EQ(CurrencyManager::currentCash, 40);
  EXPECT_EQ(hand->washerType, WasherType::water);
  EXPECT_TRUE(hand->WashObject[1].washer->ActiveSelf());
  const auto saved = FileHandler::ReadListFromJSON<Data_Saver>("ShowerData");
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_TRUE(saved[1].ispurchased);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(ToolCardsTest, NoAdOfferDuringTheTutorialOrAboveTheRewardedLimit) {
  MakeAds();
  auto& panel = MakePanel(2);
  // Only this card goes above the limit; the other keeps its price of 100, which the test above
  // shows to be within it.
  panel.cleaningItems[1]->itemPrice = 250;
  panel.cleaningItems[1]->SelectItem();
  EXPECT_FALSE(panel.rv_Btn->ActiveSelf());
  tutorial->isTutorialEnd = false;
  // At 100 this card would be offered for an ad, so here only the unfinished tutorial can hide the
  // button.
  panel.cleaningItems[0]->SelectItem();
  EXPECT_FALSE(panel.rv_Btn->ActiveSelf());
}

TEST_F(ToolCardsTest, ARewardForACardThatIsGoneIsDropped) {
  MakeAds();
  auto& panel = MakePanel(2);
  panel.cleaningItems[1]->SelectItem();
  Tap(panel.rv_Btn);
  // The ad is still open when the panel goes, and the cards are its children, so the reward
  // arrives with nothing left to give it to.
  Destroy(panel.Object());
  CloseAd(true);
  EXPECT_EQ(ErrorCount(), 0);
  EXPECT_TRUE(FileHandler::ReadListFromJSON<Data_Saver>("ShowerData").empty());
}

}  // namespace
}  // namespace kw::test
