// A dog left to itself: it walks, sits and sleeps on the lawn, walks where the player taps, and
// stands still on the stage once it is selected.
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"
#include "game/dogs/CharacterSpawner.h"
#include "game/dogs/DogBehaviour.h"
#include "game/dogs/DogNameInput.h"
#include "game/tutorial/TutorialManager.h"

namespace kw {

namespace {

constexpr float kPickDelay = 0.01f;      // seconds before a drawn action starts
constexpr float kStandUpSeconds = 1.0f;  // from sitting
constexpr float kWakeUpSeconds = 3.0f;   // from sleeping
constexpr float kSitSeconds = 5.0f;
constexpr float kSleepSeconds = 7.0f;
constexpr float kPeeSeconds = 2.0f;
constexpr float kCameraMoveSeconds = 0.5f;

void SetMark(const Ref<SceneObject>& mark, bool shown) {
  if (mark) mark->SetActive(shown);
}

}  // namespace

void DogBehaviour::CancelTurn() {
  if (turn_) turn_->Kill();
  turn_.reset();
}

// Nothing here takes a handle out of idle_ when its routine ends, so until this empties the list
// it can hold finished routines as well as running ones.
void DogBehaviour::StopIdleRoutines() {
  for (RoutineHandle h : idle_) StopRoutine(h);
  idle_.clear();
}

void DogBehaviour::StartIdle(Routine routine) { idle_.push_back(StartRoutine(std::move(routine))); }

// Draws an action by number with the upper bound left out: 0, 3 gives 0, 1 or 2, so walk, sit or
// sleep. Equal bounds skip the draw, which is how TapToWalk's 0, 0 always means a walk. Each
// action stops the idle routines, this one included, so nothing may follow the switch.
Routine DogBehaviour::RandomBehaviorLoop(int minrange, int maxRange, bool mousePos) {
  co_await Seconds(kPickDelay);
  const int k = minrange == maxRange ? minrange : Random::Range(minrange, maxRange);
  switch (k) {
    case 0:
      StartWalking(mousePos);
      break;
    case 1:
      Sit();
      break;
    case 2:
      Sleep();
      break;
    default:
      Pee();
      break;
  }
}

void DogBehaviour::ChooseRandomState() {
  CancelCall(&DogBehaviour::ChooseRandomState);
  StopIdleRoutines();
  StartIdle(RandomBehaviorLoop(0, 3, false));
}

// walkTime is drawn once here as the budget for an outing of several legs; WalkConti starts the
// next leg without drawing it again.
void DogBehaviour::StartWalking(bool mousePos) {
  walkTime = Random::Range(walkTimeRand.x, walkTimeRand.y);
  StopIdleRoutines();
  StartIdle(WalkAnimation(mousePos));
}

Routine DogBehaviour::WalkAnimation(bool mousePos) {
  // The dog gets up from its last pose first. The target is set only after the wait, so it doesn't
  // slide over the lawn while still sitting or lying.
  if (dogState == DogState::sit) {
    if (animator) animator->Play("SitToStand");
    co_await Seconds(kStandUpSeconds);
  } else if (dogState == DogState::sleep) {
    if (animator) animator->SetTrigger("SleepToWalk");
    co_await Seconds(kWakeUpSeconds);
  } else if (animator) {
    animator->Play("Walk");
  }
  SetRandomTargetPosition(mousePos);
  dogState = DogState::IdelWalk;
  // Only the distance ends a leg, so it isn't cut short when walkTime runs out. With walkTime at
  // 10, a leg of 4 seconds leaves 6 and WalkConti starts another; if that one takes 7, about -1 is
  // left and a new action is drawn.
  while (glm::distance(Object().transform.Position(), targetPosition) > kArrivedMetres) {
    co_await Seconds(Time::fixedDeltaTime);
    walkTime -= Time::fixedDeltaTime;
  }
  // Both are cancelled first, so a walk never leaves a second pick behind.
  CancelCall(&DogBehaviour::WalkConti);
  CancelCall(&DogBehaviour::ChooseRandomState);
  if (walkTime > 0.0f) {
    CallLater(&DogBehaviour::WalkConti, 0.0f);
  } else {
    CallLater(&DogBehaviour::ChooseRandomState, 0.0f);
  }
}

// A tap supplies the target and a fixed speed. Otherwise the hub supplies a random point and
// HungerSpeed sets the pace: 1 for a fed dog, 0.75 for one out of food. Animator and agent share
// that figure, so the steps slow down with the dog. Without a hub the last target stays.
void DogBehaviour::SetRandomTargetPosition(bool mousePos) {
  const float speed = mousePos ? kTapWalkSpeed : HungerSpeed;
  if (mousePos) {
    targetPosition = mousposition;
  } else if (GameManager* hub = GameManager::Instance()) {
    targetPosition = hub->GetRandomPoint();
  }
  if (animator) animator->speed = speed;
  NavAgent* agent = navMeshAgent.TryGet();
  if (agent) {
    agent->speed = speed;
    agent->angularSpeed = mousePos ? kTurnDegreesPerSecond : HungerSpeed * kTurnDegreesPerSecond;
    if (agent->Enabled()) agent->Stop();
  }
  // Turn to face the target first, then set off.
  Vec3 to = targetPosition - Object().transform.Position();
  // Yaw is measured from the z axis towards x: a target straight along z gives 0, one along x
  // gives 90. Pitch and roll keep their values, so the dog turns without tilting.
  const float yaw = glm::degrees(std::atan2(to.x, to.z));
  Vec3 angles = Object().transform.EulerAngles();
  Ref<NavAgent> agentRef = navMeshAgent;
  const Vec3 target = targetPosition;
  // An earlier turn is dropped first, so two turns don't pull at the same rotation.
  CancelTurn();
  turn_ = Tween::Rotate(Object(), {angles.x, yaw, angles.z}, kTurnSeconds);
  // The callback holds copies of the agent reference and the target, so a later change to
  // targetPosition doesn't redirect this walk. The agent is checked again because it may be gone
  // when the turn ends, and enabled because Select switches it off.
  turn_->SetEase(Ease::InOutSine).OnComplete([agentRef, target] {
    if (!agentRef) return;
    agentRef->SetEnabled(true);
    agentRef->Resume();
    agentRef->SetDestination(target);
  });
}

void DogBehaviour::WalkConti() {
  SetRandomTargetPosition(false);
  StopIdleRoutines();
  StartIdle(WalkAnimation(false));
}

Routine DogBehaviour::SitAnimation() {
  if (animator) animator->Play("Sit");
  co_await Seconds(kSitSeconds);
  StopIdleRoutines();
  StartIdle(RandomBehaviorLoop(0, 3, false));
}

void DogBehaviour::Sit() {
  if (dogState == DogState::sleep) {
    CancelCall(&DogBehaviour::ChooseRandomState);
    CallLater(&DogBehaviour::ChooseRandomState, 0.0f);
  } else if (dogState == DogState::IdelWalk) {
    // This state makes the next WalkAnimation play SitToStand and wait for the dog to get up.
    dogState = DogState::sit;
  }
  StopIdleRoutines();
  StartIdle(SitAnimation());
}

Routine DogBehaviour::SleepAnimation() {
  if (!SleepTime) co_return;
  if (dogState != DogState::IdelWalk) {
    // Only a walking dog lies down; a seated or sleeping one picks again.
    CancelCall(&DogBehaviour::ChooseRandomState);
    CallLater(&DogBehaviour::ChooseRandomState, 0.0f);
    co_return;
  }
  if (animator) animator->Play("Sleep");
  // The state outlasts the wait below, so if a walk is drawn next, WalkAnimation wakes the dog and
  // gives it 3 seconds before it sets off.
  dogState = DogState::sleep;
  co_await Seconds(kSleepSeconds);
  CancelCall(&DogBehaviour::ChooseRandomState);
  CallLater(&DogBehaviour::ChooseRandomState, 0.0f);
}

void DogBehaviour::Sleep() {
  StopIdleRoutines();
  StartIdle(SleepAnimation());
}

Routine DogBehaviour::PeeAnimation() {
  if (animator) animator->SetBool("isPeed", true);
  co_await Seconds(kPeeSeconds);
  if (animator) animator->SetBool("isPeed", false);
}

void DogBehaviour::Pee() {
  StopIdleRoutines();
  StartIdle(PeeAnimation());
}

void DogBehaviour::AssignNewAnimator() {
  if (newRigDog.newDog && animator && normal) animator->SetController(normal);
}

void DogBehaviour::OnclickOnME() { Select(false); }

// Puts the camera in the dog's view at once, even in the tutorial's first step, where a plain
// click leaves the view as it is.
void DogBehaviour::OnclickOnMEinstently() { Select(true); }

// The selected dog stands on the stage, its marks tell what it needs, and its own camera takes
// over from the top-down view.
void DogBehaviour::Select(bool instantly) {
  GameManager* hub = GameManager::Instance();
  UIManager* ui = UIManager::Instance();
  if (!hub) return;
  if (animator) animator->Play("idleStand");
  // The agent goes off before the dog is placed on the stage. A turn still running would switch it
  // on again on completing, so the turn has to be cancelled as well.
  if (navMeshAgent && navMeshAgent->Enabled()) {
    navMeshAgent->Stop();
    navMeshAgent->SetEnabled(false);
  }
  // A selected dog must not set off again: its turn and its next pick are dropped with the rest.
  CancelTurn();
  CancelCall(&DogBehaviour::WalkConti);
  CancelCall(&DogBehaviour::ChooseRandomState);
  StopIdleRoutines();
  if (hub->StandingPos) {
    Object().transform.SetPosition(hub->StandingPos->transform.Position());
    Object().transform.SetRotation(hub->StandingPos->transform.Rotation());
  }
  if (ui) {
    // All four marks go down first, so none lingers from the dog selected before; the later pass
    // raises only what this dog needs and leaves DressMark down.
    SetMark(ui->cleanMark, false);
    SetMark(ui->DressMark, false);
    SetMark(ui->foodMark, false);
    SetMark(ui->PlayMark, false);
  }
  hub->SelectedDog = *this;
  if (animator) animator->speed = 1.0f;
  if (ui) {
    SetMark(ui->foodMark, IsHungry);
    SetMark(ui->cleanMark, DirtTime < kMarkBelow);
    SetMark(ui->PlayMark, BoredTime < kMarkBelow);
  }
  // Cameras and panels come after this point. A disabled dog, a running mini-game or a missing dog
  // camera ends the call here, with the dog already selected, placed and marked.
  if (!Enabled() || hub->miniGameStarted || !dogOnlyCam) return;

  SceneObject& cam = *dogOnlyCam;
  // The rest pose is read before the camera jumps to the top view, because the glide and both
  // direct placements below must end there.
  const Vec3 restPosition = cam.transform.Position();
  const Vec3 restAngles = cam.transform.EulerAngles();
  if (hub->topCamDummy) {
    const Vec3 topPosition = hub->topCamDummy->transform.Position();
    const Quat topRotation = hub->topCamDummy->transform.Rotation();
    if (hub->mainCamera) {
      hub->mainCamera->transform.SetPosition(topPosition);
      hub->mainCamera->transform.SetRotation(topRotation);
      hub->mainCamera->Hide();
    }
    cam.transform.SetPosition(topPosition);
    cam.transform.SetRotation(topRotation);
  }
  if (dogcamera && dogcamera.TryGet() != &cam) dogcamera->Hide();
  TutorialManager* tutorial = TutorialManager::Instance();
  const bool firstStage = tutorial && !tutorial->isTutorialEnd && tutorial->step == 0;
  if (instantly || !firstStage) {
    dogcamera = cam;
    cam.Show();
    if (instantly) {
      cam.transform.SetPosition(restPosition);
      cam.transform.SetEulerAngles(restAngles);
      cameraMoving_ = false;
    } else {
      cameraMoving_ = true;
      Tween::Move(cam, restPosition, kCameraMoveSeconds);
      // Both tweens last equally long, so the end of the rotation also marks the end of the move.
      Tween::Rotate(cam, restAngles, kCameraMoveSeconds).OnComplete([this] {
        cameraMoving_ = false;
      });
    }
    hub->OnSwitchToCamera(dogOnlyCam);
  } else {
    cam.transform.SetPosition(restPosition);
    cam.transform.SetEulerAngles(restAngles);
  }
  if (hub->PeatPOpUp) hub->PeatPOpUp->Hide();
  if (hub->DogNeedsOption) hub->DogNeedsOption->Show();
  if (animator) animator->Play("idleStand");
  StopIdleRoutines();
}

// A tap on the lawn sends the selected dog there.
void DogBehaviour::TapToWalk() {
  GameManager* hub = GameManager::Instance();
  if (!hub || !IsSelected() || hub->miniGameStarted || !Input::GetMouseButtonDown(0)) return;
  if (EventSystem::IsPointerOverGameObject()) return;  // a control took the press
  Camera* main = Camera::Main();
  if (!main) return;
  std::optional<ColliderHit> hit = Physics::Raycast(main->ScreenPointToRay(Input::MousePosition()),
                                                    kUnlimited, static_cast<uint32_t>(_mask));
  if (!hit) {
    Log("No object under the mouse");
    return;
  }
  if (hit->Object().tag != "Ground") return;
  // WalkAnimation measures distance in three dimensions, so a target 1 metre above the dog's level
  // could never come nearer than 1 metre. Taking centerPoint's height puts tapped targets on one
  // level.
  const float height = hub->centerPoint ? hub->centerPoint->transform.Position().y : hit->point.y;
  mousposition = {hit->point.x, height, hit->point.z};
  if (hub->redirectPos) hub->redirectPos->transform.SetPosition(mousposition);
  StopIdleRoutines();
  StartIdle(RandomBehaviorLoop(0, 0, true));
}

// A press on a dog in the garden selects it, as its card would, while the row of corner buttons
// is up (the garden's own view). The dog that is already selected opens its view again. A press
// on a control never gets here: the interface takes it first.
void DogBehaviour::OnPointerDown(PointerEvent&) {
  GameManager* hub = GameManager::Instance();
  if (!hub || !Enabled() || hub->Onwalk || hub->miniGameStarted) return;
  if (hub->PeatPOpUp && hub->PeatPOpUp->Shown()) OnclickOnME();
}

// Opens the popup only for the last dog in the roster, and only while it is unnamed. The record's
// name is searched for inside the object's name because a spawned object carries a suffix:
// "Rex(Clone)" contains "Rex".
void DogBehaviour::CheckForNamePopUp() {
  CharacterSpawner* roster = CharacterSpawner::Instance();
  if (!roster || roster->ownedDogs.empty() || DogName != DoguserName) return;
  const DogProp& last = roster->ownedDogs.back();
  if (Object().name.find(last.Name) == std::string::npos || last.isNameSet) return;
  GameManager* hub = GameManager::Instance();
  if (hub && hub->Onwalk) {
    Log("can't mention ");
    // During a walk the check is put off and repeated until the walk is over; cancelling first
    // keeps a single retry waiting.
    CancelCall(&DogBehaviour::CheckForNamePopUp);
    CallLater(&DogBehaviour::CheckForNamePopUp, kNameCheckSeconds);
    return;
  }
  UIManager* ui = UIManager::Instance();
  if (!ui || !ui->dogNamePopUp) return;
  Log("Show Name PopUp False");
  ui->dogNamePopUp->dog = *this;
  ui->dogNamePopUp->Object().Show();
}

}  // namespace kw
