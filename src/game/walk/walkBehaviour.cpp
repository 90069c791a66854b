// The leash walk: while the walk control is held the walker follows the trail toward its far end,
// faster after the first second; it turns back at the end and takes the dog home at the start.
#include "game/walk/walkBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"
#include "game/dogs/DogBehaviour.h"
#include "game/walk/JumpForward.h"
#include "game/walk/walkManager.h"

namespace kw {

namespace {

// Null when there is no hub or no dog is selected, so callers test the result before using it.
DogBehaviour* SelectedDog() {
  GameManager* hub = GameManager::Instance();
  return hub && hub->SelectedDog ? hub->SelectedDog.TryGet() : nullptr;
}

Animator* DogAnimator() {
  DogBehaviour* dog = SelectedDog();
  return dog && dog->animator ? dog->animator.TryGet() : nullptr;
}

// True for a press anywhere on the screen, not just on the walk control.
bool PrimaryPointerDown() { return Input::GetMouseButton(0) || Input::TouchCount() > 0; }

}  // namespace

void walkBehaviour::Awake() {
  // HandleDestinationReached overwrites follwObject with StartObject; this copy of the far end
  // lets OnEnable aim the next walk outward again.
  lastPoint = follwObject;
  if (auto* source = Object().Get<AudioSource>()) audioSource = *source;
}

void walkBehaviour::OnEnable() {
  if (UIManager* ui = UIManager::Instance(); ui && ui->walkText) ui->walkText->text = "Tap To WALK";
  follwObject = lastPoint;
  move = false;
  ResetDogPosition();
  if (GameManager* hub = GameManager::Instance()) hub->SendEvent("T_W_Started");
  CallLater(&walkBehaviour::UnParent, 1.0f);
}

void walkBehaviour::ResetDogPosition() {
  walkManager* walk = walkManager::Instance();
  SceneObject* walker = _dOG ? &_dOG->Object() : nullptr;
  if (walker) {
    Vec3 local = walker->transform.localPosition;
    walker->transform.localPosition = Vec3(0.0f, local.y, 0.0f);
    // The agent is switched on before the Warp and Stop below, which act on it.
    _dOG->SetEnabled(true);
  }
  if (DogParent && walk && walk->StartpOS) {
    DogParent->transform.SetPosition(walk->StartpOS->transform.Position());
    DogParent->transform.SetLocalEulerAngles(walk->StartpOS->transform.LocalEulerAngles());
    if (_dOG) _dOG->Warp(walk->StartpOS->transform.Position());
  }
  if (DogBehaviour* dog = SelectedDog(); dog && DogParent) {
    // The dog is carried by DogParent from here on; with its own agent running it would steer away
    // from that parent.
    if (dog->navMeshAgent) dog->navMeshAgent->SetEnabled(false);
    dog->Object().SetParent(DogParent.Get(), false);
    dog->Object().transform.localPosition = Vec3(0.0f);
    dog->Object().transform.SetLocalEulerAngles(Vec3(0.0f));
  }
  if (_dOG && _dOG->Enabled()) _dOG->Stop();
  onetime = false;
}

// Runs a second after OnEnable and uses the rescue point current at that moment. The index comes
// from walkManager's lists, and rescueAreas may be shorter, hence the bounds check.
void walkBehaviour::UnParent() {
  walkManager* walk = walkManager::Instance();
  if (!walk) return;
  const int index = walk->ActiveRescuePoint;
  if (index < 0 || index >= static_cast<int>(rescueAreas.size()) || !rescueAreas[index]) return;
  rescueAreas[index]->SetParent(&walk->Object());
}

// Move(true) lasts only while a pointer is down: Update clears the flag on the first frame without
// one, unless walkFewSteps is set.
void walkBehaviour::Move(bool status) { move = status; }

void walkBehaviour::Update() {
  GameManager* hub = GameManager::Instance();
  if (hub && (hub->miniGameStarted || hub->digging || hub->intrect)) {
    // With showinstruction false, this clears _show and StopDog sets it again in the same frame,
    // so the hint's delay restarts every frame and the hint stays hidden while the hub is busy.
    ToggleInstructions(showinstruction);
    StopDog();
    return;
  }
  if (move) {
    if (!PrimaryPointerDown() && !walkFewSteps) move = false;
    if (move) {
      // Remembers that the walker was moving while a jump was allowed; the jump itself comes on
      // release, in the last part of Update.
      if (canJump) isInRunning = true;
      if (forcedJump) {
        // Spends the pending release jump too, so one forced jump is not followed by a second when
        // the control is let go.
        canJump = false;
        Jump();
        return;
      }
      if (audioSource && !audioSource->IsPlaying()) audioSource->Play();
      ToggleInstructions(false);
      UpdateDogMovement();
      return;
    }
  }
  if (forcedJump) {
    Jump();
  } else if (canJump && isInRunning) {
    canJump = false;
    isInRunning = false;
    ToggleInstructions(false);
    Jump();
  } else {
    StopDog();
  }
}

// The hoop jump on the walker takes over from here; with none, the walk simply goes on.
void walkBehaviour::Jump() {
  JumpForward* jumper = _dOG ? _dOG->Object().Get<JumpForward>() : nullptr;
  if (jumper) {
    jumper->Jump();
  } else {
    // Without this, Update would keep choosing the jump and never reach the walking code again.
    forcedJump = false;
  }
}

void walkBehaviour::UpdateDogMovement() {
  // Counts held time, not velocity. StopDog zeroes it, so two holds of 0.6 s with a release
  // between them each end at 0.6 and never reach the fast pace.
  speed += Time::deltaTime;
  // The dog rides the walker; a selection made meanwhile (a call, a card) must not have it walk
  // off on its own agent and fall behind.
  GameManager* hub = GameManager::Instance();
  if (hub && hub->SelectedDog && hub->SelectedDog->navMeshAgent &&
      hub->SelectedDog->navMeshAgent->Enabled() && DogParent &&
      hub->SelectedDog->Object().Parent() == DogParent.Get()) {
    hub->SelectedDog->navMeshAgent->SetEnabled(false);
    hub->SelectedDog->Object().transform.localPosition = Vec3(0.0f);
  }
  if (!_dOG || !follwObject) return;
  // StopDog leaves the agent stopped, so it must be resumed before it can follow the destination.
  _dOG->Resume();
  _dOG->SetDestination(follwObject->transform.Position());
  const float distance =
      glm::distance(_dOG->Object().transform.Position(), follwObject->transform.Position());
  // Arrival may swap follwObject; the agent gets the new target on the next walking frame.
  if (distance < kArriveDistance) HandleDestinationReached();
  UpdateDogAnimation();
}

void walkBehaviour::UpdateDogAnimation() {
  Animator* animator = DogAnimator();
  const bool walkingNow = animator && animator->GetCurrentStateInfo().IsName("Walk");
  if (speed >= kRampSeconds) {
    if (_dOG) _dOG->speed = kFastSpeed;
    if (animator && !DogRun && !walkingNow) {
      animator->SetTrigger("Walk");
      animator->speed = 2.0f;
    }
  } else {
    // The slow pace is not set here: StopDog has already put the agent back to kSlowSpeed.
    DogRun = false;
    if (animator) {
      animator->speed = 1.0f;
      if (!walkingNow) animator->SetTrigger("Walk");
    }
  }
}

// Runs on every idle frame, so its steps must bear repeating; the idle trigger is set only while
// the animator is in another state.
void walkBehaviour::StopDog() {
  if (audioSource) audioSource->Stop();
  ToggleInstructions(true);
  speed = 0.0f;
  if (_dOG) {
    _dOG->speed = kSlowSpeed;
    if (_dOG->Enabled()) _dOG->Stop();
  }
  // A found chest keeps the dog's current animation, but the walker and the sound have already
  // stopped.
  if (ischestFound) return;
  Animator* animator = DogAnimator();
  if (animator && !animator->GetCurrentStateInfo().IsName("idleStand")) {
    animator->SetTrigger("idleStand");
  }
}

void walkBehaviour::HandleDestinationReached() {
  if (follwObject != StartObject) {
    if (UIManager* ui = UIManager::Instance(); ui && ui->RistrictedArea) ui->RistrictedArea->Show();
    // Freezes game time while the notice is up; this class does not set the scale back.
    Time::scale = 0.0f;
    follwObject = StartObject;
    if (_dOG) {
      Transform& t = _dOG->Object().transform;
      t.SetEulerAngles(t.EulerAngles() + Vec3(0.0f, 180.0f, 0.0f));
    }
    return;
  }
  // The walker stays within arrival distance of the start while the control is held, so this flag
  // keeps the trip home from being requested every frame. ResetDogPosition clears it.
  if (onetime) return;
  onetime = true;
  if (GameManager* hub = GameManager::Instance()) hub->BackTo_TopDownView1();
}

void walkBehaviour::ToggleInstructions(bool show) {
  // Only a change of state acts; otherwise the idle frames would restart the delay each time and
  // the hint would never appear.
  if (show == _show) return;
  _show = show;
  if (show) {
    CancelCall(&walkBehaviour::ShowWithDelay);
    CallLater(&walkBehaviour::ShowWithDelay, kHintDelay);
  } else if (Instruction) {
    Instruction->Hide();
  }
}

void walkBehaviour::ShowWithDelay() {
  // Hiding does not cancel the pending call. Stop at 0 s, walk again at 0.4 s, and the call at 1 s
  // finds _show false and does nothing.
  if (!_show) return;
  if (Instruction) Instruction->Show();
  // Lets the next idle frame queue the call again, so the hint is shown anew about once a second
  // while the walker stands.
  _show = false;
}

void walkBehaviour::OnDisable() { Object().Hide(); }

void walkBehaviour::Describe(Type<walkBehaviour>& type) {
  type.Field("canJump", &walkBehaviour::canJump)
      .Field("DogParent", &walkBehaviour::DogParent)
      .Field("follwObject", &walkBehaviour::follwObject)
      .Field("StartObject", &walkBehaviour::StartObject)
      .Field("_dOG", &walkBehaviour::_dOG)
      .Field("DogRun", &walkBehaviour::DogRun)
      .Field("lastPoint", &walkBehaviour::lastPoint)
      .Field("onetime", &walkBehaviour::onetime)
      .Field("speed", &walkBehaviour::speed)
      .Field("rescueAreas", &walkBehaviour::rescueAreas)
      .Field("Instruction", &walkBehaviour::Instruction)
      .Field("showinstruction", &walkBehaviour::showinstruction)
      .Field("ischestFound", &walkBehaviour::ischestFound)
      .Field("move", &walkBehaviour::move)
      .Field("walkFewSteps", &walkBehaviour::walkFewSteps)
      .Field("forcedJump", &walkBehaviour::forcedJump)
      .Field("isInRunning", &walkBehaviour::isInRunning);
  type.Method("Move", &walkBehaviour::Move)
      .Method("ShowWithDelay", &walkBehaviour::ShowWithDelay)
      .Method("UnParent", &walkBehaviour::UnParent);
}

// The bars are filled once per opening and do not follow the dog's needs while the card stays
// open.
void WalkDetail::OnEnable() {
  GameManager* hub = GameManager::Instance();
  if (!hub || !hub->SelectedDog) return;
  const DogBehaviour& dog = *hub->SelectedDog;
  auto fill = [](const Ref<UiImage>& image, float value, float max) {
    // A maximum of zero gives an empty bar instead of a division by zero; 30 of 120 gives 0.25.
    // The ratio is not clamped here.
    if (image) image->fillAmount = max > 0.0f ? value / max : 0.0f;
  };
  fill(hunger, dog.HungerTime, dog.HungerMaxTime);
  fill(filth, dog.DirtTime, dog.MaxDirtPoints);
  fill(happy, dog.BoredTime, dog.bortime);
  // Health is not read from the dog: each opening draws a new value from the upper part of the
  // bar.
  if (health) health->fillAmount = Random::Range(0.7f, 1.0f);
}

void WalkDetail::Describe(Type<WalkDetail>& type) {
  type.Field("hunger", &WalkDetail::hunger)
      .Field("filth", &WalkDetail::filth)
      .Field("health", &WalkDetail::health)
      .Field("happy", &WalkDetail::happy);
}

}  // namespace kw
