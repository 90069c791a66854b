// The hub's ways back home: from the trail, from an activity area, and back to the dog-detail view.
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScreen.h"
#include "game/core/RoadSameScene.h"
#include "game/core/UIManager.h"
#include "game/dogs/CharacterSpawner.h"
#include "game/dogs/DogBehaviour.h"
#include "game/dogs/DogNameInput.h"
#include "game/tutorial/TutorialManager.h"
#include "game/walk/walkBehaviour.h"
#include "game/walk/walkManager.h"

namespace kw {
namespace {

constexpr float kTutorialReturnDelay = 1.0f;  // seconds: the curtain closes first
constexpr float kTopDownSeconds = 1.0f;       // the main camera's glide back from an area
// In seconds. somefUNC waits the two detail delays one after the other, so CheckAd comes about
// 0.15 s after BackToDogDetail starts the routine.
constexpr float kDetailHideDelay = 0.05f;
constexpr float kDetailAdDelay = 0.1f;
// GameManagerViews.cpp holds the same three numbers for SelectAWalk. Change both together, or the
// follow point will sit differently after a return than at the walk's start.
const Vec3 kWalkFollowOffset{0.04f, 0.65f, -0.24f};

// A missing TutorialManager counts as "not over", so the returns then restore the home in place
// instead of reloading the scene.
bool TutorialOver() {
  TutorialManager* tutorial = TutorialManager::Instance();
  return tutorial && tutorial->isTutorialEnd;
}

void Hide(const Ref<SceneObject>& object) {
  if (object) object->Hide();
}

void Show(const Ref<SceneObject>& object) {
  if (object) object->Show();
}

// Both curtains are components looked up on the one LoadingBar object. Either lookup may give
// null, so callers test the result and carry on without a curtain.
LoadingScreen* WalkCurtain() {
  UIManager* ui = UIManager::Instance();
  return ui && ui->LoadingBar ? ui->LoadingBar->Get<LoadingScreen>() : nullptr;
}

RoadSameScene* ReloadCurtain() {
  UIManager* ui = UIManager::Instance();
  return ui && ui->LoadingBar ? ui->LoadingBar->Get<RoadSameScene>() : nullptr;
}

void SetCollider(DogBehaviour& dog, bool on) {
  if (auto* collider = dog.Object().Get<Collider>()) collider->SetEnabled(on);
}

void SetAgentSpeed(DogBehaviour& dog, float speed) {
  if (dog.navMeshAgent) dog.navMeshAgent->speed = speed;
}

// The dog adopted last, when the player has not named it yet.
DogBehaviour* UnnamedRescuedDog() {
  CharacterSpawner* roster = CharacterSpawner::Instance();
  GameManager* hub = GameManager::Instance();
  if (!roster || !hub || roster->ownedDogs.empty()) return nullptr;
  const DogProp& last = roster->ownedDogs.back();
  if (last.isNameSet) return nullptr;
  for (const Ref<DogBehaviour>& dog : hub->Dogs) {
    // The roster name only has to occur somewhere in the scene object's name: "Rex" matches an
    // object called "Rex(Clone)". The first match in Dogs wins.
    if (dog && dog->Object().name.find(last.Name) != std::string::npos) return dog.Get();
  }
  return nullptr;
}

// The walked dog goes back where it lived before the walk, in its old place there, so the home's
// lists keep their order (the starter dog stays the first card).
void ReturnWalkedDog(DogBehaviour& dog) {
  walkBehaviour* walker = walkBehaviour::Instance();
  SceneObject* home = walker ? walker->dogHome.TryGet() : nullptr;
  // An object cannot be its own parent, so a recorded home that is the dog itself is treated as no
  // home.
  if (home == &dog.Object()) home = nullptr;
  dog.Object().SetParent(home);
  // The index counts places under the new parent, so it is set after SetParent. A non-null home
  // also proves walker is non-null here.
  if (home) dog.Object().SetSiblingIndex(walker->dogHomeIndex);
}

}  // namespace

void GameManager::BackTo_TopDownView1() {
  returningHome = true;
  // ReturnToWalk is overloaded; DispatchReturn's parameter type picks the version without
  // arguments.
  DispatchReturn(&GameManager::ReturnToWalk);
}

void GameManager::BackToSlectAnyDOG() {
  returningHome = true;
  DispatchReturn(&GameManager::BackAndSlect);
}

void GameManager::BackTo_TopDownViewWithAction(std::function<void()> _action) {
  // Kept in a member because the flow may run a second later. A further call before then replaces
  // the stored action.
  action = std::move(_action);
  DispatchReturn(&GameManager::ReturnWithAction);
}

// After the tutorial a return from the trail reloads the scene; during it the home comes back in
// place, behind the walk curtain.
void GameManager::DispatchReturn(void (GameManager::*flow)()) {
  if (SelectedDog) SetCollider(*SelectedDog, true);
  // At home nothing has to be hidden behind a curtain, so the flow runs before this call returns.
  if (!Onwalk) {
    (this->*flow)();
    return;
  }
  if (TutorialOver()) {
    // The reload takes the place of the flow: on this path neither the flow nor a stored action is
    // run.
    if (RoadSameScene* reload = ReloadCurtain()) reload->LoadScene();
    return;
  }
  if (LoadingScreen* curtain = WalkCurtain()) curtain->ShowLoadingToWalk();
  // Onwalk is left true during the wait. ReturnWithAction reads it to pick its trail branch, and
  // WalkReturn clears it.
  CallLater(flow, kTutorialReturnDelay);
}

// Ignores its argument. It ends with the agent off and GiveFood, where the other overload sets the
// dog walking again.
void GameManager::ReturnToWalk(std::function<void()>) {
  WalkReturn();
  // WalkReturn ends by enabling the agent, so switching it off has to come after that call.
  if (SelectedDog && SelectedDog->navMeshAgent) SelectedDog->navMeshAgent->SetEnabled(false);
  GiveFood();
  CheckAd();
}

void GameManager::ReturnToWalk() {
  WalkReturn();
  if (SelectedDog) {
    if (SelectedDog->animator) SelectedDog->animator->Play("Walk");
    SelectedDog->WalkConti();
  }
  CheckAd();
}

void GameManager::BackAndSlect() { ReturnToWalk(); }

// Puts the main camera at its top-down pose at once. AreaReturnAtHome later reads this pose back
// as the end point of its glide, so the snap must come before it.
void GameManager::SnapMainCameraToTopDown() {
  if (!mainCamera || !topCamDummy) return;
  mainCamera->transform.SetPosition(topCamDummy->transform.Position());
  mainCamera->transform.SetRotation(topCamDummy->transform.Rotation());
  auto* from = topCamDummy->Get<Camera>();
  auto* to = mainCamera->Get<Camera>();
  if (from && to) to->fieldOfView = from->fieldOfView;
}

// The shared part of every return from the trail: the home's groups, cameras and panels come back
// and the walked dog is put back on the lawn.
void GameManager::WalkReturn() {
  UIManager* ui = UIManager::Instance();
  if (ui) Hide(ui->cleaningStage);
  SnapMainCameraToTopDown();
  RefreshStatus();
  // Reads Onwalk before it is cleared below; when the flow runs from home the bar is left as it
  // is.
  if (ui && Onwalk) Hide(ui->CleaningBar);
  if (ui && ui->foodBar) ui->foodBar->Object().Hide();
  insideView();
  WalkFollowPoint->transform.localPosition = kWalkFollowOffset;
  WalkFollowPoint->transform.SetLocalEulerAngles(Vec3(0.0f));
  // Must come after the CleaningBar test, which needs the old value, and before the naming offer,
  // which requires !Onwalk.
  Onwalk = false;
  if (SelectedDog) SetAgentSpeed(*SelectedDog, 1.0f);
  if (SceneObject* meter = angryBarFiller->Parent()) meter->Hide();
  angryBarFiller->transform.SetLocalEulerAngles(Vec3(0.0f));
  if (ui) {
    Hide(ui->BackBtnFromPlay);
    Show(ui->MainScreen);
  }
  Hide(_toy);
  Show(PeatPOpUp);
  Show(mainCamera);
  Hide(walkObject);
  if (SelectedDog) {
    DogBehaviour& dog = *SelectedDog;
    if (FollowCam && walkObject) FollowCam->SetParent(walkObject.Get());
    // The agent stays off while the dog changes parent and jumps to its point, and comes back on
    // only once the final pose is set.
    if (dog.navMeshAgent) dog.navMeshAgent->SetEnabled(false);
    ReturnWalkedDog(dog);
    // With three points, indexes 0 to 2 are valid; at -1 or 3, or with an empty slot, the dog
    // keeps the pose it has.
    if (currentPoint >= 0 && currentPoint < static_cast<int>(points.size()) &&
        points[currentPoint]) {
      dog.Object().transform.SetPosition(points[currentPoint]->transform.Position());
      dog.Object().transform.SetRotation(points[currentPoint]->transform.Rotation());
    }
    dog.SetEnabled(true);
    if (dog.navMeshAgent) dog.navMeshAgent->SetEnabled(true);
  }
  // The singleton is used only when there is no walkObject. A walkObject without the component
  // gives null, not the singleton.
  walkManager* walk = walkObject ? walkObject->Get<walkManager>() : walkManager::Instance();
  if (walk) walk->CanvasSetParent();
  if (walk && walk->dogToRes) {
    // The particles are detached first, so that destroying the stray's object cannot take them
    // along as its children.
    if (petParticles) {
      petParticles->Hide();
      petParticles->SetParent(nullptr);
    }
    Destroy(walk->dogToRes->Object());
  }
  // The rescue itself adopted the stray; coming home only offers to name it, once.
  if (walk && walk->isRescued && !Onwalk && TutorialOver()) {
    DogBehaviour* unnamed = UnnamedRescuedDog();
    if (unnamed && ui && ui->dogNamePopUp) {
      ui->dogNamePopUp->dog = *unnamed;
      ui->dogNamePopUp->Object().Show();
    }
    // Cleared even if no unnamed dog turned up. While the tutorial runs the whole block is skipped
    // and the flag stays set.
    walk->isRescued = false;
  }
  if (miniGameStarted) {
    miniGameStarted = false;
    if (walk) Hide(walk->PlayCam);
  }
}

void GameManager::BackTo_TopDownView() {
  if (SelectedDog) {
    SetCollider(*SelectedDog, true);
    // Layer 0 is the world layer; this undoes the detail layer that OnSwitchToCamera gives the
    // whole dog hierarchy.
    ChangeLayersRecursively(SelectedDog->Object(), 0);
  }
  AreaReturnCommon();
  if (Onwalk) {
    if (TutorialOver()) {
      if (RoadSameScene* reload = ReloadCurtain()) reload->LoadScene();
    } else {
      if (LoadingScreen* curtain = WalkCurtain()) curtain->ShowLoadingToWalk();
      // Cleared first so that DispatchReturn takes its at-home branch and runs ReturnToWalk
      // immediately. Left true, it would raise the curtain again and wait another second.
      Onwalk = false;
      BackTo_TopDownView1();
    }
    return;
  }
  AreaReturnAtHome(true, true);
}

void GameManager::ReturnWithAction() {
  AreaReturnCommon();
  if (Onwalk) {
    // DispatchReturn sends a trail return here only during the tutorial, so coming from there this
    // holds only if the tutorial ended during the delay.
    if (TutorialOver()) {
      if (RoadSameScene* reload = ReloadCurtain()) reload->LoadScene();
    } else {
      if (LoadingScreen* curtain = WalkCurtain()) curtain->ShowLoadingToWalk();
      ReturnToWalk();
      if (action) action();
      // Comes last so that the cards are filled from the dogs as they stand after the return and
      // the action.
      initializeDogs();
    }
    return;
  }
  // No glide and no wandering, because the dog is selected again straight afterwards.
  AreaReturnAtHome(false, false);
  // At home the dog's re-selection stands in for the stored action.
  if (SelectedDog) SelectedDog->OnclickOnME();
}

void GameManager::AreaReturnCommon() {
  UIManager* ui = UIManager::Instance();
  if (ui) Hide(ui->cleaningStage);
  SnapMainCameraToTopDown();
  RefreshStatus();
  if (ui) {
    Hide(ui->CleaningBar);
    if (ui->foodBar) ui->foodBar->Object().Hide();
  }
  insideView();
  if (SelectedDog) SetAgentSpeed(*SelectedDog, 1.0f);
  if (ui) Show(ui->MainScreen);
}

void GameManager::AreaReturnAtHome(bool tweenCamera, bool resumeWander) {
  Hide(_toy);
  Hide(PeatPOpUp);
  if (CameraPoint && mainCamera) {
    // The camera already stands at the top-down pose. That pose is saved, the camera jumps to the
    // area's viewpoint, and it then glides back over one second or is put straight back.
    const Vec3 topPosition = mainCamera->transform.Position();
    const Vec3 topAngles = mainCamera->transform.EulerAngles();
    mainCamera->transform.SetPosition(CameraPoint->transform.Position());
    mainCamera->transform.SetRotation(CameraPoint->transform.Rotation());
    CameraPoint->Hide();
    mainCamera->Show();
    if (tweenCamera) {
      Tween::Move(*mainCamera, topPosition, kTopDownSeconds);
      Tween::Rotate(*mainCamera, topAngles, kTopDownSeconds);
    } else {
      mainCamera->transform.SetPosition(topPosition);
      mainCamera->transform.SetEulerAngles(topAngles);
    }
    // Emptied so that another return without a new area camera skips the whole move.
    CameraPoint = {};
  }
  if (SelectedDog) {
    DogBehaviour& dog = *SelectedDog;
    // In the bath PlaceDogInArea hid the real dog and showed a washable copy. The reference is
    // emptied as well, since a new copy is made only when it is empty.
    if (iscleaningArea) {
      dog.Object().Show();
      if (CurrentlyIncleaningDog) Destroy(*CurrentlyIncleaningDog);
      CurrentlyIncleaningDog = {};
    }
    if (currentPoint >= 0 && currentPoint < static_cast<int>(points.size()) &&
        points[currentPoint]) {
      dog.Object().transform.SetPosition(points[currentPoint]->transform.Position());
      dog.Object().transform.SetRotation(points[currentPoint]->transform.Rotation());
    }
    dog.SetEnabled(true);
    if (dog.navMeshAgent) dog.navMeshAgent->SetEnabled(true);
    if (dog.animator) dog.animator->Play("Walk");
    if (resumeWander) dog.WalkConti();
  }
  Hide(popUp);
  Show(PeatPOpUp);
}

// Puts the dog back in its home without moving it to a point or snapping the main camera. Its
// agent is left off, and somefUNC finishes the switch after a short delay.
void GameManager::BackToDogDetail() {
  UIManager* ui = UIManager::Instance();
  if (SelectedDog) SetCollider(*SelectedDog, true);
  if (ui) {
    Hide(ui->cleaningStage);
    Hide(ui->CleaningBar);
    if (ui->foodBar) ui->foodBar->Object().Hide();
  }
  if (SelectedDog) SetAgentSpeed(*SelectedDog, 1.0f);
  Hide(_toy);
  Show(PeatPOpUp);
  lastSelectedFood = {};
  if (SelectedDog) {
    DogBehaviour& dog = *SelectedDog;
    if (iscleaningArea) {
      dog.Object().Show();
      if (CurrentlyIncleaningDog) Destroy(*CurrentlyIncleaningDog);
      CurrentlyIncleaningDog = {};
      iscleaningArea = false;
    }
    if (FollowCam && walkObject) FollowCam->SetParent(walkObject.Get());
    if (dog.navMeshAgent) dog.navMeshAgent->SetEnabled(false);
    ReturnWalkedDog(dog);
    dog.SetEnabled(true);
  }
  walkManager* walk = walkObject ? walkObject->Get<walkManager>() : walkManager::Instance();
  if (miniGameStarted) {
    miniGameStarted = false;
    if (walk) Hide(walk->PlayCam);
  }
  StartRoutine(somefUNC());
}

// The selected dog and the walk manager are read after the waits, not carried across them, so a
// change made in the meantime is respected.
Routine GameManager::somefUNC() {
  co_await Seconds(kDetailHideDelay);
  Hide(CameraPoint);
  if (SelectedDog) SelectedDog->OnclickOnME();
  co_await Seconds(kDetailAdDelay);
  walkManager* walk = walkObject ? walkObject->Get<walkManager>() : walkManager::Instance();
  if (walk) Hide(walk->PlayCam);
  CheckAd();
}

}  // namespace kw
