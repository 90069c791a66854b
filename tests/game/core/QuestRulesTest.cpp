// Which quest takes a progress report, and how chapters are labelled.
#include <gtest/gtest.h>

#include "game/core/QuestRules.h"

namespace kw {
namespace {

// The quest rules are checked here on plain data, without a scene. Q carries the fields a search
// for a quest needs, and QuestForProgress answers with an index into the vector or -1. The dog is
// recognised from the description text alone, which is why whole-word matching has its own table.
struct Q {
  std::string questName;
  std::string description;
  bool isCompleted = false;
};

TEST(QuestRules, NamesTheDogAsAWholeWord) {
  struct Case {
    const char* description;
    const char* dog;
    bool names;
  };
  // The "Zo" row guards the word end: "ë" takes more than one byte in UTF-8, so a check that knows
  // only ASCII letters would see a word end after "Zo".
  const Case cases[] = {
      {"Give Food to Max", "Max", true},
      {"Give Food to Maxi", "Max", false},
      {"Give Food to Maxi", "Maxi", true},
      {"Play with Max Power", "Max", true},
      {"Clean Zoë", "Zoë", true},
      {"Clean Zoë", "Zo", false},
      {"Rescue a Dog from walk trail", "", true},
      {"Clean Bella", "ella", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DescriptionNamesDog(c.description, c.dog), c.names)
        << c.description << " / " << c.dog;
  }
}

TEST(QuestRules, OpenQuestTakesProgressBeforeACompletedOne) {
  const std::vector<Q> quests = {{"Feed Quest", "Give Food to Max", true},
                                 {"Feed Quest", "Give Food to Maxi", false},
                                 {"Feed Quest", "Give Food to Max", false}};
  // Index 0 fits but is completed and index 1 names Maxi, which leaves 2. With an empty dog name
  // the first open quest, index 1, is taken.
  EXPECT_EQ(QuestForProgress(quests, "Feed Quest", "Max"), 2);
  EXPECT_EQ(QuestForProgress(quests, "Feed Quest", "Maxi"), 1);
  EXPECT_EQ(QuestForProgress(quests, "Feed Quest", ""), 1);
}

TEST(QuestRules, OnlyACompletedMatchIsFoundToAnnounceItAgain) {
  const std::vector<Q> quests = {{"Play Quest", "Play with Rex", true},
                                 {"Feed Quest", "Give Food to Rex", false}};
  EXPECT_EQ(QuestForProgress(quests, "Play Quest", "Rex"), 0);
  EXPECT_EQ(QuestForProgress(quests, "Play Quest", "Bo"), -1);
  EXPECT_EQ(QuestForProgress(quests, "Decoration Quest", ""), -1);
}

TEST(QuestRules, ChapterLabelsUseEnglishOrdinals) {
  // The last two digits decide first: 11, 12, 13 and 111 take "th", while 21, 22 and 23 follow
  // their last digit. Zero gives an empty label.
  const std::pair<int, const char*> cases[] = {
      {1, "1st \nChapter"},   {2, "2nd \nChapter"},     {3, "3rd \nChapter"},
      {4, "4th \nChapter"},   {11, "11th \nChapter"},   {12, "12th \nChapter"},
      {13, "13th \nChapter"}, {21, "21st \nChapter"},   {22, "22nd \nChapter"},
      {23, "23rd \nChapter"}, {111, "111th \nChapter"}, {0, ""}};
  for (const auto& [number, label] : cases) EXPECT_EQ(ChapterLabel(number), label) << number;
}

}  // namespace
}  // namespace kw
