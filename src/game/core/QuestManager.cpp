// The quest list: adding and advancing quests, their rows in the quest panel, the badge, the
// chapter labels and the quest file.
#include "game/core/QuestManager.h"

#include <fmt/format.h>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Content.h"
#include "engine/storage/FileHandler.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/QuestProperties.h"
#include "game/core/QuestRules.h"
#include "game/core/RefreshVerticalLayout.h"
#include "game/tutorial/TutorialManager.h"

namespace kw {
namespace {

// Holds the player's quests in selectedQuests and keeps their panel rows, the badge and the quest
// file in line with that list. Awake loads the completed quests, and AddQuest appends open ones,
// each with a row copied from a hidden template. UpdateQuestProgress advances a matching quest and
// runs its completion action, and RemoveQuest takes a quest out of the list. These three write the
// whole list back to the file. Actions are not saved, so each quest takes them from its template
// in allQuests.
constexpr float kCompletionRefreshDelay = 2.0f;  // seconds after a change
constexpr float kClaimRefreshDelay = 0.5f;       // seconds after a claim

// Counts as not over while there is no tutorial manager.
bool TutorialOver() {
  TutorialManager* tutorial = TutorialManager::Instance();
  return tutorial && tutorial->isTutorialEnd;
}

}  // namespace

// A finished quest ignores further reports. At 4 of 5, an amount of 3 makes 7, which completes the
// quest and is cut back to 5.
void Quest::UpdateProgress(int amount, SceneObject* questBtn) {
  if (isCompleted) return;
  currentAmount += amount;
  if (currentAmount < targetAmount) return;
  isCompleted = true;
  currentAmount = targetAmount;
  if (questBtn && TutorialOver()) questBtn->Show();
}

void QuestManager::Awake() {
  // Must come before the load, or quests of the previous version would be read once more.
  ForgetQuestsOfOldVersion();
  selectedQuests.clear();
  deletedQuest = Prefs::GetInt("deletedQuest", 0);
  LoadCompletedQuests();
  ShowNoQuestPanelIfEmpty();
  ShowLoadedData();
  // CheckCompletion copies the level bar, which LevelManager animates over half a second; the
  // delay lets it settle first.
  CallLater(&QuestManager::CheckCompletion, kCompletionRefreshDelay);
  RefreshBadge();
}

// Each new app version starts once with no quests.
void QuestManager::ForgetQuestsOfOldVersion() {
  // Each version has a key of its own, so version 1.2 sets "version1.2" and the file is deleted
  // only at the first start that finds no such key.
  const std::string key = "version" + App::Version();
  if (Prefs::GetInt(key, 0) != 0) return;
  Prefs::SetInt(key, 1);
  FileHandler::Deletejson(QuestData);
}

// Only completed quests outlive a start; the open ones are added again by whoever needs them. A
// record whose template is gone is skipped so that the others still load.
void QuestManager::LoadCompletedQuests() {
  for (const SaveData& saved : FileHandler::ReadListFromJSON<SaveData>(QuestData)) {
    // Open quests are only left out of the list here; they disappear from the file at the next
    // save, which writes just what the list holds.
    if (!saved.isCompleted) continue;
    if (saved.SelectedQuestNumber < 0 ||
        saved.SelectedQuestNumber >= static_cast<int>(allQuests.size())) {
      Log(fmt::format("Quest '{}' names no template {}; skipped", saved.questName,
                      saved.SelectedQuestNumber));
      continue;
    }
    // The number serves as an index here, while creatAndAddNewQuest searches for a template that
    // carries it. Both find the same template only if each one's SelectedQuestNumber equals its
    // place in allQuests.
    const Quest& model = allQuests[saved.SelectedQuestNumber];
    auto quest = std::make_shared<Quest>();
    quest->questName = saved.questName;
    quest->description = saved.description;
    quest->targetAmount = saved.targetAmount;
    quest->currentAmount = saved.currentAmount;
    quest->isCompleted = saved.isCompleted;
    quest->completionCoins = saved.completionCoins;
    quest->completionXp = saved.completionXp;
    quest->SelectedQuestNumber = saved.SelectedQuestNumber;
    // The file holds no actions, so they come from the template. The dog, its name and
    // OneTimeQuest are not in the file either and keep their defaults.
    quest->_event = model._event;
    quest->_OnComplete = model._OnComplete;
    selectedQuests.push_back(quest);
  }
}

void QuestManager::ShowLoadedData() {
  for (const auto& quest : selectedQuests) {
    // Removes the old row first, so that a repeated call replaces the rows instead of doubling
    // them.
    if (quest->questUi) Destroy(*quest->questUi);
    // Each completed row goes in at the very top, so quests loaded as A, B, C are shown as C, B,
    // A.
    quest->questUi = MakeRow(quest, quest->isCompleted);
  }
  printChapterNumber();
}

// A row is a copy of the hidden template, beside it; completed quests go to the top.
Ref<SceneObject> QuestManager::MakeRow(const std::shared_ptr<Quest>& quest, bool toTop) {
  // Without a template the quest simply has no row, so code that uses questUi has to test it.
  if (!DummyQuest) return {};
  SceneObject& row = Instantiate(*DummyQuest, DummyQuest->Parent());
  // Set before the row is shown, because showing a row refreshes its texts from its quest.
  if (auto* properties = row.Get<QuestProperties>()) properties->quest = quest;
  row.Show();
  if (toTop) {
    row.SetSiblingIndex(0);
  } else {
    row.SetAsLastSibling();
  }
  return row;
}

// A quest is refused while one of the same name is open, or when a completed one was for one time
// only. A completed repeatable quest does not block, so the list can hold a finished and an open
// quest with the same name. The unnamed flag is ignored: a new quest starts open.
void QuestManager::AddQuest(Ref<DogBehaviour> questDog, bool _oneTime, std::string QuestName,
                            std::string descr, int targetAmount, int currentAmount, bool,
                            int completionCoins, int completionXp, int SelectedQuestNumber,
                            std::string dogname) {
  bool refused = false;
  for (const auto& quest : selectedQuests) {
    if (quest->questName != QuestName) continue;
    if (!quest->isCompleted || quest->OneTimeQuest) refused = true;
  }
  if (!refused) {
    newQuest =
        creatAndAddNewQuest(questDog, _oneTime, QuestName, descr, targetAmount, currentAmount,
                            false, completionCoins, completionXp, SelectedQuestNumber, dogname);
    selectedQuests.push_back(newQuest);
    SaveQuestData();
    printChapterNumber();
    Resources::UnloadUnusedAssets();
  }
  // Runs for a refused quest too, so the empty-list panel is right either way.
  ShowNoQuestPanelIfEmpty();
}

// Builds the quest and its row but does not add it to selectedQuests; AddQuest does that. The last
// argument becomes the quest's dogName.
std::shared_ptr<Quest> QuestManager::creatAndAddNewQuest(Ref<DogBehaviour> questDog, bool _oneTime,
                                                         std::string QuestName, std::string descr,
                                                         int targetAmount, int currentAmount,
                                                         bool isCOMPLETED, int completionCoins,
                                                         int completionXp, int SelectedQuestNumber,
                                                         std::string QuestOnlyCompleteusing) {
  auto quest = std::make_shared<Quest>();
  quest->QuestforDog = questDog;
  quest->OneTimeQuest = _oneTime;
  quest->questName = std::move(QuestName);
  quest->description = std::move(descr);
  quest->targetAmount = targetAmount;
  quest->currentAmount = currentAmount;
  quest->isCompleted = isCOMPLETED;
  quest->completionCoins = completionCoins;
  quest->completionXp = completionXp;
  quest->SelectedQuestNumber = SelectedQuestNumber;
  quest->dogName = std::move(QuestOnlyCompleteusing);
  // The first template with this number supplies both actions; if none matches, they stay empty.
  for (const Quest& model : allQuests) {
    if (model.SelectedQuestNumber != SelectedQuestNumber) continue;
    quest->_event = model._event;
    quest->_OnComplete = model._OnComplete;
    break;
  }
  quest->questUi = MakeRow(quest, false);
  if (Quest_Align) {
    // The new row changes the height of the column, so the layout is worked out again.
    if (auto* layout = Quest_Align->Get<RefreshVerticalLayout>()) layout->RefreshLayout();
  }
  return quest;
}

void QuestManager::UpdateQuestProgress(std::string questName, int amount, std::string dogName) {
  // A negative result means that no quest takes this report; the refresh and the save at the end
  // still run.
  const int found = QuestForProgress(selectedQuests, questName, dogName);
  if (found >= 0) {
    Quest& quest = *selectedQuests[found];
    quest.UpdateProgress(amount, QuestMark ? QuestMark.Get() : nullptr);
    if (quest.isCompleted) {
      GameManager* hub = GameManager::Instance();
      // The text is set during the tutorial as well, but the panel that carries it is shown only
      // afterwards.
      if (hub && hub->quest_text) hub->quest_text->text = quest.questName + " Completed";
      if (hub && hub->QuestInstruction && TutorialOver()) hub->QuestInstruction->Show();
      // Moves the finished row to the top, where ShowLoadedData also puts completed quests after a
      // restart.
      if (quest.questUi) quest.questUi->SetSiblingIndex(0);
      // Runs before the save below, so changes the action makes to the quest list are written as
      // well.
      quest._OnComplete.Invoke();
    }
  }
  CallLater(&QuestManager::CheckCompletion, kCompletionRefreshDelay);
  SaveQuestData();
}

void QuestManager::SaveQuestData() {
  std::vector<SaveData> records;
  records.reserve(selectedQuests.size());
  for (const auto& quest : selectedQuests) {
    // Filled by position, so the order must follow the fields of SaveData. Several neighbours are
    // plain ints, and a swap among them would compile and store wrong values.
    records.push_back({quest->questName, quest->description, quest->targetAmount,
                       quest->currentAmount, quest->isCompleted, quest->completionCoins,
                       quest->completionXp, quest->SelectedQuestNumber});
  }
  FileHandler::SaveToJSON(records, QuestData);
}

// Compares pointers and not names, since a completed and an open quest may share a name. The list
// is changed first, because the save, the empty panel and the badge all work from it.
void QuestManager::RemoveQuest(const std::shared_ptr<Quest>& q) {
  ++deletedQuest;
  Prefs::SetInt("deletedQuest", deletedQuest);
  std::erase(selectedQuests, q);
  SaveQuestData();
  CallLater(&QuestManager::CheckCompletion, kClaimRefreshDelay);
  // Hiding and showing the container again re-shows every row, which refreshes their texts.
  if (Quest_Align) Quest_Align->Hide();
  ShowNoQuestPanelIfEmpty();
  // Asked again after the removal: the badge goes out only when no other completed quest is left.
  RefreshBadge();
  if (Quest_Align) Quest_Align->Show();
}

// Label i belongs to level + i: at level 3 the first label gets the text for 3 and the second the
// text for 4. An empty text leaves the label as it was, and without a LevelManager the level
// counts as 1.
void QuestManager::printChapterNumber() {
  LevelManager* levels = LevelManager::Instance();
  const int level = levels ? levels->currentLevel : 1;
  for (size_t i = 0; i < _chapters.size(); ++i) {
    const std::string label = ChapterLabel(static_cast<int>(i) + level);
    if (!label.empty() && _chapters[i]) _chapters[i]->text = label;
  }
}

// Reads the fill as it is drawn at this moment and not the XP, so a call during the bar's
// animation copies a value in between. A fill of 0.5 is shown as "50.0%".
void QuestManager::CheckCompletion() {
  LevelManager* levels = LevelManager::Instance();
  if (!levels || !levels->FillBar) return;
  const float fill = levels->FillBar->fillAmount;
  if (CompletionAmount) CompletionAmount->text = fmt::format("{:.1f}%", fill * 100.0f);
  if (FillBar) FillBar->fillAmount = fill;
}

void QuestManager::ShowNoQuestPanelIfEmpty() {
  if (NoQuestPopUp) NoQuestPopUp->SetActive(selectedQuests.empty());
}

bool QuestManager::AnyCompleted() const {
  for (const auto& quest : selectedQuests) {
    if (quest->isCompleted) return true;
  }
  return false;
}

// The badge says a reward waits; during the tutorial the tutorial decides when it shows.
void QuestManager::RefreshBadge() {
  if (!QuestMark) return;
  // Hiding does not depend on the tutorial. With a completed quest during the tutorial, neither
  // branch runs and the badge stays as it is.
  if (!AnyCompleted()) {
    QuestMark->Hide();
  } else if (TutorialOver()) {
    QuestMark->Show();
  }
}

void Quest::Describe(Type<Quest>& type) {
  type.Field("QuestforDog", &Quest::QuestforDog);
  type.Field("OneTimeQuest", &Quest::OneTimeQuest);
  type.Field("questName", &Quest::questName);
  type.Field("description", &Quest::description);
  type.Field("targetAmount", &Quest::targetAmount);
  type.Field("currentAmount", &Quest::currentAmount);
  type.Field("isCompleted", &Quest::isCompleted);
  type.Field("dogName", &Quest::dogName);
  type.Field("questUi", &Quest::questUi);
  type.Field("completionCoins", &Quest::completionCoins);
  type.Field("completionXp", &Quest::completionXp);
  type.Field("SelectedQuestNumber", &Quest::SelectedQuestNumber);
  type.Field("_event", &Quest::_event);
  type.Field("_OnComplete", &Quest::_OnComplete);
}

// These are the fields of one record in the quest file; a field added to SaveData needs a line
// here and a value in SaveQuestData and LoadCompletedQuests.
void SaveData::Describe(Type<SaveData>& type) {
  type.Field("questName", &SaveData::questName);
  type.Field("description", &SaveData::description);
  type.Field("targetAmount", &SaveData::targetAmount);
  type.Field("currentAmount", &SaveData::currentAmount);
  type.Field("isCompleted", &SaveData::isCompleted);
  type.Field("completionCoins", &SaveData::completionCoins);
  type.Field("completionXp", &SaveData::completionXp);
  type.Field("SelectedQuestNumber", &SaveData::SelectedQuestNumber);
}

void QuestManager::Describe(Type<QuestManager>& type) {
  type.Field("allQuests", &QuestManager::allQuests);
  type.Field("selectedQuests", &QuestManager::selectedQuests);
  type.Field("DummyQuest", &QuestManager::DummyQuest);
  type.Field("Quest_Align", &QuestManager::Quest_Align);
  type.Field("QuestMark", &QuestManager::QuestMark);
  type.Field("NoQuestPopUp", &QuestManager::NoQuestPopUp);
  type.Field("CompletionAmount", &QuestManager::CompletionAmount);
  type.Field("FillBar", &QuestManager::FillBar);
  type.Field("_chapters", &QuestManager::_chapters);
  type.Field("QuestData", &QuestManager::QuestData);
  type.Field("deletedQuest", &QuestManager::deletedQuest);
  type.Method("SaveQuestData", &QuestManager::SaveQuestData);
  type.Method("ShowLoadedData", &QuestManager::ShowLoadedData);
  type.Method("printChapterNumber", &QuestManager::printChapterNumber);
  type.Method("CheckCompletion", &QuestManager::CheckCompletion);
}

}  // namespace kw
