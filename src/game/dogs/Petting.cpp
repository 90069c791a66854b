// Petting by touch: the starter dog's calling and first petting, the home's petting panel, and
// the hand that looks at the dog.
#include "game/dogs/Petting.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiAnimation.h"
#include "game/core/GameManager.h"
#include "game/core/QuestManager.h"
#include "game/core/UIManager.h"
#include "game/dogs/DogBehaviour.h"
#include "game/tutorial/TutorialManager.h"

namespace kw {

namespace {

constexpr Vec3 kHandAngles{0.0f, 203.5f, 0.0f};  // the hand's resting turn, palm to the dog

// Null when there is no UI manager or its hand is unset, so callers test the result before using
// it.
SceneObject* Hand() {
  UIManager* ui = UIManager::Instance();
  return ui ? ui->_PetingHand.TryGet() : nullptr;
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// A scene without a tutorial manager counts as one whose tutorial is finished.
bool TutorialOver() {
  TutorialManager* tutorial = TutorialManager::Instance();
  return !tutorial || tutorial->isTutorialEnd;
}

// A finger on the world: one resting on a control (the way back, a card) pets nothing.
bool FingerDown() { return Input::TouchCount() > 0 && !EventSystem::IsPointerOverGameObject(); }

Vec2 FingerAt() {
  return Input::TouchCount() > 0 ? Input::GetTouch(0).position : Input::MousePosition();
}

// The collider that was hit may sit on a child of the dog, so the behaviour is looked for up the
// parents. A hit on something that is no dog gives null, the same as no hit.
DogBehaviour* DogUnder(const Ray& ray) {
  std::optional<ColliderHit> hit = Physics::Raycast(ray);
  if (!hit) return nullptr;
  return hit->Object().GetInParent<DogBehaviour>();
}

}  // namespace

// Without a player transform the component's own position is returned and the distance is ignored.
Vec3 PettingTouch::InFront(float distance) const {
  if (!playerTransform) return Object().transform.Position();
  return playerTransform->transform.Position() + playerTransform->transform.Forward() * distance;
}

void PettingTouch::PlaceHand(Vec3 at) {
  if (SceneObject* hand = Hand()) hand->transform.SetPosition(at);
}

void PettingTouch::WhistleDetected() {
  isWhistleDetected = true;
  if (Animator* a = Object().GetInChildren<Animator>(true)) a->SetTrigger("Walk");
}

// Switches the hint animation on the hand. Only the first child that has an animator, inactive
// ones included, is touched. Switching it off also returns the animated object to its local
// origin, so the hand is not left at whatever offset the animation had reached.
void PettingTouch::HandAnimator(bool State) {
  SceneObject* hand = Hand();
  if (!hand) return;
  for (SceneObject* child : hand->Children()) {
    Animator* hint = child->GetInChildren<Animator>(true);
    if (!hint) continue;
    hint->SetEnabled(State);
    if (!State) hint->Object().transform.localPosition = Vec3(0.0f);
    return;
  }
}

void PettingTouch::StartPetting() { isBeingPetted = true; }

// Ends the touch between frames; the next Update of the derived class then sees no petting under
// way and puts the hand back at rest.
void PettingTouch::OnPointerUp(PointerEvent&) { isBeingPetted = false; }

void PettingTouch::HandOnFinger(Vec3 worldPoint) { PlaceHand(worldPoint); }

// One frame of a finger on the screen: the hand follows it, and while it rests on a dog the
// petting grows.
void PettingTouch::PettingSteps() {
  if (SceneObject* hand = Hand()) hand->Show();
  HandAnimator(false);
  // The lift is handled before any ray is cast: the hint animation resumes, the touch ends and the
  // derived class may put the hand back. Progress is kept, so the next touch carries on from it.
  if (!FingerDown()) {
    HandAnimator(true);
    isBeingPetted = false;
    FingerLifted();
    return;
  }
  if (!pating_camera) return;
  const Vec2 at = FingerAt();
  // The screen point gets a fixed depth, which keeps the hand at the same distance from the camera
  // wherever the finger goes.
  HandOnFinger(pating_camera->ScreenToWorldPoint({at.x, at.y, kHandDepth}));
  DogBehaviour* dog = DogUnder(pating_camera->ScreenPointToRay(at));
  if (!dog) return;
  const float before = pettingProgress;
  pettingProgress += petingSpeed * Time::deltaTime;
  // Only a tenth of this frame's step reaches the dog now. Going from 0.50 to 0.51 gives a
  // happiness of 0.501; the next frame starts from 0.51, so the dog trails by less than one step.
  const float happiness = before + kHappinessLag * (pettingProgress - before);
  // Happiness is a share of bortime, capped at the whole. The outer max means petting can raise
  // BoredTime but never lower it, even when progress starts below the dog's present level.
  dog->BoredTime = std::max(dog->BoredTime, std::min(happiness, 1.0f) * dog->bortime);
  Hearts();
  if (ps && !ps->IsPlaying()) {
    ps->Object().Show();
    ps->Play();
  }
  // Hearts and particles go on after completion, but what follows runs once until completed_ is
  // cleared.
  if (pettingProgress <= 1.0f || completed_) return;
  completed_ = true;
  GameManager* hub = GameManager::Instance();
  // Quest credit needs both the quest manager and a selected dog. Without them it is skipped and
  // the petting still completes.
  if (QuestManager* quests = QuestManager::Instance(); quests && hub && hub->SelectedDog) {
    quests->UpdateQuestProgress("Play Quest", 1, hub->SelectedDog->DoguserName);
  }
  if (hub && hub->SelectedDog) hub->SelectedDog->CheckBoredQuest();
  if (UIManager* ui = UIManager::Instance()) {
    SetShown(ui->PetingInsttruction, false);
    SetShown(ui->PeatingProgressBar, false);
  }
  // Drops the overshoot of the last step, so progress is exactly 1 when the derived class's
  // Completed runs.
  pettingProgress = 1.0f;
  Completed();
}

// One heart at a time flies up to the happiness meter.
void PettingTouch::Hearts() {
  UIManager* ui = UIManager::Instance();
  // heartFlying_ stays set for the whole flight, so calls made every frame start no second tween
  // on the same heart object.
  if (heartFlying_ || !ui || !ui->HeartAnimation || !ui->HeartStartpos || !ui->HeartEndPos) return;
  SceneObject& heart = *ui->HeartAnimation;
  heart.transform.SetPosition(ui->HeartStartpos->transform.Position());
  heart.Show();
  heartFlying_ = true;
  Tween::Move(heart, ui->HeartEndPos->transform.Position(), kHeartSeconds).OnComplete([this] {
    // Cleared before the UI manager is tested, so a missing manager does not block later hearts.
    heartFlying_ = false;
    UIManager* u = UIManager::Instance();
    if (!u) return;
    if (u->_happiness) u->_happiness->PlayIntro();
    SetShown(u->HeartAnimation, false);
  });
}

void PettingTouch::Describe(Type<PettingTouch>& type) {
  type.Field("offsetDistance", &PettingTouch::offsetDistance)
      .Field("moveSpeed", &PettingTouch::moveSpeed)
      .Field("playerTransform", &PettingTouch::playerTransform)
      .Field("agent", &PettingTouch::agent)
      .Field("isWhistleDetected", &PettingTouch::isWhistleDetected)
      .Field("ispeating", &PettingTouch::ispeating)
      .Field("pating_camera", &PettingTouch::pating_camera)
      .Field("isBeingPetted", &PettingTouch::isBeingPetted)
      .Field("ps", &PettingTouch::ps)
      .Field("pettingProgress", &PettingTouch::pettingProgress)
      .Field("petingSpeed", &PettingTouch::petingSpeed)
      .Method("WhistleDetected", &PettingTouch::WhistleDetected)
      .Method("HandAnimator", &PettingTouch::HandAnimator)
      .Method("StartPetting", &PettingTouch::StartPetting);
}

// The starter dog.

void DogCaller::Start() {
  // An agent set in the scene wins; otherwise the one on this object is used. moveSpeed becomes
  // its walking speed and also sets the turning rate in FacePlayer.
  if (!agent) agent = Object().Get<NavAgent>();
  if (agent) agent->speed = moveSpeed;
  TutorialManager* tutorial = TutorialManager::Instance();
  // The call belongs to tutorial step 0. At any other time the dog's ordinary behaviour is
  // switched on and this component switched off.
  if (!tutorial || tutorial->isTutorialEnd || tutorial->step != 0) {
    if (DogBehaviour* dog = Object().Get<DogBehaviour>()) dog->SetEnabled(true);
    SetEnabled(false);
  }
  WhistleDetected();
}

// Runs at each new touch, but the analytics event goes out only for the first one.
void DogCaller::StartPetting() {
  isBeingPetted = true;
  if (oneTimeEventSend) return;
  oneTimeEventSend = true;
  if (GameManager* hub = GameManager::Instance()) hub->SendEvent("T_Dog1_Petting_Started");
}

void DogCaller::FacePlayer() {
  if (!playerTransform) return;
  Vec3 to = playerTransform->transform.Position() - Object().transform.Position();
  // Dropping the height difference keeps the dog upright. The length test then avoids normalizing
  // a zero vector when the dog stands right at the player.
  to.y = 0.0f;
  if (glm::length(to) <= 1e-4f) return;
  const Quat facing = glm::quatLookAtLH(glm::normalize(to), Vec3(0, 1, 0));
  // Turns part of the way each frame. With moveSpeed 5 and a frame of 0.02 s that is a tenth of
  // the remaining angle; the clamp stops a frame longer than 0.2 s from turning past the target.
  Object().transform.SetRotation(glm::slerp(Object().transform.Rotation(), facing,
                                            std::clamp(Time::deltaTime * moveSpeed, 0.0f, 1.0f)));
}

// One frame of walking to the player. The target is worked out anew each time, so the dog follows
// a player who moves. On arrival isWhistleDetected is cleared, which ends this phase, and the
// petting controls appear.
void DogCaller::Calling() {
  SetShown(dogName, true);
  const Vec3 target = InFront(offsetDistance);
  FacePlayer();
  if (agent && agent->Enabled()) agent->SetDestination(target);
  // Arrival is a radius around the target, not an exact match, so the dog need not reach the very
  // point to go on to the petting.
  if (glm::distance(Object().transform.Position(), target) > kArrivedMetres) return;
  isWhistleDetected = false;
  if (Animator* a = Object().GetInChildren<Animator>(true)) a->Play("idleStand");
  ispeating = true;
  if (UIManager* ui = UIManager::Instance()) {
    SetShown(ui->PetingInsttruction, true);
    SetShown(ui->_PetingHand, true);
    SetShown(ui->PeatingProgressBar, true);
  }
  HandAnimator(true);
}

void DogCaller::Update() {
  // The starter dog's call belongs to the home: on the trail the walker turns the dog, and
  // turning it toward the home's camera would have it walk sideways.
  if (GameManager* hub = GameManager::Instance(); hub && hub->Onwalk) return;
  // While the dog is still being called, touches are not looked at; petting begins on a frame
  // after its arrival.
  if (isWhistleDetected) {
    Calling();
    return;
  }
  // Having come round the stage, it ends its turn looking at the player, not where it ran.
  if (ispeating) FacePlayer();
  if (!isBeingPetted) {
    // At the default offsetDistance of 2 this distance is 0, so the hand rests at the player's own
    // position shifted by offsetY.
    PlaceHand(InFront(offsetDistance - 2.0f) + offsetY);
    if (FingerDown()) {
      StartPetting();
    } else {
      isBeingPetted = false;
    }
  }
  // Tested again rather than in an else branch, so a touch that began just above gets its first
  // step in the same frame.
  if (isBeingPetted) PettingSteps();
}

// Hands the starter dog over to its ordinary behaviour and lets the tutorial move on. Outside step
// 0 it does nothing beyond the shared completion.
void DogCaller::Completed() {
  TutorialManager* tutorial = TutorialManager::Instance();
  if (!tutorial || tutorial->isTutorialEnd || tutorial->step != 0) return;
  if (GameManager* hub = GameManager::Instance()) hub->SendEvent("T_Dog1_Petting_Finished");
  if (DogBehaviour* dog = Object().Get<DogBehaviour>()) dog->SetEnabled(true);
  tutorial->OnPettingDone();
  SetEnabled(false);
  SetShown(UIManager::Instance() ? UIManager::Instance()->_PetingHand : Ref<SceneObject>{}, false);
}

void DogCaller::OnDisable() { HandAnimator(false); }

void DogCaller::Describe(Type<DogCaller>& type) {
  type.Base<PettingTouch>()
      .Field("dogName", &DogCaller::dogName)
      .Field("offsetY", &DogCaller::offsetY)
      .Field("oneTimeEventSend", &DogCaller::oneTimeEventSend);
}

// The home's petting.

void pettingModule::OnEnable() {
  if (!TutorialOver()) {
    SetEnabled(false);
  } else {
    // Each opening starts from the dog's present happiness and counts once.
    if (DogBehaviour* dog = Object().Get<DogBehaviour>(); dog && dog->bortime > 0.0f) {
      // A dog with BoredTime 30 of bortime 120 starts at 0.25 and needs 0.75 more, which is 75
      // seconds of touching at the default speed. A bortime of zero is skipped to avoid the
      // division, and the earlier progress stays.
      pettingProgress = std::clamp(dog->BoredTime / dog->bortime, 0.0f, 1.0f);
    }
    completed_ = false;
  }
  if (SceneObject* hand = Hand()) {
    hand->transform.SetPosition(InFront(offsetDistance));
    hand->transform.SetEulerAngles(kHandAngles);
    hand->Show();
  }
}

void pettingModule::Update() {
  // The resting place is set first; PettingSteps may then move the hand to the finger in the same
  // frame. In the other order the hand would never leave its resting place.
  PlaceHand(InFront(offsetDistance));
  if (!isBeingPetted) {
    if (FingerDown()) {
      StartPetting();
    } else {
      isBeingPetted = false;
    }
  }
  if (isBeingPetted) PettingSteps();
}

void pettingModule::FingerLifted() { PlaceHand(InFront(offsetDistance)); }

void pettingModule::OnDisable() {
  if (SceneObject* hand = Hand()) hand->Hide();
}

void pettingModule::Describe(Type<pettingModule>& type) {
  type.Base<PettingTouch>().Field("offset", &pettingModule::offset);
}

// The petting panel.

void StopDogsToMove::OnEnable() {
  GameManager* hub = GameManager::Instance();
  DogBehaviour* dog = hub ? hub->SelectedDog.TryGet() : nullptr;
  if (!dog) return;
  animator = dog->animator;
  if (pettingModule* module = dog->Object().Get<pettingModule>()) {
    pm = *module;
    module->SetEnabled(true);
  }
}

void StopDogsToMove::Update() {
  GameManager* hub = GameManager::Instance();
  DogBehaviour* dog = hub ? hub->SelectedDog.TryGet() : nullptr;
  if (!dog || !dog->navMeshAgent || !dog->navMeshAgent->Enabled()) return;
  // Repeated every frame, so a walk that starts while the panel is open is stopped again.
  dog->navMeshAgent->Stop();
  // The idle clip is asked for only when the base layer is in another state, not on every frame.
  if (dog->animator && !dog->animator->GetCurrentStateInfo(0).IsName("Base Layer.idleStand")) {
    dog->animator->Play("idleStand");
  }
}

void StopDogsToMove::OnDisable() {
  if (pm) pm->SetEnabled(false);
  if (DogBehaviour::dogcamera) DogBehaviour::dogcamera->Hide();
}

void StopDogsToMove::Describe(Type<StopDogsToMove>& type) {
  type.Field("animator", &StopDogsToMove::animator).Field("pm", &StopDogsToMove::pm);
}

// The hand's turn.

void handLook::LookAtDog() {
  GameManager* hub = GameManager::Instance();
  if (!hub || !hub->SelectedDog) return;
  Object().transform.LookAt(hub->SelectedDog->Object().transform.Position());
  // LookAt may also tilt the hand toward a lower or higher dog; keeping just the local yaw leaves
  // it level.
  Object().transform.SetLocalEulerAngles({0.0f, Object().transform.LocalEulerAngles().y, 0.0f});
}

void handLook::OnEnable() { LookAtDog(); }

void handLook::Update() {
  GameManager* hub = GameManager::Instance();
  pettingModule* module =
      hub && hub->SelectedDog ? hub->SelectedDog->Object().Get<pettingModule>() : nullptr;
  if (module && module->isBeingPetted) {
    // During a touch the hand no longer tracks the dog. After the tutorial it takes a fixed
    // quarter turn; before that it keeps the turn it had.
    if (TutorialOver()) Object().transform.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    return;
  }
  LookAtDog();
}

}  // namespace kw
