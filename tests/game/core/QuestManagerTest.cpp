// The quest list: who takes progress, what is refused, what a claim pays, what survives a restart.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/storage/FileHandler.h"
#include "game/core/QuestProperties.h"

namespace kw::test {
namespace {

// These tests drive the quest list through the hub that the fixture makes: quests are added or
// loaded, progress is reported by quest name, amount and dog, and a claim goes through the quest's
// row. The checks read selectedQuests, the saved "QuestData" list and the on-screen marks. Saved
// data has to be written before MakeHub, because the list is loaded while the hub is made. At is
// bounds-checked, so a missing quest throws instead of reading past the end.
class QuestManagerTest : public CoreTest {
 protected:
  Quest& At(size_t i) { return *quests->selectedQuests.at(i); }
};

TEST_F(QuestManagerTest, ProgressGoesToTheOpenQuestBeforeACompletedOne) {
  MakeHub();
  AddNeedQuest("Feed Quest", "Max");
  quests->UpdateQuestProgress("Feed Quest", 1, "Max");
  ASSERT_TRUE(At(0).isCompleted);
  AddNeedQuest("Feed Quest", "Max");  // accepted beside the unclaimed one
  ASSERT_EQ(quests->selectedQuests.size(), 2u);

  // Both quests fit the name and the dog, so the report has to pass over index 0, though it comes
  // first, and reach the open one at index 1.
  quests->UpdateQuestProgress("Feed Quest", 1, "Max");
  EXPECT_TRUE(At(1).isCompleted);
  EXPECT_EQ(At(0).currentAmount, 1);
}

TEST_F(QuestManagerTest, OnlyACompletedMatchIsAnnouncedAgain) {
  MakeHub();
  AddNeedQuest("Feed Quest", "Max");
  quests->UpdateQuestProgress("Feed Quest", 3, "Max");
  EXPECT_EQ(At(0).currentAmount, 1);  // clamped to the target
  // Clears what the first completion wrote, so the text below can only come from a second
  // announcement.
  game->quest_text->text = "";
  quests->UpdateQuestProgress("Feed Quest", 1, "Max");
  EXPECT_EQ(game->quest_text->text, "Feed Quest Completed");
  EXPECT_TRUE(game->QuestInstruction->Shown());
}

TEST_F(QuestManagerTest, ADogsQuestTakesProgressOnlyForItsWholeName) {
  MakeHub();
  AddNeedQuest("Feed Quest", "Maxi");
  // "Max" is the start of "Maxi", so a plain substring search would complete this quest by
  // mistake.
  quests->UpdateQuestProgress("Feed Quest", 1, "Max");
  EXPECT_FALSE(At(0).isCompleted);
  // An empty dog name fits a quest for any dog.
  quests->UpdateQuestProgress("Feed Quest", 1, "");
  EXPECT_TRUE(At(0).isCompleted);
}

TEST_F(QuestManagerTest, RefusesAnOpenQuestOfTheSameNameAndACompletedOneTimeQuest) {
  MakeHub();
  AddNeedQuest("Play Quest", "Rex", 0);
  AddNeedQuest("Play Quest", "Bo", 0);
  EXPECT_EQ(quests->selectedQuests.size(), 1u);

  // Once completed, this quest still blocks its own repeat, unlike the feed quest of the first
  // test. The final count of 2 is the play quest plus a single maintenance quest.
  quests->AddQuest({}, true, "Maintenance Quest", "Fix Electric Pole", 1, 0, false, 60, 10, 5, "");
  quests->UpdateQuestProgress("Maintenance Quest", 1, "");
  quests->AddQuest({}, true, "Maintenance Quest", "Fix Electric Pole", 1, 0, false, 60, 10, 5, "");
  EXPECT_EQ(quests->selectedQuests.size(), 2u);
}

TEST_F(QuestManagerTest, ClaimingPaysTheQuestAndRemovesIt) {
  MakeHub();
  Run(0.1f);
  const int before = CurrencyManager::currentCash;
  quests->AddQuest({}, false, "Rescue  Quest", "Rescue a Dog from walk trail", 1, 0, false, 150,
                   120, 1, "");
  quests->UpdateQuestProgress("Rescue  Quest", 1, "");
  // Taken before the claim, which removes the quest and would make At(0) throw afterwards.
  SceneObject& row = *At(0).questUi;
  row.Get<QuestProperties>()->ClaimMe();

  EXPECT_EQ(levels->currentLevel, 2);
  EXPECT_EQ(levels->currentXP, 120);
  EXPECT_EQ(CurrencyManager::currentCash, before + 150);
  EXPECT_TRUE(quests->selectedQuests.empty());
  EXPECT_EQ(quests->deletedQuest, 1);
  EXPECT_TRUE(quests->NoQuestPopUp->Shown());
  EXPECT_TRUE(FileHandler::ReadListFromJSON<SaveData>("QuestData").empty());
}

TEST_F(QuestManagerTest, ARestartKeepsCompletedQuestsAndSkipsThoseOfUnknownTemplates) {
  // Marks this app version as already started; without the key the saved quests would be dropped.
  Prefs::SetInt("version" + App::Version(), 1);
  // Two of the four come back. Feed Quest stands at 0 of 1, so it is not completed, and the last
  // number of Lost Quest, 42, matches no template.
  FileHandler::SaveToJSON(
      std::vector<SaveData>{{"Play Quest", "Play with Rex", 1, 1, true, 60, 10, 0},
                            {"Lost Quest", "Gone", 1, 1, true, 5, 5, 42},
                            {"Feed Quest", "Give Food to Rex", 1, 0, false},
                            {"Cleaning Quest", "Clean Rex", 1, 1, true, 100, 10, 4}},
      "QuestData");
  MakeHub();
  ASSERT_EQ(quests->selectedQuests.size(), 2u);
  EXPECT_EQ(At(0).questName, "Play Quest");
  EXPECT_EQ(At(1).questName, "Cleaning Quest");
  // Completed rows go to the top, so the later one stands above.
  EXPECT_EQ(At(1).questUi->SiblingIndex() < At(0).questUi->SiblingIndex(), true);
  EXPECT_TRUE(quests->QuestMark->Shown());
}

TEST_F(QuestManagerTest, ANewAppVersionStartsWithNoQuests) {
  FileHandler::SaveToJSON(std::vector<SaveData>{{"Play Quest", "Play with Rex", 1, 1, true}},
                          "QuestData");
  // No version key was set, so the saved quest is dropped and the key is written for the next
  // start.
  MakeHub();
  EXPECT_TRUE(quests->selectedQuests.empty());
  EXPECT_EQ(Prefs::GetInt("version" + App::Version()), 1);
}

}  // namespace
}  // namespace kw::test
