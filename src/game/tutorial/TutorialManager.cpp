// The guided first play-through: its saved stage and the flags that gate the rest of the game.
#include "game/tutorial/TutorialManager.h"

#include "engine/storage/FileHandler.h"
#include "engine/storage/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/QuestManager.h"
#include "game/core/UIManager.h"
#include "game/dogs/CharacterSpawner.h"

namespace kw {

// Runs before every other component, so the cash, the quests and the dogs see the stage at
// creation.
void TutorialManager::Awake() {
  if (ThirdPerson) ThirdPerson->Hide();
  if (TopDownCamera) TopDownCamera->Show();
  if (isTutorialEnd) return;
  step = Prefs::GetInt("Tutorial_Step", 0);
  if (step == 0) {
    StartFresh();
  } else if (step < 0 || step >= kCompleteStage) {
    if (ExitBtn) ExitBtn->Show();
    onetimeSkip = true;
    isTutorialEnd = true;
  } else if (ExitBtn) {
    ExitBtn->Hide();
  }
}

// A first start forgets every save, so nothing read later sees an old game.
void TutorialManager::StartFresh() {
  if (ExitBtn) ExitBtn->Hide();
  FileHandler::DeleteAllJSON();
  if (ThirdPerson) ThirdPerson->Show();
  if (TopDownCamera) TopDownCamera->Hide();
  if (GameManager* hub = GameManager::Instance()) hub->radius = kFirstStartRadius;
}

void TutorialManager::onclaimReward() { QuestGuide = false; }

// The tutorial's bath stage moves on from here once it is written; outside it nothing happens.
void TutorialManager::OnCleaningComplete() {}

void TutorialManager::HeightLightFashion() {}

void TutorialManager::onStartWalk() {}

void TutorialManager::DogRescued() {
  if (UIManager* ui = UIManager::Instance(); ui && ui->BackBtnFromPlay) ui->BackBtnFromPlay->Hide();
  if (QuestManager* quests = QuestManager::Instance()) {
    quests->UpdateQuestProgress("Rescue  Quest", 1, "");
  }
  GameManager* hub = GameManager::Instance();
  if (isTutorialEnd) {
    const CharacterSpawner* roster = CharacterSpawner::Instance();
    const int dogs = roster ? static_cast<int>(roster->ownedDogs.size()) : 0;
    if (hub) hub->SendEvent("SF_8_Dog_" + std::to_string(dogs + 1) + "_Rescued");
    if (hub) hub->BackTo_TopDownView1();
    return;
  }
  ++step;
  Prefs::SetInt("Tutorial_Step", step);
  // The second rescue stays on the trail: the hat is still to be dug up.
  if (step != kDressStage && hub) hub->BackTo_TopDownView1();
}

void TutorialManager::Describe(Type<TutorialManager>& type) {
  type.Order(-99999);
  type.Field("ExitBtn", &TutorialManager::ExitBtn);
  type.Field("isTutorialEnd", &TutorialManager::isTutorialEnd);
  type.Field("onetimeSkip", &TutorialManager::onetimeSkip);
  type.Field("TopDownCamera", &TutorialManager::TopDownCamera);
  type.Field("ThirdPerson", &TutorialManager::ThirdPerson);
  type.Field("step", &TutorialManager::step);
  type.Field("QuestGuide", &TutorialManager::QuestGuide);
  type.Field("QuestHeighLight", &TutorialManager::QuestHeighLight);
  type.Method("onclaimReward", &TutorialManager::onclaimReward);
  type.Method("HeightLightFashion", &TutorialManager::HeightLightFashion);
  type.Method("onStartWalk", &TutorialManager::onStartWalk);
  type.Method("DogRescued", &TutorialManager::DogRescued);
}

}  // namespace kw
