// The dog's part in digging and in fetch: the dirt its dig clip throws, and running for a toy,
// picking it up and bringing it back.
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/particles/LineRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/ui/Selectable.h"
#include "game/core/CoinsManager.h"
#include "game/core/Collectibles.h"
#include "game/core/GameManager.h"
#include "game/core/QuestManager.h"
#include "game/core/UIManager.h"
#include "game/dogs/DogBehaviour.h"
#include "game/dogs/DrawCurve.h"
#include "game/tutorial/TutorialManager.h"
#include "game/walk/PickUp.h"
#include "game/walk/walkManager.h"

namespace kw {

namespace {

constexpr float kReach = 0.5f;  // metres: close enough to the toy, or back at the thrower
constexpr float kTurnToToySeconds = 1.0f;
constexpr float kTurnHomeSeconds = 0.8f;
constexpr float kPickDelay = 0.2f;
constexpr float kMouthDelay = 0.5f;
constexpr float kHoldSeconds = 1.0f;
constexpr float kSetOffSeconds = 0.3f;
constexpr float kHappySeconds = 1.0f;
constexpr float kOtherToyScale = 0.2f;
constexpr float kRetarget = 0.25f;  // metres the goal moves before the dog takes a new path

float YawTo(const SceneObject& from, Vec3 to) {
  const Vec3 d = to - from.transform.Position();
  return glm::degrees(std::atan2(d.x, d.z));
}

void FaceNow(SceneObject& dog, Vec3 to) {
  const Vec3 e = dog.transform.EulerAngles();
  dog.transform.SetEulerAngles(Vec3(e.x, YawTo(dog, to), e.z));
}

// The model's mouth socket, where a dog with no mouth point set holds its toy.
SceneObject* FindMouth(const SceneObject& root) {
  for (SceneObject* child : root.Children()) {
    if (child->Destroyed()) continue;
    if (child->name == "socket_mouth") return child;
    if (SceneObject* found = FindMouth(*child)) return found;
  }
  return nullptr;
}

// Across the ground only: the toy lies, and the thrower stands, at other heights than the paws.
float FlatDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

Vec3 ReturnPoint() {
  GameManager* hub = GameManager::Instance();
  walkManager* walk = hub && hub->walkObject ? hub->walkObject->Get<walkManager>() : nullptr;
  if (walk && walk->DogPoint) return walk->DogPoint->transform.Position();
  DrawCurve* curve = DrawCurve::Instance();
  return curve ? curve->Object().transform.Position() : Vec3(0.0f);
}

}  // namespace

void DogBehaviour::PlayParticles() {
  if (_pickUp) _pickUp->PlayParticles();
}

void DogBehaviour::StopParticles() {
  if (_pickUp) _pickUp->StopParticles();
}

void DogBehaviour::ChangeAgentState(bool state) {
  if (!navMeshAgent || !navMeshAgent->Enabled()) return;
  if (state) {
    navMeshAgent->Stop();
  } else {
    navMeshAgent->Resume();
  }
}

void DogBehaviour::PickBall(Ref<SceneObject> Ball) {
  // The dog's wandering must not send it elsewhere while it fetches.
  StopIdleRoutines();
  CancelTurn();
  CancelCall(&DogBehaviour::WalkConti);
  CancelCall(&DogBehaviour::ChooseRandomState);
  _Ball = Ball;
  if (animator) animator->SetTrigger("DogRun");
  if (!Ball) return;
  const Vec3 e = Object().transform.EulerAngles();
  Tween::Rotate(Object(), Vec3(e.x, YawTo(Object(), Ball->transform.Position()), e.z),
                kTurnToToySeconds)
      .SetEase(Ease::InOutSine)
      .OnComplete([this] { StartRoutine(CheckISReachToBall()); });
  if (navMeshAgent) {
    // Switched on afresh where the dog stands now, so it starts from its place by the thrower.
    navMeshAgent->SetEnabled(false);
    navMeshAgent->SetEnabled(true);
    navMeshAgent->Resume();
    navMeshAgent->SetDestination(Ball->transform.Position());
  }
}

Routine DogBehaviour::CheckISReachToBall() {
  if (navMeshAgent) navMeshAgent->Resume();
  Vec3 target = _Ball ? _Ball->transform.Position() : Vec3(0.0f);
  if (navMeshAgent && _Ball) navMeshAgent->SetDestination(target);
  while (_Ball &&
         FlatDistance(Object().transform.Position(), _Ball->transform.Position()) > kReach) {
    // Follows a toy that still rolls; a new path only when it has moved.
    if (navMeshAgent && glm::distance(target, _Ball->transform.Position()) > kRetarget) {
      target = _Ball->transform.Position();
      navMeshAgent->SetDestination(target);
    }
    StepInWhenShort(target);
    co_await NextFrame();
  }
  FaceNow(Object(), _Ball ? _Ball->transform.Position() : target);
  ChangeAgentState(true);
  if (animator) animator->Play("idleStand");
  co_await Seconds(kPickDelay);
  if (animator) animator->SetTrigger("BallPick");
  co_await Seconds(kMouthDelay);
  SceneObject* mouth = mouthPos ? mouthPos.TryGet() : FindMouth(Object());
  if (_Ball && mouth) {
    SceneObject& toy = *_Ball;
    if (auto* trail = toy.Get<TrailRenderer>()) trail->SetEnabled(false);
    if (auto* body = toy.Get<Rigidbody>()) {
      body->useGravity = false;
      body->isKinematic = true;
    }
    toy.SetParent(mouth->Parent());
    toy.transform.SetPosition(mouth->transform.Position());
    toy.transform.SetRotation(mouth->transform.Rotation());
    const auto* kind = toy.Get<ToyProperties>();
    toy.transform.localScale = kind && kind->_toyType == toyType::Bone ? mouth->transform.localScale
                                                                       : Vec3(kOtherToyScale);
  }
  co_await Seconds(kHoldSeconds);
  const Vec3 home = ReturnPoint();
  if (navMeshAgent) {
    navMeshAgent->SetEnabled(true);
    navMeshAgent->Resume();
    navMeshAgent->SetDestination(home);
  }
  if (animator) animator->SetTrigger("DogRun");
  ChangeAgentState(true);
  const Vec3 e = Object().transform.EulerAngles();
  Tween::Rotate(Object(), Vec3(e.x, YawTo(Object(), home), e.z), kTurnHomeSeconds)
      .SetEase(Ease::InOutSine);
  StartRoutine(ReturnToPlayer());
}

Routine DogBehaviour::ReturnToPlayer() {
  co_await Seconds(kSetOffSeconds);
  if (animator) animator->SetTrigger("DogRun");
  Vec3 home = ReturnPoint();
  if (navMeshAgent) {
    navMeshAgent->SetEnabled(true);
    navMeshAgent->Resume();
    navMeshAgent->SetDestination(home);
  }
  while (FlatDistance(Object().transform.Position(), home) > kReach) {
    if (navMeshAgent && glm::distance(home, ReturnPoint()) > kRetarget) {
      home = ReturnPoint();
      navMeshAgent->SetDestination(home);
    }
    StepInWhenShort(home);
    co_await NextFrame();
  }
  if (animator) animator->Play("idleStand");
  DrawCurve* curve = DrawCurve::Instance();
  if (curve) {
    curve->ResetBall();
    curve->setDogOrignalRotation();
  }
  if (QuestManager* quests = QuestManager::Instance()) {
    quests->UpdateQuestProgress("Play Quest", 1, DoguserName);
  }
  if (navMeshAgent) navMeshAgent->SetEnabled(false);
  if (UIManager* ui = UIManager::Instance(); ui && ui->_HeartWalkAnimation) {
    ui->_HeartWalkAnimation->AddFood();
  }
  co_await NextFrame();
  if (curve) {
    curve->isBallInHand = true;
    if (curve->Home) {
      if (auto* control = curve->Home->Get<Selectable>()) control->interactable = true;
    }
    GameManager* hub = GameManager::Instance();
    if (curve->bACKbTN && !(hub && hub->Onwalk)) curve->bACKbTN->Show();
  }
  if (TutorialManager* tutorial = TutorialManager::Instance()) {
    tutorial->ContinueButtonActiveDeactive(true);
  }
  co_await Seconds(kHappySeconds);
  BoredTime = bortime;
}

// Where the way found ends short of the goal (a toy just off the walkable mesh), the dog leaves its
// agent and trots the rest of the way in a straight line.
void DogBehaviour::StepInWhenShort(Vec3 goal) {
  if (!navMeshAgent) return;
  if (navMeshAgent->Enabled()) {
    if (navMeshAgent->HasPath() && navMeshAgent->RemainingDistance() > kReach) return;
    navMeshAgent->SetEnabled(false);
  }
  Transform& t = Object().transform;
  Vec3 to = goal - t.Position();
  to.y = 0.0f;
  const float length = glm::length(to);
  if (length < 1e-3f) return;
  const float step = std::min(length, navMeshAgent->speed * Time::deltaTime);
  t.SetPosition(t.Position() + to / length * step);
  FaceNow(Object(), goal);
}

void DogBehaviour::OnRotate() { StartRoutine(ReturnToPlayer()); }

}  // namespace kw
