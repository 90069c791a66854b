// A dog at the home: its three needs, its names, its own camera and what others ask of it. Its jobs
// live in files of their own: needs and saving (DogNeeds.cpp), wandering and selection
// (DogIdle.cpp), eating (DogEating.cpp).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/ControllerLibrary.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Scene.h"
#include "engine/time/Tween.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/dogs/DogDataToSave.h"
#include "game/dogs/DogState.h"

namespace kw {

class Animator;
class NavAgent;
class PickUp;
class SkinnedMeshRenderer;

// Marks a dog whose model uses the newer rig.
struct NewRigDog {
  bool newDog = false;
  ControllerPtr _neWAnimator;

  static void Describe(Type<NewRigDog>& type) {
    type.Field("newDog", &NewRigDog::newDog).Field("_neWAnimator", &NewRigDog::_neWAnimator);
  }
};

class DogBehaviour : public Component {
 public:
  ControllerPtr crawlControllerController;
  bool isUserAssignName = false;
  NewRigDog newRigDog;
  MaterialPtr RopMat;
  DogDataToSave DtoS;
  bool justUnlockDog = false;
  std::string DogName;      // the template's name; with `id` it names the save file
  std::string DoguserName;  // the name the player sees
  int id = -1;
  std::string DirtyModlePath;  // the washable copy's template under "CleanAbleModles/"
  SpritePtr DogSprite;
  bool OwnDog = false;
  DogState dogState = DogState::IdelWalk;
  bool IsHungry = false;
  Ref<Animator> animator;
  Ref<NavAgent> navMeshAgent;
  Vec3 targetPosition{0.0f};
  Vec2 walkTimeRand{10.0f, 20.0f};  // seconds, lower and upper bound of one wander
  float HungerTime = 1000.0f;
  ControllerPtr normal;
  ControllerPtr Hungry;
  float BoredTime = 1000.0f;
  Ref<SceneObject> FollowObject;
  Ref<SceneObject> DirtParticles;
  Ref<SceneObject> mouthPos;
  bool ignoreEnable = false;
  bool isSaving = false;
  std::optional<DogDataToSave> lastSaved;  // what the dog's file holds, to skip rewriting it
  float MaxDirtPoints = 1000.0f;
  bool startMethodCanRun = false;
  float bortime = 0.0f;
  float HungerMaxTime = 0.0f;
  float Maxcalories = 1000.0f;
  float perSecond = 0.416f;
  float perSecondDirt = 0.33f;
  bool isreset = false;
  bool eating = false;
  static inline std::string ASKfoodDogName;  // outlives the scene reload
  float HungerSpeed = 1.0f;
  float borePerSec = 0.5f;
  float DirtTime = 5.0f;
  bool isDirty = false;
  bool isdirtPanelShow = false;
  int Tweenid = 0;
  Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
  MaterialPtr DirtyMat;
  int _mask = -1;  // layers the tap-to-walk ray sees
  Vec3 mousposition{0.0f};
  static inline Ref<SceneObject> dogcamera;  // the dog camera that is switched on
  Ref<SceneObject> dogOnlyCam;               // the dog's own camera
  Vec3 pos{0.0f};
  Vec3 rotation{0.0f};
  Ref<SceneObject> _Ball;
  Ref<PickUp> _pickUp;  // the dig spot this dog digs at, whose dirt its dig clip throws
  float walkTime = 25.0f;
  bool SleepTime = true;

  static void Describe(Type<DogBehaviour>& type);

  // Needs and their quests.
  void DogHungry();
  void DogHungaryStart();
  void DogBoredTime();
  void ApplyDirt();
  // Shows dirt of 0 (clean) to 1 (filthy) on the coat, with no change to the dog's needs.
  void UpdateTextureTransparance(float val);
  void DogDirty();
  void ShowHungryQuest();
  void showCleaningQuest();
  void showBoredQuest();
  void ShowQuestHunger();
  void ShowDirtyQuest();
  void BoredQuest();
  void CheckAnyHungerQuest();
  void CheckAnyDirtQuest();
  void CheckBoredQuest();
  void DogHungaryUpdate(float val);
  void DogHungaryUpdateAsync(float val);
  void GetCalerioes(int cal);
  void ResetMaterial();
  void SaveData();
  void SaveDataOverTime();
  // The cleanliness drain's share for a roster of `owned` dogs.
  static float RosterFactor(int owned);

  // Wandering and selection.
  Routine RandomBehaviorLoop(int minrange, int maxRange, bool mousePos);
  void ChooseRandomState();
  void WalkConti();
  void StartWalking(bool mousePos);
  void SetRandomTargetPosition(bool mousePos);
  void Sit();
  void Sleep();
  void Pee();
  void OnclickOnME();
  void OnclickOnMEinstently();
  void CheckForNamePopUp();
  void AssignNewAnimator();

  // Eating.
  void ConsumeFood();
  void ConsumptionDone();
  void GoBacktoDogDlectScreen();
  void Walk();
  void UpdateSize(float value);
  void WalkToFood();
  void GoFoFood();
  void GiveFoodToMe();
  void Back();
  void Okay() {}
  void selectAndTakeToFood() {}

  // Digging and fetch, kept in DogFetch.cpp.
  void PlayParticles();
  void StopParticles();
  void PickBall(Ref<SceneObject> Ball);
  void ChangeAgentState(bool state);
  Routine CheckISReachToBall();
  Routine ReturnToPlayer();
  void OnRotate();
  void StepInWhenShort(Vec3 goal);

 private:
  static constexpr float kTickSeconds = 1.0f;
  static constexpr float kQuestDelay = 0.1f;  // seconds from a need's end to its quest
  static constexpr float kFirstSaveSeconds = 10.0f;
  static constexpr float kSaveEverySeconds = 3.0f;
  // Dogs made together take turns at saving, each in its own frame, so a home full of dogs never
  // writes all their files at once.
  static constexpr int kSaveTurns = 10;
  static constexpr float kNameCheckSeconds = 1.0f;
  static constexpr float kFoodRoadSeconds = 0.3f;
  static constexpr float kMarkBelow = 10.0f;  // a need under this shows its hint mark
  static constexpr float kTapWalkSpeed = 3.0f;
  static constexpr float kTurnDegreesPerSecond = 180.0f;
  static constexpr float kTurnSeconds = 1.0f;
  static constexpr float kArrivedMetres = 1.0f;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnPointerDown(PointerEvent& event) override;

  struct Factors {
    float food, play, dirt;
  };
  Factors TickFactors() const;
  bool IsSelected() const;
  void BoredTimeReset();
  void UpdateMaterial();
  void UpdateDirtEffect();
  void ResetDirtyTime(float x);
  void LoadSavedNeeds();
  DogDataToSave Record() const;
  static float NextSaveTurn();
  std::string FileName() const;
  Routine QuestRoutine(int need);
  void OfferQuest(int need);
  void CheckQueue(int need);

  void StopIdleRoutines();
  void StartIdle(Routine routine);
  Routine WalkAnimation(bool mousePos);
  Routine SitAnimation();
  Routine SleepAnimation();
  Routine PeeAnimation();
  void Select(bool instantly);
  void TapToWalk();

  std::vector<RoutineHandle> idle_;
  bool cameraMoving_ = false;  // the selection tweens the dog's camera in
  std::optional<Tween> turn_;  // the turn toward the next target, which then sets off
  void CancelTurn();
};

}  // namespace kw
