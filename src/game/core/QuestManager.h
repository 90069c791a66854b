// The quest list: adding and advancing quests, their rows in the quest panel, the badge, the
// chapter labels and the quest file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/Quest.h"
#include "game/core/Singleton.h"

namespace kw {

// Holds the quest list and its panel widgets, and is reached from elsewhere through the shared
// instance. Quests in play are shared pointers, the same kind that a panel row holds, so row and
// list can refer to one object. A row reads its quest when it is enabled, and a claimed quest
// comes back here to be taken off the list.
class DogBehaviour;
class UiImage;
class Label;

class QuestManager : public Singleton<QuestManager> {
 public:
  // The place is the number, so inserting or erasing an entry anywhere but at the end renumbers
  // all that follow.
  std::vector<Quest> allQuests;  // templates: number n stands at place n
  // Ownership is shared: a quest dropped from this list lives on while a row or a caller still
  // holds a pointer to it.
  std::vector<std::shared_ptr<Quest>> selectedQuests;
  Ref<SceneObject> DummyQuest;  // the hidden row template
  Ref<SceneObject> Quest_Align;
  Ref<SceneObject> QuestMark;
  Ref<SceneObject> NoQuestPopUp;
  Ref<Label> CompletionAmount;
  Ref<UiImage> FillBar;
  std::vector<Ref<Label>> _chapters;
  std::string QuestData = "QuestData";
  int deletedQuest = 0;
  std::shared_ptr<Quest> newQuest;

  static void Describe(Type<QuestManager>& type);

  void AddQuest(Ref<DogBehaviour> questDog, bool _oneTime, std::string QuestName, std::string descr,
                int targetAmount, int currentAmount, bool isCOMPLETED, int completionCoins,
                int completionXp, int SelectedQuestNumber, std::string dogname);
  std::shared_ptr<Quest> creatAndAddNewQuest(Ref<DogBehaviour> questDog, bool _oneTime,
                                             std::string QuestName, std::string descr,
                                             int targetAmount, int currentAmount, bool isCOMPLETED,
                                             int completionCoins, int completionXp,
                                             int SelectedQuestNumber,
                                             std::string QuestOnlyCompleteusing);
  void UpdateQuestProgress(std::string questName, int amount, std::string dogName);
  void SaveQuestData();
  // ClaimMe calls this last of its payout steps, with a pointer of its own, so the quest outlives
  // its row here.
  void RemoveQuest(const std::shared_ptr<Quest>& q);
  void ShowLoadedData();
  void printChapterNumber();
  void CheckCompletion();

 private:
  void Awake() override;

  void ForgetQuestsOfOldVersion();
  void LoadCompletedQuests();
  Ref<SceneObject> MakeRow(const std::shared_ptr<Quest>& quest, bool toTop);
  void ShowNoQuestPanelIfEmpty();
  void RefreshBadge();
  bool AnyCompleted() const;
};

}  // namespace kw
