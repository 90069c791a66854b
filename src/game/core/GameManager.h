// The scene hub: the game's shared state, its start-up, the home's wander points, the one road of
// analytics events, time-scale handling, the views and the ways back home.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/time/Curve.h"
#include "game/core/Singleton.h"
#include "game/dogs/DogFood.h"

namespace kw {

// Declares the single hub object whose public fields hold the selected dog and the state of
// feeding, cleaning, walking and menus. The methods work on these same fields, so a flag set in
// one flow steers another: GiveFood clears Onwalk, and OpenFeshionPanel reads it to choose between
// a menu button and the offer to go home. Types held only through Ref are forward-declared, while
// DogFood is stored by value and needs its full header.
class Button;
class Camera;
class Canvas;
class DogBehaviour;
class FoodItem;
class UiImage;
class Label;
class OutlineAnimation;
class ParticleSystem;
class ScaleAnimation;
class TogglePanels;
class WashItemController;
class WashingHandController;
class itemDetail;
class onclickEvent;
class walkManager;

class GameManager : public Singleton<GameManager> {
 public:
  // Shared state, in the order the scene lists it.
  int layers = 0;  // layer mask copied into a camera-rig extension during a rescue
  // Highest card price for which pourFood offers rVbTN: a card at 200 qualifies, one at 201 does
  // not.
  int RvGold = 200;
  Ref<SceneObject> Objectno;
  Ref<SceneObject> ObjectHave;
  bool actionDue = false;
  Curve dirtCurv;
  Ref<OutlineAnimation> _OutlineAnimation;
  Ref<SceneObject> topCamDummy;
  Ref<SceneObject> defaultBowl;
  std::vector<Ref<SceneObject>> bowlModles;
  std::vector<Ref<SceneObject>> allToys;
  std::vector<Ref<itemDetail>> shirts;
  std::vector<Ref<itemDetail>> allBowl;
  std::vector<Ref<itemDetail>> Alltoys;
  std::vector<Ref<SceneObject>> outside;
  std::vector<Ref<SceneObject>> inside;
  // Return and Return_2 clear this when they release the stray.
  bool intrect = false;
  bool digging = false;
  bool miniGameStarted = false;
  Ref<WashingHandController> _WashingHandController;
  bool iscleaningArea = false;
  Ref<SceneObject> CameraPoint;
  Ref<SceneObject> angryBarFiller;
  Ref<SceneObject> petParticles;
  Ref<SceneObject> RunPoint;
  std::vector<Ref<DogBehaviour>> Dogs;
  Ref<SceneObject> mainCamera;
  Ref<SceneObject> WalkFollowPoint;
  Vec3 point{0.0f};
  Ref<SceneObject> redirectPos;
  // Shares its ids with the foodItems of FoodManager: PourNow uses one id for both lists, so their
  // orders must match.
  std::vector<DogFood> dogFoods;
  Ref<SceneObject> _toy;
  Ref<SceneObject> StandingPos;
  std::vector<Ref<Button>> dogSelectionBtn;
  Ref<SceneObject> PeatPOpUp;
  Ref<SceneObject> centerPoint;
  // Distance of the wander points from centerPoint. A new value shows one GetRandomPoint call
  // late, because the next point has already been drawn.
  float radius = 5.0f;
  bool isfoodArea = false;
  Ref<Label> NoCleaningRequired;
  bool Onwalk = false;
  Ref<SceneObject> popUp;
  Ref<DogBehaviour> SelectedDog;
  Ref<SceneObject> FoodPoint;
  std::vector<Ref<SceneObject>> points;
  int currentPoint = 0;
  Event _onDogSelectEvent;
  Ref<SceneObject> cleaningDogStandPos;
  // Copy of one dogFoods entry. PourNow uses it to put the previous food away before it stores the
  // new one.
  DogFood currentFood;
  Ref<ScaleAnimation> _dogNameAnim;
  // The card chosen last. pourFood ignores another press on it, and PourNow empties it so that the
  // same card can be chosen again.
  Ref<FoodItem> lastSelectedFood;
  // Keeps the chosen id for RewardFood, which runs after an ad and is given no id of its own.
  int selectedFood = 0;
  Ref<TogglePanels> CleaningMenues;
  std::vector<Ref<Canvas>> _canvas;
  bool controllerPause = false;
  float cleaningAccuracy = 0.0f;
  // The card poured last, from which UpdateHunger takes the calories.
  Ref<FoodItem> _food;
  Ref<SceneObject> CurrentlyIncleaningDog;
  Ref<SceneObject> CleaningParent;
  std::function<void()> action;
  Ref<SceneObject> walkObject;
  Ref<SceneObject> FollowCam;
  bool returningHome = false;
  Ref<onclickEvent> foodBowl;
  bool isDisplay = false;
  Ref<SceneObject> QuestPopUp;
  Ref<SceneObject> QuestInstruction;
  Ref<Label> quest_text;
  Ref<ParticleSystem> FashionEquip;
  Ref<SceneObject> DogNeedsOption;
  Ref<WashItemController> _washItemController;
  std::vector<Event> MenuBtn;
  std::vector<Ref<DogBehaviour>> HungryDogs;
  std::vector<Ref<DogBehaviour>> DirtyDogs;
  std::vector<Ref<DogBehaviour>> BoredDogs;
  Color color1{1.0f, 1.0f, 1.0f, 1.0f};
  Color color2{0.0f, 1.0f, 0.0f, 1.0f};
  float blinkSpeed = 1.0f;  // seconds per blink colour
  Ref<UiImage> rend;
  // Filled while BlinkColors runs, which is how BLINK knows not to start a second one.
  RoutineHandle BLINKcO;
  // Blinks still to go in the running routine.
  int X = 0;

  static void Describe(Type<GameManager>& type);

  // Events and small services.
  void SendEvent(std::string _event);
  Vec3 GetRandomPoint();
  void DogRescueQuestAvaliable();
  void CheckAnyQuest();
  void CheckAnyDirtQuest();
  void CheckBoredQuest();
  void QuestPop();
  void OpenFeshionPanel(int Id);
  void OnClickNoDog();
  void ButonClickSound();
  void ShowAd();
  void CheckAd();
  void ShowFashionParticles();
  void CoinsCollected();
  void ControllerUnPause();
  void SetTimetOzERO();
  void ResetTime();
  void Exit();
  void Return();
  void Return_2();
  void onpointerDown(Ref<Button> btn);
  void BLINK(Ref<UiImage> img);
  void TOyfound();

  // Views and area entry.
  void OnSwitchToCamera(Ref<SceneObject> foodpoint);
  void RefreshSelection();
  void OnSwitchToWalk(Ref<SceneObject> foodpoint);
  void SelectAWalk(int value);
  void DogSelect();
  void initializeDogs();
  void RefreshStatus();
  void ChangeLayersRecursively(Ref<SceneObject> obj, int layerNo);
  void insideView();
  void outsideView();

  // Ways back home.
  void BackTo_TopDownView();
  void BackTo_TopDownView1();
  void BackToSlectAnyDOG();
  void BackTo_TopDownViewWithAction(std::function<void()> _action);
  void ReturnToWalk(std::function<void()> _action);
  void BackToDogDetail();

  // Feeding: the food area's flow, kept in its own file.
  void GiveFood();
  // Despite its name this only chooses a card and wires the panel's buttons; the pouring is done
  // by PourNow.
  void pourFood(int id);
  void buyFood(int id);
  void GiveFoodAD();
  void RewardFood();
  void PourNow(int id);
  // The value is an emptiness, 100 for an empty bowl and 0 for a full one, so it falls while the
  // food pours.
  void UpdateSize(float value);
  void Eat();
  void ResetHunger();
  void UpdateHunger();

 private:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  Routine SendEventOnServer(std::string _eventData);
  Vec3 GetRandomPosition();
  Routine BlinkColors();
  void giveCash();

  void SelectADog(int value);
  void PlaceDogInArea(DogBehaviour& dog);
  void MakeWashableCopy(DogBehaviour& dog);
  void ListDogsForCards();
  void ShowCards(bool walkListener, bool keepListeners);
  void PlaceDogAt(DogBehaviour& dog, SceneObject& pose);

  void DispatchReturn(void (GameManager::*flow)());
  // Shares its name with the public ReturnToWalk that takes an action. Where a pointer of
  // DispatchReturn's parameter type is expected, overload resolution picks this one without
  // arguments.
  void ReturnToWalk();
  void BackAndSlect();
  void ReturnWithAction();
  void WalkReturn();
  void AreaReturnCommon();
  void AreaReturnAtHome(bool tweenCamera, bool resumeWander);
  void SnapMainCameraToTopDown();
  Routine somefUNC();
};

}  // namespace kw
