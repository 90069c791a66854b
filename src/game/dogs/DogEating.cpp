// A dog at its bowl: the eating clip's two events, the end of a meal, and the walk's road back
// home to the food corner.
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/time/Tween.h"
#include "game/core/CoinsManager.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScreen.h"
#include "game/core/QuestManager.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/dogs/CharacterSpawner.h"
#include "game/dogs/DogBehaviour.h"
#include "game/dogs/FoodItem.h"
#include "game/tutorial/TutorialManager.h"

namespace kw {

namespace {

// Measured on the bowl's first blend shape, where 100 is empty. A meal therefore ends well before
// the bowl's tween does: 47 still counts as eating, 48 is over.
constexpr float kEmptyFrom = 48.0f;       // bowl emptiness at which a meal is over
constexpr float kCaloriesSeconds = 8.0f;  // the meal's food reaches the dog over this
constexpr float kBowlEmptiesSeconds = 10.0f;
constexpr float kBackToDetailSeconds = 2.0f;
constexpr float kTutorialWalkSeconds = 0.5f;

SkinnedMeshRenderer* BowlMesh(GameManager& hub) {
  SceneObject* bowl = hub.currentFood.FoodBowl.TryGet();
  return bowl ? bowl->GetInChildren<SkinnedMeshRenderer>(true) : nullptr;
}

// A missing bowl, mesh or blend shape reads as 100, fully empty, so ConsumeFood ends the meal at
// once instead of feeding from nothing.
float BowlEmptiness(GameManager& hub) {
  SkinnedMeshRenderer* mesh = BowlMesh(hub);
  return mesh && mesh->BlendShapeCount() > 0 ? mesh->GetBlendShapeWeight(0) : 100.0f;
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

bool TutorialRunning() {
  TutorialManager* tutorial = TutorialManager::Instance();
  return tutorial && !tutorial->isTutorialEnd;
}

}  // namespace

// Can run several times in one meal. Each call reads the bowl first, then either ends the meal or
// lets the dog's food level and the bowl's emptiness move on.
void DogBehaviour::ConsumeFood() {
  GameManager* hub = GameManager::Instance();
  if (!hub) return;
  SoundManager* sound = SoundManager::Instance();
  if (sound) sound->PlayEatingSound();
  SetShown(hub->currentFood.FoodBowlParticles, true);
  const float w = BowlEmptiness(*hub);
  if (w >= kEmptyFrom) {
    if (sound) sound->StopEatingSound();
    // Tells ConsumptionDone that the meal was already over when this bite began. If a bite starts
    // at 40 and the bowl stands at 55 when ConsumptionDone runs, the meal is rewarded; if the bite
    // itself reads 55, it is not.
    isreset = true;
    hub->ResetHunger();
    return;
  }
  isreset = false;
  // Bites that come while the calories are still being added do not add them again.
  if (!eating) {
    eating = true;
    const int calories = hub->_food ? hub->_food->caleriosInFood : 0;
    // Capped at Maxcalories: with a limit of 1000, a level of 800 and a food of 300 calories give
    // 1000, not 1100.
    const float target = std::min(Maxcalories, HungerTime + static_cast<float>(calories));
    Tween::Value<float>(
        HungerTime, target, kCaloriesSeconds, [this](float v) { HungerTime = v; }, &Object())
        .OnComplete([this] { eating = false; });
  }
  // Starts from the emptiness just read, so the bowl does not jump. The tween belongs to the bowl,
  // which lets GoBacktoDogDlectScreen stop it there.
  if (SceneObject* bowl = hub->currentFood.FoodBowl.TryGet()) {
    Tween::Value<float>(
        w, 100.0f, kBowlEmptiesSeconds, [this](float v) { UpdateSize(v); }, bowl);
  }
}

void DogBehaviour::ConsumptionDone() {
  GameManager* hub = GameManager::Instance();
  if (!hub) return;
  SetShown(hub->currentFood.FoodBowlParticles, false);
  if (BowlEmptiness(*hub) < kEmptyFrom || isreset) return;
  UIManager* ui = UIManager::Instance();
  if (ui && ui->_coinManager) ui->_coinManager->AddFood();
  if (animator) animator->Play("FoodDone");
  // Cancelling first means a repeated clip event restarts the wait; two pending returns would
  // count the feed quest twice.
  CancelCall(&DogBehaviour::GoBacktoDogDlectScreen);
  CallLater(&DogBehaviour::GoBacktoDogDlectScreen, kBackToDetailSeconds);
}

void DogBehaviour::GoBacktoDogDlectScreen() {
  GameManager* hub = GameManager::Instance();
  if (!hub) return;
  // Stops a running tween from writing the bowl's emptiness after the meal. The calorie tween
  // belongs to the dog, so this call leaves it running.
  if (SceneObject* bowl = hub->currentFood.FoodBowl.TryGet()) Tween::KillAll(*bowl);
  if (SoundManager* sound = SoundManager::Instance()) sound->StopEatingSound();
  SetShown(hub->PeatPOpUp, false);
  hub->ResetHunger();
  // Progress is credited to the hub's selected dog by its player-given name, and skipped when none
  // is selected.
  if (QuestManager* quests = QuestManager::Instance(); quests && hub->SelectedDog) {
    quests->UpdateQuestProgress("Feed Quest", 1, hub->SelectedDog->DoguserName);
  }
  CheckAnyHungerQuest();
  hub->BackToDogDetail();
  CallLater(&DogBehaviour::Walk, kTutorialWalkSeconds);
}

void DogBehaviour::Walk() {
  // The tutorial's walk hook acts only at its own stage.
  if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->GooNWalk();
}

void DogBehaviour::UpdateSize(float value) {
  GameManager* hub = GameManager::Instance();
  if (!hub) return;
  if (SkinnedMeshRenderer* mesh = BowlMesh(*hub); mesh && mesh->BlendShapeCount() > 0) {
    mesh->SetBlendShapeWeight(0, value);
  }
}

void DogBehaviour::WalkToFood() {
  // Stored before the reload because this dog object goes with the scene; the new one recognises
  // itself by name in Start and GoFoFood.
  ASKfoodDogName = DoguserName;
  UIManager* ui = UIManager::Instance();
  RoadSameScene* curtain = ui && ui->LoadingBar ? ui->LoadingBar->Get<RoadSameScene>() : nullptr;
  if (curtain) curtain->LoadScene();
}

void DogBehaviour::GoFoFood() {
  if (TutorialRunning() || ASKfoodDogName.empty() || ASKfoodDogName != DoguserName) return;
  if (CharacterSpawner* roster = CharacterSpawner::Instance()) roster->HideUnwantedDogs();
  // Cleared before the hub is used, so one request leads to one meal at most.
  ASKfoodDogName.clear();
  GameManager* hub = GameManager::Instance();
  if (!hub) return;
  hub->SelectedDog = *this;
  hub->actionDue = true;
  hub->GiveFood();
}

// Takes up the same request as GoFoFood, but neither hides the other dogs nor sets actionDue.
void DogBehaviour::GiveFoodToMe() {
  if (TutorialRunning() || ASKfoodDogName.empty() || ASKfoodDogName != DoguserName) return;
  ASKfoodDogName.clear();
  GameManager* hub = GameManager::Instance();
  if (!hub) return;
  hub->SelectedDog = *this;
  hub->GiveFood();
}

void DogBehaviour::Back() {
  if (GameManager* hub = GameManager::Instance()) {
    // The callback captures nothing and looks the hub up again, so it does not depend on this dog
    // still existing when it runs.
    hub->ReturnToWalk([] {
      if (GameManager* h = GameManager::Instance()) h->GiveFood();
    });
  }
}

}  // namespace kw
