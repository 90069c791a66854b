// A dog at the home: its creation, its start, its hooks and its description.
#include "game/dogs/DogBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/NavAgent.h"
#include "engine/storage/FileHandler.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "game/core/GameManager.h"
#include "game/tutorial/TutorialManager.h"

namespace kw {

// Runs before any other hook, and its order matters. The renderer is looked up before
// UpdateMaterial needs it, the starting levels are set next, and LoadSavedNeeds comes last so that
// a saved dog's values overwrite them.
void DogBehaviour::Awake() {
  ignoreEnable = true;
  // Remembers the camera's authored pose relative to the dog, since Update writes these two values
  // back each frame. Taken later, they could hold a pose the selection had already moved.
  if (dogOnlyCam) {
    pos = dogOnlyCam->transform.localPosition;
    rotation = dogOnlyCam->transform.LocalEulerAngles();
  }
  // The three lookups fill only references that are still empty, so parts assigned in the dog's
  // template win over whatever is found on the object.
  if (!animator) animator = Object().GetInChildren<Animator>(true);
  if (!navMeshAgent) navMeshAgent = Object().Get<NavAgent>();
  if (!skinnedMeshRenderer) skinnedMeshRenderer = Object().GetInChildren<SkinnedMeshRenderer>(true);
  BoredTimeReset();
  UpdateMaterial();
  // The play level that ReturnToPlayer puts back after a finished fetch. It is copied before
  // LoadSavedNeeds, so a dog saved at a low level still gets the full refill and not its own low
  // value.
  bortime = BoredTime;
  HungerMaxTime = Maxcalories;
  MaxDirtPoints = 1000.0f;
  LoadSavedNeeds();
}

// The first enable comes with creation; every later one is the hub handing the dog back after an
// activity area, which restarts the food and cleanliness drains.
void DogBehaviour::OnEnable() {
  // Start begins both drains for a new dog, so the enable that comes with creation only uses up
  // the flag Awake set. Without the skip, the drains would be started here and again in Start.
  if (ignoreEnable) {
    ignoreEnable = false;
    return;
  }
  DogHungaryStart();
  DogDirty();
}

void DogBehaviour::Start() {
  if (!skinnedMeshRenderer) {
    // The model may have built its parts after this component woke.
    skinnedMeshRenderer = Object().GetInChildren<SkinnedMeshRenderer>(true);
    // Awake has already called UpdateMaterial once, without a renderer, so it is repeated only
    // when this second lookup finds one.
    if (skinnedMeshRenderer) UpdateMaterial();
  }
  DogHungaryStart();
  DogDirty();
  DogBoredTime();
  // The request is a static name, so it survives the scene reload that WalkToFood asks for. The
  // empty test matters because a dog without a name would otherwise match "no request". The name
  // is still there to read because GoFoFood clears it only after its own delay.
  const bool aboutToEat = !ASKfoodDogName.empty() && ASKfoodDogName == DoguserName;
  // A dog on its way to the bowl gets no idle routine, which would otherwise walk it off before
  // GoFoFood runs 0.3 seconds later.
  if (!aboutToEat) StartIdle(RandomBehaviorLoop(0, 0, false));
  CallLater(&DogBehaviour::SaveDataOverTime, kFirstSaveSeconds + NextSaveTurn());
  CallLater(&DogBehaviour::CheckForNamePopUp, kNameCheckSeconds);
  CallLater(&DogBehaviour::GoFoFood, kFoodRoadSeconds);
}

void DogBehaviour::Update() {
  // The dog's camera keeps its pose relative to the dog, except while the selection moves it in.
  if (dogOnlyCam && !cameraMoving_) {
    dogOnlyCam->transform.localPosition = pos;
    dogOnlyCam->transform.SetLocalEulerAngles(rotation);
  }
  TapToWalk();
}

void DogBehaviour::OnDisable() {
  // A meal's bowl tweens wait while the dog is away in an activity.
  if (skinnedMeshRenderer) Tween::KillAll(skinnedMeshRenderer->Object());
  // A dog held in an activity does not wander off; the hub sets it walking when it comes back.
  CancelTurn();
  // Stopping the routines is not enough: a delayed call already booked would start the wandering
  // again. Only these two calls are cancelled, so the save, name and food calls from Start are not
  // touched here. PickBall clears the same things before a fetch.
  CancelCall(&DogBehaviour::WalkConti);
  CancelCall(&DogBehaviour::ChooseRandomState);
  StopIdleRoutines();
}

// Compares identity, not names, so two dogs with the same player-given name are told apart. With
// no hub or no selection the answer is false.
bool DogBehaviour::IsSelected() const {
  GameManager* hub = GameManager::Instance();
  return hub && hub->SelectedDog.TryGet() == this;
}

// A dog with DogName "Rex" and id 3 uses "Rex3". The player's name is left out, so renaming a dog
// keeps its file, while changing DogName, id or this format makes the dog look unsaved.
std::string DogBehaviour::FileName() const { return DogName + std::to_string(id); }

DogDataToSave DogBehaviour::Record() const {
  // The values are matched by position to the members of DogDataToSave. The first three are all
  // floats, so swapping two of them would still compile and would mix up the needs in the file.
  return DogDataToSave{HungerTime, DirtTime, BoredTime, justUnlockDog, DoguserName};
}

// A saved dog takes up where it was; a dog seen for the first time starts as the tutorial's
// stage wants it.
void DogBehaviour::LoadSavedNeeds() {
  // With no record to read, the code falls through to the starting values below. A record is taken
  // as it stands: nothing is clamped, and no time away is subtracted.
  if (std::optional<DogDataToSave> saved = FileHandler::ReadFromJSON<DogDataToSave>(FileName())) {
    DoguserName = saved->nameOfDog;
    DirtTime = saved->DirtTime;
    BoredTime = saved->boredTime;
    HungerTime = saved->hungerTime;
    justUnlockDog = saved->isjustUnlock;
    return;
  }
  TutorialManager* tutorial = TutorialManager::Instance();
  if (!tutorial) {
    // Only play is set here; food and cleanliness keep the values the dog already has.
    BoredTime = 1000.0f;
  } else if (tutorial->isTutorialEnd) {
    // Low means needy: a need under kMarkBelow, 10, shows its hint mark. With 0, 0 and 1, a dog
    // first seen after the tutorial starts out needing food, play and a wash.
    HungerTime = 0.0f;
    BoredTime = 0.0f;
    DirtTime = 1.0f;
  } else if (tutorial->step == 0) {
    // Half full, so 500 with the default Maxcalories of 1000, while play is empty. Play is thus
    // the need that stands out at this stage.
    HungerTime = Maxcalories * 0.5f;
    BoredTime = 0.0f;
  } else if (tutorial->step == 1) {
    // The reverse of the stage before: food is empty and the coat nearly so, while play is full.
    HungerTime = 0.0f;
    BoredTime = 1000.0f;
    DirtTime = 1.0f;
  } else {
    BoredTime = 1000.0f;
  }
}

// Registers members under string names. The compiler does not check that a string agrees with the
// member beside it, so the odd spellings must be kept wherever data refers to them.
void DogBehaviour::Describe(Type<DogBehaviour>& type) {
  // Working state such as pos, rotation, lastSaved, isDirty, _Ball and _pickUp is not registered.
  // ASKfoodDogName and dogcamera go through Static because they belong to the class and not to one
  // dog.
  type.Field("crawlControllerController", &DogBehaviour::crawlControllerController)
      .Field("isUserAssignName", &DogBehaviour::isUserAssignName)
      .Field("newRigDog", &DogBehaviour::newRigDog)
      .Field("RopMat", &DogBehaviour::RopMat)
      .Field("justUnlockDog", &DogBehaviour::justUnlockDog)
      .Field("DogName", &DogBehaviour::DogName)
      .Field("DoguserName", &DogBehaviour::DoguserName)
      .Field("id", &DogBehaviour::id)
      .Field("DirtyModlePath", &DogBehaviour::DirtyModlePath)
      .Field("DogSprite", &DogBehaviour::DogSprite)
      .Field("OwnDog", &DogBehaviour::OwnDog)
      .Field("dogState", &DogBehaviour::dogState)
      .Field("IsHungry", &DogBehaviour::IsHungry)
      .Field("animator", &DogBehaviour::animator)
      .Field("navMeshAgent", &DogBehaviour::navMeshAgent)
      .Field("targetPosition", &DogBehaviour::targetPosition)
      .Field("walkTimeRand", &DogBehaviour::walkTimeRand)
      .Field("HungerTime", &DogBehaviour::HungerTime)
      .Field("normal", &DogBehaviour::normal)
      .Field("Hungry", &DogBehaviour::Hungry)
      .Field("BoredTime", &DogBehaviour::BoredTime)
      .Field("FollowObject", &DogBehaviour::FollowObject)
      .Field("DirtParticles", &DogBehaviour::DirtParticles)
      .Field("mouthPos", &DogBehaviour::mouthPos)
      .Field("ignoreEnable", &DogBehaviour::ignoreEnable)
      .Field("isSaving", &DogBehaviour::isSaving)
      .Field("MaxDirtPoints", &DogBehaviour::MaxDirtPoints)
      .Field("bortime", &DogBehaviour::bortime)
      .Field("HungerMaxTime", &DogBehaviour::HungerMaxTime)
      .Field("Maxcalories", &DogBehaviour::Maxcalories)
      .Field("perSecond", &DogBehaviour::perSecond)
      .Field("perSecondDirt", &DogBehaviour::perSecondDirt)
      .Field("isreset", &DogBehaviour::isreset)
      .Field("eating", &DogBehaviour::eating)
      .Static("ASKfoodDogName", &DogBehaviour::ASKfoodDogName)
      .Field("HungerSpeed", &DogBehaviour::HungerSpeed)
      .Field("borePerSec", &DogBehaviour::borePerSec)
      .Field("DirtTime", &DogBehaviour::DirtTime)
      .Field("isdirtPanelShow", &DogBehaviour::isdirtPanelShow)
      .Field("skinnedMeshRenderer", &DogBehaviour::skinnedMeshRenderer)
      .Field("DirtyMat", &DogBehaviour::DirtyMat)
      .Field("_mask", &DogBehaviour::_mask)
      .Field("mousposition", &DogBehaviour::mousposition)
      .Static("dogcamera", &DogBehaviour::dogcamera)
      .Field("dogOnlyCam", &DogBehaviour::dogOnlyCam)
      .Field("walkTime", &DogBehaviour::walkTime)
      .Field("SleepTime", &DogBehaviour::SleepTime);
  // The methods listed take no argument or a single number or bool. Routines and methods that take
  // an object or a position, such as PickBall and StepInWhenShort, are not registered, and neither
  // are the private hooks.
  type.Method("DogHungry", &DogBehaviour::DogHungry)
      .Method("DogHungaryStart", &DogBehaviour::DogHungaryStart)
      .Method("DogBoredTime", &DogBehaviour::DogBoredTime)
      .Method("ApplyDirt", &DogBehaviour::ApplyDirt)
      .Method("DogDirty", &DogBehaviour::DogDirty)
      .Method("ShowHungryQuest", &DogBehaviour::ShowHungryQuest)
      .Method("showCleaningQuest", &DogBehaviour::showCleaningQuest)
      .Method("showBoredQuest", &DogBehaviour::showBoredQuest)
      .Method("ShowQuestHunger", &DogBehaviour::ShowQuestHunger)
      .Method("ShowDirtyQuest", &DogBehaviour::ShowDirtyQuest)
      .Method("BoredQuest", &DogBehaviour::BoredQuest)
      .Method("CheckAnyHungerQuest", &DogBehaviour::CheckAnyHungerQuest)
      .Method("CheckAnyDirtQuest", &DogBehaviour::CheckAnyDirtQuest)
      .Method("CheckBoredQuest", &DogBehaviour::CheckBoredQuest)
      .Method("DogHungaryUpdate", &DogBehaviour::DogHungaryUpdate)
      .Method("DogHungaryUpdateAsync", &DogBehaviour::DogHungaryUpdateAsync)
      .Method("GetCalerioes", &DogBehaviour::GetCalerioes)
      .Method("ResetMaterial", &DogBehaviour::ResetMaterial)
      .Method("SaveData", &DogBehaviour::SaveData)
      .Method("SaveDataOverTime", &DogBehaviour::SaveDataOverTime)
      .Method("ChooseRandomState", &DogBehaviour::ChooseRandomState)
      .Method("WalkConti", &DogBehaviour::WalkConti)
      .Method("Sit", &DogBehaviour::Sit)
      .Method("Sleep", &DogBehaviour::Sleep)
      .Method("Pee", &DogBehaviour::Pee)
      .Method("OnclickOnME", &DogBehaviour::OnclickOnME)
      .Method("OnclickOnMEinstently", &DogBehaviour::OnclickOnMEinstently)
      .Method("CheckForNamePopUp", &DogBehaviour::CheckForNamePopUp)
      .Method("AssignNewAnimator", &DogBehaviour::AssignNewAnimator)
      .Method("ConsumeFood", &DogBehaviour::ConsumeFood)
      .Method("ConsumptionDone", &DogBehaviour::ConsumptionDone)
      .Method("GoBacktoDogDlectScreen", &DogBehaviour::GoBacktoDogDlectScreen)
      .Method("Walk", &DogBehaviour::Walk)
      .Method("UpdateSize", &DogBehaviour::UpdateSize)
      .Method("WalkToFood", &DogBehaviour::WalkToFood)
      .Method("GoFoFood", &DogBehaviour::GoFoFood)
      .Method("GiveFoodToMe", &DogBehaviour::GiveFoodToMe)
      .Method("Back", &DogBehaviour::Back)
      .Method("Okay", &DogBehaviour::Okay)
      .Method("selectAndTakeToFood", &DogBehaviour::selectAndTakeToFood)
      .Method("PlayParticles", &DogBehaviour::PlayParticles)
      .Method("StopParticles", &DogBehaviour::StopParticles)
      .Method("ChangeAgentState", &DogBehaviour::ChangeAgentState)
      .Method("OnRotate", &DogBehaviour::OnRotate);
}

}  // namespace kw
