// One row of the quest panel: its texts, and its Claim and Go buttons.
#include "game/core/QuestProperties.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiAnimation.h"
#include "engine/ui/UiSystem.h"
#include "game/core/CurrencyManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/QuestManager.h"
#include "game/core/RefreshVerticalLayout.h"
#include "game/dogs/DogBehaviour.h"
#include "game/dogs/DogUiProperties.h"
#include "game/tutorial/TutorialManager.h"

namespace kw {
namespace {

// Fills a quest row from its quest when the row is enabled, and answers its two buttons. Claim
// pays the reward and hands the quest to the list for removal. Go closes the panel and, after a
// short delay, brings up the quest's dog if need be and fires the quest's event. Both buttons pass
// the same tutorial guard first. A second component rebuilds the column's layout shortly after it
// is enabled.
constexpr float kGoDelay = 0.2f;  // seconds: lets the quest panel close first

}  // namespace

// The row's texts are refreshed each time it is shown, not on every progress report.
void QuestProperties::OnEnable() {
  // The quest must be assigned before the row is enabled; otherwise the row keeps the texts and
  // buttons it already has.
  if (!quest) return;
  if (questTitle) questTitle->text = quest->questName;
  if (completionStats) {
    completionStats->text = fmt::format("{}/{}", quest->currentAmount, quest->targetAmount);
  }
  if (questDetail) questDetail->SetLiteral(quest->description);
  if (completionXp) completionXp->text = std::to_string(quest->completionXp);
  if (completionCoins) completionCoins->text = std::to_string(quest->completionCoins);
  // Claim and Go use opposite conditions, so a row with both buttons offers exactly one of them.
  if (Claim) Claim->SetActive(quest->isCompleted);
  if (StartQuest) StartQuest->SetActive(!quest->isCompleted);
  if (quest->isCompleted) {
    if (auto* animator = Object().Get<UiAnimation>()) animator->PlayIntro();
  }
}

// While the tutorial or its quest guide runs, only the top row answers.
bool QuestProperties::IsGuidedAway() const {
  TutorialManager* tutorial = TutorialManager::Instance();
  const bool guided = tutorial && (!tutorial->isTutorialEnd || tutorial->QuestGuide);
  return guided && Object().SiblingIndex() != 0;
}

// Relies on OnEnable to offer Claim for completed quests only; the method itself checks just the
// quest and the guide.
void QuestProperties::ClaimMe() {
  if (!quest || IsGuidedAway()) return;
  Prefs::SetInt("oneTimeQuest", 1);
  Log(fmt::format("RewardedCoins {}", quest->completionCoins));
  if (LevelManager* levels = LevelManager::Instance()) levels->AddXP(quest->completionXp);
  if (CurrencyManager* cash = CurrencyManager::Instance()) cash->AddCash(quest->completionCoins);
  // RemoveQuest takes a reference, so a local copy is passed: it keeps the quest alive and does
  // not point into the row being destroyed.
  const std::shared_ptr<Quest> claimed = quest;
  Destroy(Object());
  if (QuestManager* quests = QuestManager::Instance()) quests->RemoveQuest(claimed);
  if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->onclaimReward();
}

void QuestProperties::Go() {
  if (!quest || IsGuidedAway()) return;
  GameManager* hub = GameManager::Instance();
  if (!hub) return;
  hub->QuestPop();
  // The panel has been toggled by now, so with a mini-game running or no dog selected the tap has
  // no further effect.
  if (hub->miniGameStarted || !hub->SelectedDog) return;
  // Dropping a pending call first makes a quick second tap restart the delay instead of firing the
  // event twice.
  CancelCall(&QuestProperties::GoNow);
  CallLater(&QuestProperties::GoNow, kGoDelay);
}

// A dog's quest first brings that dog up, then runs the quest's own go action.
void QuestProperties::GoNow() {
  GameManager* hub = GameManager::Instance();
  // The dog is left as it is during a walk, for a quest tied to no dog, or when the right dog is
  // already selected.
  if (hub && !hub->Onwalk && quest->QuestforDog && quest->QuestforDog != hub->SelectedDog) {
    hub->BackToSlectAnyDOG();
    for (const Ref<Button>& card : hub->dogSelectionBtn) {
      if (!card) continue;
      auto* properties = card->Object().Get<DogUiProperties>();
      if (!properties || properties->_dog != quest->QuestforDog) continue;
      properties->onClickNodelay();
      break;
    }
    // SelectedDog is read afresh because the calls above can change it, and no card may have
    // matched. Only an enabled agent is told to stop.
    if (hub->SelectedDog && hub->SelectedDog->navMeshAgent &&
        hub->SelectedDog->navMeshAgent->Enabled()) {
      hub->SelectedDog->navMeshAgent->Stop();
    }
  }
  // Runs on every path, including the one where no dog had to be changed.
  quest->_event.Invoke();
}

void QuestProperties::Describe(Type<QuestProperties>& type) {
  type.Field("StartQuest", &QuestProperties::StartQuest);
  type.Field("Claim", &QuestProperties::Claim);
  type.Field("questTitle", &QuestProperties::questTitle);
  type.Field("completionStats", &QuestProperties::completionStats);
  type.Field("questDetail", &QuestProperties::questDetail);
  type.Field("completionXp", &QuestProperties::completionXp);
  type.Field("completionCoins", &QuestProperties::completionCoins);
  type.Method("ClaimMe", &QuestProperties::ClaimMe);
  type.Method("Go", &QuestProperties::Go);
}

void RefreshVerticalLayout::OnEnable() {
  CallLater(&RefreshVerticalLayout::RefreshLayout, kRefreshDelay);
}

void RefreshVerticalLayout::RefreshLayout() {
  if (!verticalLayout) return;
  // The group is switched on before the rebuild so that it takes part in it.
  verticalLayout->SetEnabled(true);
  if (auto* rect = verticalLayout->Object().Get<RectTransform>()) {
    UiSystem::ForceRebuildLayoutImmediate(*rect);
  }
}

void RefreshVerticalLayout::Describe(Type<RefreshVerticalLayout>& type) {
  type.Field("verticalLayout", &RefreshVerticalLayout::verticalLayout);
  type.Method("RefreshLayout", &RefreshVerticalLayout::RefreshLayout);
}

}  // namespace kw
