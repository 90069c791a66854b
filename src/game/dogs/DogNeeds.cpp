// A dog's needs: the once-a-second drains, the dirt look, the need queues and their quests, the
// refills others call, and the dog's own save file.
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/storage/FileHandler.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "game/core/CoinsManager.h"
#include "game/core/GameManager.h"
#include "game/core/ItemFoundDetail.h"
#include "game/core/QuestManager.h"
#include "game/core/UIManager.h"
#include "game/dogs/CharacterSpawner.h"
#include "game/dogs/DogBehaviour.h"
#include "game/tutorial/TutorialManager.h"

namespace kw {

namespace {

enum Need { kFood = 0, kCleanliness = 1, kPlay = 2 };

// What each need's quest offers, and how long its routine waits before queueing the dog.
struct NeedQuest {
  const char* name;
  const char* description;
  int coins;
  int templateNumber;
  float waitSeconds;
};
constexpr NeedQuest kNeedQuests[] = {
    {"Feed Quest", "Give Food to ", 100, 2, 1.5f},
    {"Cleaning Quest", "Clean ", 100, 4, 1.5f},
    {"Play Quest", "Play with ", 60, 0, 1.0f},
};
constexpr int kQuestXp = 10;
constexpr float kFeedOfferDelay = 1.0f;  // seconds
constexpr float kRefillSeconds = 2.0f;
// The dirt tint a fully dirty coat takes on.
constexpr Vec4 kMud{0.45f, 0.33f, 0.2f, 1.0f};
constexpr float kMudStrength = 0.6f;  // a filthy coat still shows its markings

bool TutorialOver() {
  TutorialManager* tutorial = TutorialManager::Instance();
  return tutorial && tutorial->isTutorialEnd;
}

std::vector<Ref<DogBehaviour>>* QueueOf(GameManager& hub, int need) {
  switch (need) {
    case kFood:
      return &hub.HungryDogs;
    case kCleanliness:
      return &hub.DirtyDogs;
    default:
      return &hub.BoredDogs;
  }
}

bool NeedsIt(const DogBehaviour& dog, int need) {
  switch (need) {
    case kFood:
      return dog.IsHungry || dog.HungerTime <= 0.0f;
    case kCleanliness:
      return dog.DirtTime <= 0.0f;
    default:
      return dog.BoredTime <= 0.0f;
  }
}

std::string Trimmed(std::string s) {
  const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
  s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
  return s;
}

}  // namespace

float DogBehaviour::RosterFactor(int owned) {
  // With ten dogs or more the plain share would stop or reverse the drain: a crowd slows it, but
  // every dog still gets dirty.
  constexpr float kLeast = 0.1f;
  if (owned < 2) return 1.0f;
  return std::max(kLeast, 1.0f - static_cast<float>(owned) / 10.0f);
}

DogBehaviour::Factors DogBehaviour::TickFactors() const {
  GameManager* hub = GameManager::Instance();
  if (!hub || !IsSelected()) return {1.0f, 1.0f, 1.0f};
  if (hub->miniGameStarted) return {2.0f, 0.66f, 2.61f};
  if (hub->Onwalk) return {1.6f, 1.66f, 1.61f};
  return {1.2f, 1.34f, 1.32f};
}

void DogBehaviour::DogHungry() {
  CancelCall(&DogBehaviour::DogHungry);
  GameManager* hub = GameManager::Instance();
  if (HungerTime > 0.0f) {
    HungerSpeed = 1.0f;
    HungerTime -= TickFactors().food * perSecond;
    CallLater(&DogBehaviour::DogHungry, kTickSeconds);
    return;
  }
  // Out of food: the chain stops until the dog is fed or handed back.
  IsHungry = true;
  CallLater(&DogBehaviour::ShowHungryQuest, kQuestDelay);
  if (TutorialOver() && hub && hub->Onwalk && Time::scale != 0.0f && IsSelected()) {
    if (ItemFoundDetail* popups = ItemFoundDetail::Instance()) {
      UIManager* ui = UIManager::Instance();
      Ref<DogBehaviour> self = *this;
      popups->ShowFoundItemPopUP(
          "", "The dog is out of energy. Go home to give him food.", "Give Food",
          ui ? ui->foodPopSprite : nullptr, false,
          [self] {
            if (self) self->WalkToFood();
          },
          nullptr, std::nullopt, true);
    }
  }
  if (Hungry && animator) animator->SetController(Hungry);
  HungerSpeed = 0.75f;
}

void DogBehaviour::DogHungaryStart() {
  if (animator && normal) {
    animator->SetController(normal);
  } else if (!normal) {
    animator = Object().GetInChildren<Animator>(true);
  }
  IsHungry = false;
  DogHungry();
}

void DogBehaviour::DogBoredTime() {
  CancelCall(&DogBehaviour::DogBoredTime);
  if (BoredTime <= 0.0f) {
    BoredTime = 0.0f;
    CallLater(&DogBehaviour::showBoredQuest, kQuestDelay);
    return;
  }
  BoredTime -= TickFactors().play * borePerSec;
  CallLater(&DogBehaviour::DogBoredTime, kTickSeconds);
}

void DogBehaviour::BoredTimeReset() {
  if (BoredTime <= 0.0f) CallLater(&DogBehaviour::DogBoredTime, kTickSeconds);
  BoredTime = 1000.0f;
}

// Each dog gets its own copy of the dirt overlay, so one dog's mud never shows on another.
void DogBehaviour::UpdateMaterial() {
  if (!DirtyMat) return;
  auto own = std::make_shared<Material>(*DirtyMat);
  own->SetName("newDirty");
  DirtyMat = own;
  if (!skinnedMeshRenderer) return;
  std::vector<MaterialPtr> list = skinnedMeshRenderer->materials;
  list.push_back(std::make_shared<Material>(*own));
  skinnedMeshRenderer->materials = list;
  DirtyMat = skinnedMeshRenderer->materials.size() > 1 ? skinnedMeshRenderer->materials[1] : own;
}

void DogBehaviour::UpdateTextureTransparance(float val) {
  GameManager* hub = GameManager::Instance();
  const float alpha = hub ? hub->dirtCurv.Evaluate(std::max(val - 0.1f, 0.0f)) : 0.0f;
  if (DirtyMat) {
    Vec4 c = DirtyMat->GetColor("_Color");
    DirtyMat->SetColor("_Color", {c.r, c.g, c.b, alpha});
  }
  // The body shows the overlay's strength as a muddy tint of its coat. A stray waiting on the
  // trail never started, so its model is looked up here.
  SkinnedMeshRenderer* skin = skinnedMeshRenderer
                                  ? skinnedMeshRenderer.TryGet()
                                  : Object().GetInChildren<SkinnedMeshRenderer>(true);
  if (skin) {
    if (Material* body = skin->OwnMaterial(0)) {
      body->SetColor("_Color",
                     glm::mix(Vec4(1.0f), kMud, kMudStrength * std::clamp(alpha, 0.0f, 1.0f)));
    }
  }
}

void DogBehaviour::UpdateDirtEffect() {
  if (DirtParticles) DirtParticles->SetActive(DirtTime < kMarkBelow);
}

void DogBehaviour::ApplyDirt() {
  CancelCall(&DogBehaviour::ApplyDirt);
  UpdateTextureTransparance(DirtTime < 0.0f ? 1.0f : 1.0f - std::min(DirtTime, 1000.0f) / 1000.0f);
  UpdateDirtEffect();
  if (DirtTime > 0.0f) {
    isdirtPanelShow = false;
    CharacterSpawner* roster = CharacterSpawner::Instance();
    const int owned = roster ? static_cast<int>(roster->ownedDogs.size()) : 0;
    DirtTime -= TickFactors().dirt * RosterFactor(owned) * perSecondDirt;
    CallLater(&DogBehaviour::ApplyDirt, kTickSeconds);
    return;
  }
  DirtTime = 0.0f;
  CallLater(&DogBehaviour::showCleaningQuest, kQuestDelay);
  GameManager* hub = GameManager::Instance();
  if (TutorialOver() && hub && hub->Onwalk && !isdirtPanelShow && IsSelected()) {
    isdirtPanelShow = true;
    if (ItemFoundDetail* popups = ItemFoundDetail::Instance()) {
      UIManager* ui = UIManager::Instance();
      popups->ShowFoundItemPopUP(
          "", "The cleanliness of your dog has decreased", "Home",
          ui ? ui->cleaningPopSprite : nullptr, false,
          [] {
            if (GameManager* h = GameManager::Instance()) h->BackTo_TopDownView1();
          },
          nullptr, std::string("Later"), true);
    }
  }
}

void DogBehaviour::DogDirty() { ApplyDirt(); }

void DogBehaviour::ShowHungryQuest() { StartRoutine(QuestRoutine(kFood)); }
void DogBehaviour::showCleaningQuest() { StartRoutine(QuestRoutine(kCleanliness)); }
void DogBehaviour::showBoredQuest() { StartRoutine(QuestRoutine(kPlay)); }

// A newly owned dog waits for its name before it asks for anything; then it joins the need's
// queue once and the queue's head is offered its quest.
Routine DogBehaviour::QuestRoutine(int need) {
  co_await Seconds(kNeedQuests[need].waitSeconds);
  std::string ownName = Object().name;
  for (size_t at; (at = ownName.find("(Clone)")) != std::string::npos;) ownName.erase(at, 7);
  ownName = Trimmed(ownName);
  std::function<bool()> unnamed = [ownName] {
    CharacterSpawner* roster = CharacterSpawner::Instance();
    if (!roster) return false;
    for (const DogProp& record : roster->ownedDogs) {
      if (record.Name.find(ownName) != std::string::npos) return !record.isNameSet;
    }
    return false;
  };
  while (unnamed()) co_await EndOfFrame();
  GameManager* hub = GameManager::Instance();
  if (!hub) co_return;
  std::vector<Ref<DogBehaviour>>& queue = *QueueOf(*hub, need);
  if (std::find(queue.begin(), queue.end(), this) == queue.end()) queue.emplace_back(*this);
  OfferQuest(need);
}

void DogBehaviour::OfferQuest(int need) {
  GameManager* hub = GameManager::Instance();
  QuestManager* quests = QuestManager::Instance();
  if (!hub || !quests) return;
  std::vector<Ref<DogBehaviour>>& queue = *QueueOf(*hub, need);
  if (queue.empty() || !queue.front() || !NeedsIt(*queue.front(), need)) return;
  DogBehaviour& head = *queue.front();
  const NeedQuest& q = kNeedQuests[need];
  if (need == kPlay) Log(head.DoguserName + " is hungry");
  quests->AddQuest(queue.front(), false, q.name, q.description + head.DoguserName, 1, 0, false,
                   q.coins, kQuestXp, q.templateNumber, head.DoguserName);
}

void DogBehaviour::ShowQuestHunger() { OfferQuest(kFood); }
void DogBehaviour::ShowDirtyQuest() { OfferQuest(kCleanliness); }
void DogBehaviour::BoredQuest() { OfferQuest(kPlay); }

// A dog leaves a queue only here: when it is the head and the one just served.
void DogBehaviour::CheckQueue(int need) {
  GameManager* hub = GameManager::Instance();
  if (!hub) return;
  std::vector<Ref<DogBehaviour>>& queue = *QueueOf(*hub, need);
  if (!queue.empty() && hub->SelectedDog && queue.front() == hub->SelectedDog) {
    queue.erase(queue.begin());
  }
}

void DogBehaviour::CheckAnyHungerQuest() {
  CheckQueue(kFood);
  CallLater(&DogBehaviour::ShowQuestHunger, kFeedOfferDelay);
}

void DogBehaviour::CheckAnyDirtQuest() {
  CheckQueue(kCleanliness);
  ShowDirtyQuest();
}

void DogBehaviour::CheckBoredQuest() {
  CheckQueue(kPlay);
  BoredQuest();
}

void DogBehaviour::DogHungaryUpdate(float) {
  if (animator && normal) animator->SetController(normal);
  IsHungry = false;
  if (HungerTime <= 0.0f) DogHungry();
}

void DogBehaviour::DogHungaryUpdateAsync(float val) {
  if (animator && normal) animator->SetController(normal);
  const float target = std::min(HungerTime + val, Maxcalories);
  Tween::Value<float>(
      HungerTime, target, kRefillSeconds, [this](float v) { HungerTime = v; }, &Object());
  // The food meter keeps measuring against the most a dog can eat, so a refill never shows as
  // a full meter.
  IsHungry = false;
  DogHungry();
}

void DogBehaviour::GetCalerioes(int cal) {
  if (HungerTime > 0.0f) {
    Log("Dog Calerioes_" + std::to_string(HungerTime));
    HungerTime = std::min(HungerTime + static_cast<float>(cal), Maxcalories);
    Log("Dog Calerioes_" + std::to_string(HungerTime));
  } else {
    HungerTime += static_cast<float>(cal);
    DogHungaryStart();
  }
  UIManager* ui = UIManager::Instance();
  if (ui && ui->_coinManager) ui->_coinManager->AddFood(Vec2(0.0f));
}

void DogBehaviour::ResetDirtyTime(float x) {
  DirtTime = MaxDirtPoints * x;
  if (GameManager* hub = GameManager::Instance()) hub->cleaningAccuracy = 0.0f;
}

void DogBehaviour::ResetMaterial() {
  GameManager* hub = GameManager::Instance();
  const float accuracy = hub ? hub->cleaningAccuracy : 0.0f;
  const float before = DirtTime;
  ResetDirtyTime(accuracy / 100.0f);
  Log("DirtTime_" + std::to_string(DirtTime));
  Log("cleaningAccuracy_" + std::to_string(accuracy));
  UpdateTextureTransparance(1.0f - accuracy / 100.0f);
  UpdateDirtEffect();
  if (before == 0.0f) DogDirty();
}

void DogBehaviour::SaveData() {
  isSaving = true;
  lastSaved = Record();
  FileHandler::SaveToJSON(*lastSaved, FileName());
  isSaving = false;
}

// The regular save writes the file only when the needs or the name moved since the last write:
// the write replaces the file whole and waits for the disk, which is too slow to do for nothing.
void DogBehaviour::SaveDataOverTime() {
  CancelCall(&DogBehaviour::SaveDataOverTime);
  if (!isSaving) {
    DogDataToSave record = Record();
    if (record != lastSaved) {
      FileHandler::SaveToJSON(record, FileName());
      lastSaved = std::move(record);
    }
  }
  CallLater(&DogBehaviour::SaveDataOverTime, kSaveEverySeconds);
}

float DogBehaviour::NextSaveTurn() {
  static int turn = 0;
  turn = (turn + 1) % kSaveTurns;
  return kSaveEverySeconds * static_cast<float>(turn) / kSaveTurns;
}

}  // namespace kw
