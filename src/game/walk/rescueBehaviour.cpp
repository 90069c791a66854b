// The stray's watch over the walked dog: it barks at a dog that comes into sight, an anger meter
// fills while the dog walks toward it and drains while it stands; a full meter sends the stray
// running to its next stop, a calm approach lets the rescue area take over.
#include "game/walk/rescueBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"
#include "game/dogs/DogBehaviour.h"
#include "game/tutorial/TutorialManager.h"
#include "game/walk/PositionBehaviour.h"
#include "game/walk/walkBehaviour.h"
#include "game/walk/walkManager.h"

namespace kw {

namespace {

// Runs a stray dog's reaction to other dogs near it. Update looks for dogs in the detection sphere
// and passes them to Watch, which first holds on the CameraZoom alert and then raises or drains
// AngerLevel. A full meter leads to Flee, and a calm approach switches the component off. Run
// splits the two modes: while it is set, Update just checks whether the run point is reached,
// until one of the contact handlers clears it at the active rescue area.
bool TutorialOver() {
  TutorialManager* tutorial = TutorialManager::Instance();
  return !tutorial || tutorial->isTutorialEnd;
}

// The filler's parent is the whole meter, so showing or hiding it takes the dial and needle
// together. Null when there is no hub or filler, which callers must test.
SceneObject* Meter() {
  GameManager* hub = GameManager::Instance();
  return hub && hub->angryBarFiller ? hub->angryBarFiller->Parent() : nullptr;
}

void SetWalkText(const char* text) {
  UIManager* ui = UIManager::Instance();
  if (ui && ui->walkText) ui->walkText->text = text;
}

}  // namespace

// An alert still waiting in CameraZoom never ends by itself, so it is stopped here before the
// handle is dropped. Clearing onetimeCo lets the next sighting raise a new alert.
void rescueBehaviour::OnEnable() {
  AngerLevel = 0.0f;
  if (CO) StopRoutine(CO);
  CO = {};
  onetimeCo = false;
}

void rescueBehaviour::Update() {
  GameManager* hub = GameManager::Instance();
  if (!hub) return;
  const Vec3 here = Object().transform.Position();
  // A fleeing stray watches nobody. It is destroyed once it comes within 1 metre of the run point,
  // unless a rescue area has cleared Run before that.
  if (Run) {
    if (hub->RunPoint &&
        glm::distance(here, hub->RunPoint->transform.Position()) < kRunPointReach) {
      Destroy(Object());
    }
    return;
  }
  DogBehaviour* own = Object().Get<DogBehaviour>();
  for (Collider* collider : Physics::OverlapSphere(here, detectionRadius)) {
    DogBehaviour* dog = collider->Object().Get<DogBehaviour>();
    // The sphere is centred on the stray and so can find its own collider; without this test it
    // would bark at itself.
    if (!dog || dog == own) continue;
    if (!Watch(*dog)) return;
    // Watch may have switched this component off after a calm approach, so the remaining colliders
    // must not be handled.
    if (!Enabled()) return;
  }
}

bool rescueBehaviour::Watch(DogBehaviour& dog) {
  GameManager* hub = GameManager::Instance();
  UIManager* ui = UIManager::Instance();
  const bool tutorialOver = TutorialOver();
  const Vec3 dogPosition = dog.Object().transform.Position();
  Vec3 look = dogPosition;
  // Taking the stray's own height keeps it upright as it turns. The distance test then skips a dog
  // straight above or below, where no direction is left to look in.
  look.y = Object().transform.Position().y;
  if (glm::distance(look, Object().transform.Position()) > 0.01f) Object().transform.LookAt(look);
  Animator* animator = Object().GetInChildren<Animator>();
  // LastPlay stops the bark from restarting at frame 0 on each call. OnTriggerEnter clears it so
  // that the bark can play again at the next stop.
  if (AngerLevel >= 0.0f && AngerLevel < 1.0f && LastPlay != "Attack") {
    if (animator) animator->Play("Attack", 0, 0.0f);
    LastPlay = "Attack";
  }
  walkBehaviour* walker = walkBehaviour::Instance();
  const bool held = walker && walker->move;
  if (held) {
    // The alert routine loops for ever, so CO stays set until other code clears it. Until then a
    // walking dog does not fill the meter.
    if (CO) return false;
    if (!onetimeCo) {
      onetimeCo = true;
      CO = StartRoutine(CameraZoom());
      return false;
    }
    if (SceneObject* meter = Meter()) {
      // The event is sent on the change from hidden to shown, so it must be tested before Show.
      if (!meter->Shown()) hub->SendEvent("T_W_SpeedMeter_Shown");
      meter->Show();
    }
    SetWalkText("Approach the dog slowly");
    // From empty, the meter fills in about 5.6 seconds after the tutorial (1 / 0.18).
    AngerLevel += Time::deltaTime * (tutorialOver ? kAngerRate : kTutorialAngerRate);
    // In the tutorial the meter jumps from 0.75 straight past full. The text below then takes its
    // last step, since 8 / 0.2 + 1 is cut to 4, and the clamp after it brings the level back to 1.
    if (!tutorialOver && AngerLevel > kTutorialJump) AngerLevel = 8.0f;
    if (ui && ui->meterSpeedText) {
      // Each 0.2 of anger is one text step, counted from 1: a level of 0.5 gives 2 + 1 = 3, and
      // from 0.6 up the cap of 4 comes into play.
      const int index = std::min(4, std::abs(static_cast<int>(AngerLevel / 0.2f) + 1));
      if (index < static_cast<int>(ui->MeterInfoText.size())) {
        ui->meterSpeedText->text = ui->MeterInfoText[index];
      }
    }
    if (AngerLevel > 1.0f) AngerLevel = 1.0f;
    // In the tutorial a full meter does not make the stray run.
    if (AngerLevel >= 1.0f && tutorialOver) Flee();
    walkManager* walk = walkManager::Instance();
    const float distance = glm::distance(Object().transform.Position(), dogPosition);
    // Tested after Flee, which leaves the level at 1, so a stray that has just bolted does not
    // also count as calmly approached unless the walk is already marked as rescued.
    if ((distance < kCalmDistance && AngerLevel < 1.0f) || (walk && walk->isRescued)) {
      // Run is set here without any flight: together with the disabled component it ends the watch
      // and leaves the stray where it is.
      Run = true;
      if (SceneObject* meter = Meter()) meter->Hide();
      SetEnabled(false);
    }
  } else {
    // Drains about three times as fast as it fills: a full meter is empty after 1 / 0.6, or about
    // 1.7 seconds of standing.
    AngerLevel = std::max(0.0f, AngerLevel - kDrainRate * Time::deltaTime);
  }
  if (hub && hub->angryBarFiller) {
    // The needle turns in proportion to the level: 0.5 is -65 degrees after the tutorial, and
    // -72.5 while it runs.
    hub->angryBarFiller->transform.SetLocalEulerAngles(
        Vec3(0.0f, 0.0f, AngerLevel * (tutorialOver ? -130.0f : -145.0f)));
  }
  return true;
}

void rescueBehaviour::Flee() {
  GameManager* hub = GameManager::Instance();
  walkManager* walk = walkManager::Instance();
  walkBehaviour* walker = walkBehaviour::Instance();
  Run = true;
  AngerLevel = 1.0f;
  SetWalkText("Tap To WALK");
  if (walk && walker && walk->ActiveRescuePoint >= 0 &&
      walk->ActiveRescuePoint < static_cast<int>(walker->rescueAreas.size())) {
    // The index is checked against rescueAreas first, as no point may be active or the list may be
    // shorter.
    if (const Ref<SceneObject>& area = walker->rescueAreas[walk->ActiveRescuePoint]) area->Hide();
  }
  if (SceneObject* meter = Meter()) meter->Hide();
  if (auto* agent = Object().Get<NavAgent>()) {
    agent->SetEnabled(true);
    if (hub && hub->RunPoint) agent->SetDestination(hub->RunPoint->transform.Position());
    agent->speed = kFleeSpeed;
  }
  if (Animator* animator = Object().GetInChildren<Animator>()) {
    animator->Play("Run");
    animator->speed = 1.5f;
  }
  // Must be set before pointsReArrange, which does nothing while DogRun is false.
  if (walker) walker->DogRun = true;
  pointsReArrange();
  if (hub && hub->SelectedDog && hub->SelectedDog->animator) {
    hub->SelectedDog->animator->Play("Run");
    hub->SelectedDog->animator->speed = 1.5f;
  }
  if (walker && walker->_dOG) {
    Ref<NavAgent> agent = walker->_dOG;
    Tween::Value<float>(
        agent->speed, kChaseSpeed, 1.0f,
        [agent](float v) {
          if (agent) agent->speed = v;
        },
        &agent->Object());
  }
}

void rescueBehaviour::pointsReArrange() {
  walkBehaviour* walker = walkBehaviour::Instance();
  walkManager* walk = walkManager::Instance();
  if (walker && walker->DogRun && walk) walk->UpdatePositions();
}

bool rescueBehaviour::IsActiveArea(const SceneObject& area) const {
  walkManager* walk = walkManager::Instance();
  walkBehaviour* walker = walkBehaviour::Instance();
  // The index is checked at both ends before use, so a walk with no active point matches no area.
  if (!walk || !walker || walk->ActiveRescuePoint < 0 ||
      walk->ActiveRescuePoint >= static_cast<int>(walker->rescueAreas.size())) {
    return false;
  }
  const Ref<SceneObject>& active = walker->rescueAreas[walk->ActiveRescuePoint];
  return active && active.Get() == &area;
}

void rescueBehaviour::OnTriggerEnter(Collider& other) {
  SceneObject& area = other.Object();
  if (!area.CompareTag("RescueArea") || !IsActiveArea(area)) return;
  auto* agent = Object().Get<NavAgent>();
  // Counts for a stray that is really under way: watching enabled, Run set and its agent switched
  // on.
  if (!Enabled() || !Run || !agent || !agent->Enabled()) return;
  // The agent is switched off before the stray is placed, so that it no longer steers toward the
  // run point.
  agent->SetEnabled(false);
  if (auto* position = area.Get<PositionBehaviour>(); position && position->parent) {
    Object().transform.SetPosition(position->parent->transform.Position());
  }
  // Readies the stray for a new sighting here: the alert can run once more, Update watches again
  // and the bark is replayed.
  CO = {};
  onetimeCo = false;
  Run = false;
  LastPlay.clear();
}

// The solid-contact counterpart of OnTriggerEnter. It ends the flight but neither moves the stray
// nor readies a new alert.
void rescueBehaviour::OnCollisionEnter(Collision& collision) {
  SceneObject& area = collision.Object();
  if (!area.CompareTag("RescueArea") || !IsActiveArea(area) || !Run || !Enabled()) return;
  if (auto* agent = Object().Get<NavAgent>()) agent->SetEnabled(false);
  Run = false;
}

Routine rescueBehaviour::CameraZoom() {
  GameManager* hub = GameManager::Instance();
  if (MycAM) MycAM->Show();
  if (hub) hub->intrect = true;
  co_await Seconds(kAlertDelay);
  if (UIManager* ui = UIManager::Instance(); ui && ui->DogAlert) ui->DogAlert->Show();
  // The hub is looked up again because it may have gone during the delay.
  if (GameManager* again = GameManager::Instance()) again->SendEvent("T_W_NewDogSeen");
  // Keeps the routine alive so that CO stays set, which is what holds Watch back after the alert
  // is shown.
  for (;;) co_await NextFrame();
}

void rescueBehaviour::Describe(Type<rescueBehaviour>& type) {
  type.Field("DogSprite", &rescueBehaviour::DogSprite)
      .Field("AngerLevel", &rescueBehaviour::AngerLevel)
      .Field("detectionRadius", &rescueBehaviour::detectionRadius)
      .Field("Run", &rescueBehaviour::Run)
      .Field("LastPlay", &rescueBehaviour::LastPlay)
      .Field("MycAM", &rescueBehaviour::MycAM)
      .Field("onetimeCo", &rescueBehaviour::onetimeCo);
  type.Method("pointsReArrange", &rescueBehaviour::pointsReArrange);
}

void RescuedDogUiProperties::OnEnable() {
  walkManager* walk = walkManager::Instance();
  // Without an icon or a dog to rescue, the picture already on the card stays.
  if (!Icon || !walk || !walk->dogToRes) return;
  if (auto* stray = walk->dogToRes->Object().Get<rescueBehaviour>())
    Icon->sprite = stray->DogSprite;
}

void RescuedDogUiProperties::Describe(Type<RescuedDogUiProperties>& type) {
  type.Field("Icon", &RescuedDogUiProperties::Icon);
}

}  // namespace kw
