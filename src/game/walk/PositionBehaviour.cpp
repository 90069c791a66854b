// A rescue area: when the walked dog comes into it while the stray is calm, the two walk to a spot
// together, lie down side by side, and the stray becomes one of the home's dogs.
#include "game/walk/PositionBehaviour.h"

#include <functional>

#include "engine/animation/Animator.h"
#include "engine/camera/FreeLook.h"
#include "engine/camera/TargetGroup.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Selectable.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"
#include "game/dogs/CharacterSpawner.h"
#include "game/dogs/DogBehaviour.h"
#include "game/services/ReviewManagerHandle.h"
#include "game/tutorial/TutorialManager.h"
#include "game/walk/rescueBehaviour.h"
#include "game/walk/walkBehaviour.h"
#include "game/walk/walkManager.h"

namespace kw {

namespace {

Animator* AnimatorOf(const Ref<SceneObject>& dog) {
  return dog ? dog->GetInChildren<Animator>(true) : nullptr;
}

NavAgent* AgentOf(const Ref<SceneObject>& dog) { return dog ? dog->Get<NavAgent>() : nullptr; }

// The owned counts at which a rescue asks the store for a review.
bool IsReviewMilestone(int owned) { return owned == 1 || owned == 4 || owned == 7 || owned == 9; }

}  // namespace

void PositionBehaviour::Awake() {
  if (walkManager* walk = walkManager::Instance()) freeLookRig = walk->_FreeLook;
}

void PositionBehaviour::OnEnable() {
  if (auto* collider = Object().Get<Collider>()) collider->SetEnabled(true);
  if (freeLookRig) freeLookRig->SetEnabled(true);
  if (cutSceneLook) cutSceneLook->Hide();
  CallLater(&PositionBehaviour::CONFIG, kSwallowSeconds);
}

void PositionBehaviour::CONFIG() { onetimeEnter = true; }

void PositionBehaviour::OnTriggerEnter(Collider& other) {
  walkManager* walk = walkManager::Instance();
  walkBehaviour* walker = walkBehaviour::Instance();
  GameManager* hub = GameManager::Instance();
  if (!walk || !walker || !hub || !walk->dogToRes) return;
  const int index = walk->ActiveRescuePoint;
  if (index < 0 || index >= static_cast<int>(walker->rescueAreas.size()) ||
      walker->rescueAreas[index].TryGet() != &Object()) {
    return;
  }
  SceneObject& stray = walk->dogToRes->Object();
  // The stray keeps its dog component, switched off, until it is adopted: it is no visitor.
  DogBehaviour* visitor = other.Object().GetInParent<DogBehaviour>();
  if (!visitor || &visitor->Object() == &stray) return;
  auto* watch = stray.Get<rescueBehaviour>();
  if (watch && watch->Run) return;
  if (!onetimeEnter) {
    onetimeEnter = true;
    return;
  }
  RescuDog = stray;
  walk->isRescued = true;
  if (walker->Instruction) walker->Instruction->Hide();
  if (hub->SelectedDog) selectedDog = hub->SelectedDog->Object();
  if (auto* collider = Object().Get<Collider>()) collider->SetEnabled(false);
  if (watch) watch->SetEnabled(false);
  MoveTo();
}

void PositionBehaviour::MoveTo() {
  GameManager* hub = GameManager::Instance();
  if (hub && hub->angryBarFiller) {
    if (SceneObject* meter = hub->angryBarFiller->Parent()) meter->Hide();
  }
  for (const Ref<SceneObject>& dog : {selectedDog, RescuDog}) {
    if (NavAgent* agent = AgentOf(dog)) agent->speed = 1.0f;
  }
  if (cam1 && cam1->targets.size() >= 2) {
    cam1->targets[0].target = selectedDog;
    cam1->targets[1].target = RescuDog;
    FaceFramingAlongTheWalk();
  }
  if (selectedDog) {
    if (auto* collider = selectedDog->Get<Collider>()) collider->SetEnabled(false);
    if (auto* dog = selectedDog->Get<DogBehaviour>()) {
      dog->SetEnabled(false);
      if (dog->normal && dog->animator) dog->animator->SetController(dog->normal);
    }
  }
  if (RescuDog) {
    if (auto* collider = RescuDog->Get<Collider>()) collider->SetEnabled(false);
  }
  once = false;
  if (freeLookRig) freeLookRig->SetEnabled(false);
  if (cutSceneLook) cutSceneLook->Show();
  if (walkBehaviour* walker = walkBehaviour::Instance()) {
    // The dog walks on its own now; the empty walker would only shoulder it aside.
    if (walker->_dOG) walker->_dOG->SetEnabled(false);
    walker->Object().Hide();
  }
  if (selectedDog) selectedDog->SetParent(nullptr);
  for (const Ref<SceneObject>& dog : {selectedDog, RescuDog}) {
    NavAgent* agent = AgentOf(dog);
    if (!agent) continue;
    agent->SetEnabled(true);
    agent->Resume();
    if (Animator* animator = AnimatorOf(dog)) animator->Play("Walk");
    if (DestinationPoint) agent->SetDestination(DestinationPoint->transform.Position());
  }
  StartRoutine(CheckDistance());
}

Routine PositionBehaviour::CheckDistance() {
  bool strayArrived = false;
  bool dogArrived = false;
  auto arrive = [this](const Ref<SceneObject>& dog, bool& arrived) {
    if (arrived || !dog || !DestinationPoint) return;
    const Vec3 target = DestinationPoint->transform.Position();
    if (glm::distance(dog->transform.Position(), target) >= kArriveDistance) {
      // Asked again each frame: an agent switched on this frame finds its place on the mesh only
      // at its first step, and a home dog may still hold a path from the garden.
      if (NavAgent* agent = AgentOf(dog)) {
        agent->Resume();
        agent->SetDestination(target);
      }
      return;
    }
    if (Animator* animator = AnimatorOf(dog)) animator->Play("idleStand");
    if (NavAgent* agent = AgentOf(dog)) agent->Stop();
    arrived = true;
  };
  while (!(strayArrived && dogArrived)) {
    if (!RescuDog) strayArrived = true;  // gone: nothing to wait for
    arrive(RescuDog, strayArrived);
    arrive(selectedDog, dogArrived);
    co_await EndOfFrame();
  }
  GameManager* hub = GameManager::Instance();
  if (!once && hub) {
    if (hub->petParticles && RescuDog) {
      hub->petParticles->SetParent(RescuDog.Get(), false);
      hub->petParticles->transform.localPosition = Vec3(0.0f, 0.47f, 0.0f);
    }
    TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial && !tutorial->isTutorialEnd) {
      CharacterSpawner* roster = CharacterSpawner::Instance();
      const int n = roster ? static_cast<int>(roster->ownedDogs.size()) + 1 : 1;
      hub->SendEvent("T_W_Dog" + std::to_string(n) + "_Rescued");
    }
  }
  co_await Seconds(kPause);
  if (once) co_return;
  hub = GameManager::Instance();
  if (hub && hub->petParticles) hub->petParticles->Show();
  once = true;
  StartAround();
}

// The framing turns to look from where the dog came toward the stray: along the path, so the
// fences beside it never stand in the picture.
void PositionBehaviour::FaceFramingAlongTheWalk() {
  if (!selectedDog || !RescuDog) return;
  Vec3 toDog = selectedDog->transform.Position() - RescuDog->transform.Position();
  toDog.y = 0.0f;
  if (glm::length(toDog) < 0.01f) return;
  Transform& frame = cam1->Object().transform;
  frame.SetPosition(RescuDog->transform.Position());
  frame.LookAt(RescuDog->transform.Position() + toDog);
}

void PositionBehaviour::StartAround() {
  if (!RescuDog) {
    SetEnabled(false);
    LeaveWithoutStray();
    return;
  }
  OnRescued();
}

// The stray is gone before the two could lie down: there is nobody to adopt, and the walk's way
// home must stay in reach though the walk group is hidden.
void PositionBehaviour::LeaveWithoutStray() {
  walkManager* walk = walkManager::Instance();
  if (walk) {
    walk->isRescued = false;
    walk->CanvasUnParent();
  }
  if (UIManager* ui = UIManager::Instance(); ui && ui->BackBtnFromPlay) ui->BackBtnFromPlay->Show();
  if (Animator* animator = AnimatorOf(selectedDog)) animator->Play("idleStand");
}

void PositionBehaviour::OnRescued() {
  for (const Ref<SceneObject>& dog : {selectedDog, RescuDog}) {
    if (Animator* animator = AnimatorOf(dog)) {
      // A walk or stop asked for earlier would stand the dog up again at once.
      for (const char* trigger : {"Walk", "idleStand", "DogRun"}) animator->ResetTrigger(trigger);
      animator->Play("DogLie");
    }
  }
  GameManager* hub = GameManager::Instance();
  if (hub && hub->petParticles) {
    hub->petParticles->transform.localPosition = Vec3(-0.229f, 0.589f, 0.479f);
  }
  if (NavAgent* agent = AgentOf(RescuDog)) {
    if (agent->Enabled()) agent->Stop();
    agent->SetEnabled(false);
  }
  if (UIManager* ui = UIManager::Instance(); ui && ui->RescuedBtn) ui->RescuedBtn->Show();
  if (TutorialManager* tutorial = TutorialManager::Instance(); tutorial && tutorial->TutorialHome) {
    tutorial->TutorialHome->Object().Show();
  }
  if (walkManager* walk = walkManager::Instance()) walk->CanvasUnParent();
  // The stray is one of the home's dogs from now on; the way home only offers its naming.
  CharacterSpawner* roster = CharacterSpawner::Instance();
  if (!roster) return;
  roster->OwnNewDog();
  if (IsReviewMilestone(static_cast<int>(roster->ownedDogs.size()))) {
    if (ReviewManagerHandle* review = ReviewManagerHandle::Instance()) review->ReviewRequest();
  }
}

void PositionBehaviour::Describe(Type<PositionBehaviour>& type) {
  type.Field("RescuDog", &PositionBehaviour::RescuDog)
      .Field("selectedDog", &PositionBehaviour::selectedDog)
      .Field("DestinationPoint", &PositionBehaviour::DestinationPoint)
      .Field("freeLookRig", &PositionBehaviour::freeLookRig)
      .Field("cutSceneLook", &PositionBehaviour::cutSceneLook)
      .Field("cam1", &PositionBehaviour::cam1)
      .Field("parent", &PositionBehaviour::parent)
      .Field("once", &PositionBehaviour::once)
      .Static("onetimeEnter", &PositionBehaviour::onetimeEnter);
  type.Method("CONFIG", &PositionBehaviour::CONFIG);
}

}  // namespace kw
