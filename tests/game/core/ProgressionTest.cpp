// The player's level and cash: thresholds, level-ups, the tutorial's balances and the counter.
#include <gtest/gtest.h>

#include <limits>

#include "CoreFixture.h"
#include "engine/ui/Graphic.h"
#include "game/core/CoinsManager.h"

namespace kw::test {
namespace {

class ProgressionTest : public CoreTest {};

TEST_F(ProgressionTest, ThresholdsFollowTheListThenRiseBy240) {
  // Past the end of the list each level adds 240 to the last entry: level 4 is 450 + 240 = 690 and
  // level 6 is 450 + 3 * 240 = 1170.
  const std::vector<int> list = {100, 250, 450};
  const std::pair<int, int> cases[] = {{0, 0}, {1, 100}, {2, 250}, {3, 450}, {4, 690}, {6, 1170}};
  for (const auto& [level, threshold] : cases) {
    EXPECT_EQ(LevelManager::Threshold(list, level), threshold) << level;
  }
}

TEST_F(ProgressionTest, ExperienceRaisesTheLevelAsOftenAsItAllows) {
  MakeHub();
  levels->xpText = &S().Create("Xp", hub).Add<Label>();
  Run(0.1f);
  EXPECT_EQ(Prefs::GetInt("PlayerLevel"), 1);
  EXPECT_EQ(Prefs::GetInt("PlayerXP"), 0);
  // Experience is a running total that a level-up does not reset. 120 passes 100 and gives level
  // 2; 400 more makes 520, which passes 250 and 450 in one call; 170 more makes 690, and reaching
  // a threshold is enough.
  levels->AddXP(120);
  EXPECT_EQ(levels->currentLevel, 2);
  EXPECT_EQ(levels->xpText->text, "<color=#BAF500>XP</color> 120 / 250");
  levels->AddXP(400);
  EXPECT_EQ(levels->currentLevel, 4);
  EXPECT_EQ(levels->xpToNextLevel, 690);
  levels->AddXP(170);  // exactly on the threshold
  EXPECT_EQ(levels->currentLevel, 5);
  EXPECT_EQ(Prefs::GetInt("PlayerXP"), 690);
}

// Stored values at the ends of an int (an edited or damaged file) load in range and never hang.
TEST_F(ProgressionTest, ExtremeStoredValuesComeBackInRange) {
  struct Case {
    int level, xp, cash;
    int wantLevelAtMost, wantCash;
  };
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  // Levels come back between 1 and 999 and cash never below 0. The largest int is a legal balance
  // and is kept, while -1 becomes 0.
  const Case cases[] = {{kMax, kMax, kMax, 999, kMax}, {kMin, kMin, kMin, 1, 0}, {0, -5, -1, 1, 0}};
  for (const Case& c : cases) {
    // Rebuilds the engine by hand, so no row sees the values stored by the one before.
    TearDown();
    SetUp();
    Prefs::SetInt("PlayerLevel", c.level);
    Prefs::SetInt("PlayerXP", c.xp);
    Prefs::SetInt("PlayerCash", c.cash);
    MakeHub(4);
    Run(0.1f);
    EXPECT_GE(levels->currentLevel, 1);
    EXPECT_LE(levels->currentLevel, c.wantLevelAtMost);
    EXPECT_GE(levels->currentXP, 0);
    EXPECT_EQ(CurrencyManager::currentCash, c.wantCash);
    cash->AddCash(kMax);  // saturates instead of wrapping round to a debt
    EXPECT_EQ(CurrencyManager::currentCash, kMax);
    levels->AddXP(kMax);
    EXPECT_GE(levels->currentXP, 0);
  }
}

TEST_F(ProgressionTest, TheBarShowsTheShareOfTheCurrentLevel) {
  MakeHub();
  levels->FillBar = &S().Create("Bar", hub).Add<UiImage>();
  Run(0.1f);
  // Level 2 runs from 100 to 250, so the bar shows (175 - 100) / (250 - 100) = 0.5. It takes time
  // to get there, hence the wait.
  levels->AddXP(175);  // level 2: 75 of 150
  Run(0.6f);
  EXPECT_NEAR(levels->FillBar->fillAmount, 0.5f, 1e-4f);
  levels->AddXP(75);  // level 3 starts: the bar empties at once
  EXPECT_EQ(levels->FillBar->fillAmount, 0.0f);
}

TEST_F(ProgressionTest, TheTutorialSetsTheStartingBalance) {
  struct Case {
    int stage;
    int stored;  // -1: none
    int expected;
  };
  // Stage 0 resets any balance to 100, stage 1 lifts 150 to 220 but leaves 300 alone, and stage 4
  // keeps what is stored, falling back to 100 when nothing is.
  const Case cases[] = {{4, -1, 100}, {0, 500, 100}, {1, 150, 220}, {1, 300, 300}, {4, 40, 40}};
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    // A negative value leaves the key unwritten, which is not the same as storing 0.
    if (c.stored >= 0) Prefs::SetInt("PlayerCash", c.stored);
    MakeHub(c.stage);
    Run(0.05f);
    EXPECT_EQ(CurrencyManager::currentCash, c.expected) << c.stage << " " << c.stored;
  }
}

TEST_F(ProgressionTest, TheCounterShowsTheBalanceThenCountsEachChange) {
  MakeHub();
  cash->cashText = &S().Create("Cash", hub).Add<Label>();
  Run(0.05f);
  EXPECT_EQ(cash->cashText->text, " 100");
  cash->AddCash(-40);
  // The balance is saved at once; only the label waits for the coins, so leaving in between loses
  // nothing.
  EXPECT_EQ(Prefs::GetInt("PlayerCash"), 60);
  Run(1.0f);
  EXPECT_EQ(cash->cashText->text, " 100");  // the coins are still flying
  Run(2.0f);
  EXPECT_EQ(cash->cashText->text, " 60");
}

TEST_F(ProgressionTest, AFlyInFliesOnlyTheIconsThatAreBack) {
  SceneObject& target = S().Create("Counter");
  target.transform.SetPosition({100, 50, 0});
  SceneObject& flight = S().Create("Flight");
  flight.SetActive(false);
  CoinsManager& coins = flight.Add<CoinsManager>();
  coins.target = target;
  for (int i = 0; i < 10; ++i) coins.coinsQueue.push_back(S().Create("Coin", &flight));
  flight.Show();
  coins.AddFood();
  // The first call took all ten icons. This one finds none and must add nothing, so Coins() ends
  // at 10, not 20, and the same ten return to the queue hidden.
  coins.AddFood();  // the same frame: the pool is empty
  EXPECT_TRUE(coins.coinsQueue.empty());
  Run(2.0f);
  EXPECT_EQ(coins.Coins(), 10);
  EXPECT_EQ(coins.coinsQueue.size(), 10u);
  for (const Ref<SceneObject>& coin : coins.coinsQueue) EXPECT_FALSE(coin->Shown());
}

TEST_F(ProgressionTest, SpendingNothingStillSavesButFliesNoCoins) {
  MakeHub();
  SceneObject& flight = S().Create("Flight");
  flight.SetActive(false);
  CoinsManager& coins = flight.Add<CoinsManager>();
  coins.coinsQueue.push_back(S().Create("Coin", &flight));
  flight.Show();
  cash->_cashAnimation = coins;
  Run(0.05f);
  // A change of zero must leave the single coin in the queue; the real change below takes it out
  // at once.
  cash->SubtractCash(0);
  EXPECT_EQ(coins.coinsQueue.size(), 1u);
  cash->AddCash(-40);
  EXPECT_TRUE(coins.coinsQueue.empty());
  EXPECT_EQ(CurrencyManager::currentCash, 60);
}

}  // namespace
}  // namespace kw::test
