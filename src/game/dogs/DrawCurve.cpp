// Fetch: aiming, the arc and ring, the throw's flight and the hand-over to the dog.
#include "game/dogs/DrawCurve.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/particles/LineRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/dogs/DogBehaviour.h"
#include "game/tutorial/TutorialManager.h"
#include "game/walk/walkBehaviour.h"
#include "game/walk/walkManager.h"

namespace kw {

namespace {

// Runs a throw from drag to landing. Update turns the drag into a strength and a turn, draws the
// arc and then the ring, and on release hands over to MoveBallAlongTrajectory. That starts Throw,
// which calls itself once per arc point until ChangePos gives the toy to the selected dog. The
// stages share isBallInHand, currentPointIndex and the arc's colour, where kRefused means there is
// no valid aim. Home and trail differ in placement, buttons and the number of throws.
DogBehaviour* SelectedDog() {
  GameManager* hub = GameManager::Instance();
  return hub && hub->SelectedDog ? hub->SelectedDog.TryGet() : nullptr;
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetInteractable(const Ref<SceneObject>& object, bool on) {
  if (!object) return;
  if (auto* control = object->Get<Selectable>()) control->interactable = on;
}

bool OnTrail() {
  GameManager* hub = GameManager::Instance();
  return hub && hub->Onwalk;
}

void TellContinueButton(bool shown) {
  if (TutorialManager* tutorial = TutorialManager::Instance()) {
    tutorial->ContinueButtonActiveDeactive(shown);
  }
}

// Compares squared distance, so colours whose channels differ by less than roughly 0.00001 count
// as equal and small float rounding doesn't matter.
bool SameColor(Color a, Color b) {
  const Vec4 d = a.ToVec4() - b.ToVec4();
  return glm::dot(d, d) < 1e-10f;
}

// Which way the walk goes on from the dog: the throw goes down the path, not into a hedge.
Vec3 WayAhead(const SceneObject& dog) {
  walkBehaviour* walker = walkBehaviour::Instance();
  const Vec3 from = dog.transform.Position();
  if (walker && walker->follwObject) {
    NavPath path =
        NavigationSystem::Current().CalculatePath(from, walker->follwObject->transform.Position());
    // Height is dropped so a slope can't tilt the direction, and corners within 0.5 units are
    // passed over because one almost under the dog gives no useful heading. A corner offset by
    // (0.3, 0, 0.2) is about 0.36 away and is skipped. If no corner is far enough, the dog's own
    // facing is used.
    for (const Vec3& corner : path.corners) {
      Vec3 d = corner - from;
      d.y = 0.0f;
      if (glm::length(d) > 0.5f) return glm::normalize(d);
    }
  }
  return dog.transform.Forward();
}

}  // namespace

void DrawCurve::OnEnable() {
  // The dog's facing is recorded one second after enabling, not at once; setDogOrignalRotation
  // later puts that facing back.
  CallLater(&DrawCurve::SavePos, kSavePosDelay);
  onetimeThrow = false;
  SetShown(infinityPop, true);
  GameManager* hub = GameManager::Instance();
  DogBehaviour* dog = SelectedDog();
  if (OnTrail()) {
    SetShown(Canvas, true);
    SetShown(bACKbTN, false);
    walkManager* walk = walkManager::Instance();
    if (dog) {
      Transform& t = Object().transform;
      t.SetPosition(dog->Object().transform.Position());
      // The height is set in local space after the world position, so kTrailHandHeight is measured
      // from the parent and not from the dog's own height.
      const Vec3 local = t.localPosition;
      t.localPosition = Vec3(local.x, kTrailHandHeight, local.z);
      const Vec3 ahead = WayAhead(dog->Object());
      // With x first and z second, atan2 gives 0 degrees for a path along +Z and 90 for one along
      // +X.
      t.SetEulerAngles(Vec3(0.0f, glm::degrees(std::atan2(ahead.x, ahead.z)), 0.0f));
    }
    if (walk && walk->WalkCamera) walk->WalkCamera->SetEnabled(false);
  } else {
    SetShown(bACKbTN, true);
    if (UIManager* ui = UIManager::Instance()) SetShown(ui->ToyPopUp, true);
    if (HousePos) {
      Object().transform.SetPosition(HousePos->transform.Position());
      Object().transform.SetRotation(HousePos->transform.Rotation());
    }
  }
  if (lineRenderer) {
    lineRenderer->Object().Hide();
    // Nothing is aimed yet, so a tap alone throws nothing.
    lineRenderer->startColor = lineRenderer->endColor = kRefused;
  }
  if (circleRenderer) circleRenderer->Object().Hide();
  SetInteractable(Home, true);
  if (dog && dog->navMeshAgent) {
    // The speed is saved before it is overwritten, and OnDisable writes it back to whichever dog
    // is selected then, so the selection has to stay the same while fetch is on.
    InitialSpeed = dog->navMeshAgent->speed;
    dog->navMeshAgent->speed = kDogSpeed;
  }
  isBallInHand = true;
  // Cleared so a press or release left from an earlier session can't set off a throw.
  mouseDown = mouseUp = false;
  if (hub) {
    hub->miniGameStarted = true;
    hub->_toy = ballPrefab;
  }
}

void DrawCurve::OnDisable() {
  if (OnTrail()) {
    SetShown(Canvas, false);
    SetShown(backBtn, true);
    SetInteractable(backBtn, true);
  } else {
    // The home's back button sits on a canvas of its own, which outlives the play area.
    SetShown(bACKbTN, false);
  }
  if (DogBehaviour* dog = SelectedDog()) {
    if (dog->navMeshAgent) dog->navMeshAgent->speed = InitialSpeed;
    SetShown(ballPrefab, false);
  }
}

void DrawCurve::SavePos() {
  if (DogBehaviour* dog = SelectedDog()) orignalRotation = dog->Object().transform.EulerAngles();
}

void DrawCurve::setDogOrignalRotation() {
  if (DogBehaviour* dog = SelectedDog()) dog->Object().transform.SetEulerAngles(orignalRotation);
}

// Turns the thrower to 196 degrees, 16 away from the 180 that OnToyPanelHide goes back to. On the
// trail both do nothing, since the heading there comes from the path.
void DrawCurve::OnToyPanelDisplay() {
  if (!OnTrail()) Tween::RotateLocal(Object(), Vec3(0.0f, 196.0f, 0.0f), 0.5f);
}

void DrawCurve::OnToyPanelHide() {
  if (!OnTrail()) Tween::RotateLocal(Object(), Vec3(0.0f, 180.0f, 0.0f), 0.5f);
}

// desiredAngle is an offset from the present rotation, not a target, and rotationSpeed is the
// largest turn in degrees for one call. An offset of 4 degrees with a speed of 1 slerps a quarter
// of the way, which is 1 degree. Offsets within the limit are applied whole, which also keeps a
// near-zero angle out of the division.
void DrawCurve::RotateLinear(Transform& rotateTransform, Vec3 desiredAngle, float rotationSpeed) {
  const Quat from = rotateTransform.Rotation();
  const Quat to = QuatFromEuler(rotateTransform.EulerAngles() + desiredAngle);
  const float angle = glm::degrees(glm::angle(glm::inverse(from) * to));
  if (angle <= rotationSpeed || angle < 1e-4f) {
    rotateTransform.SetRotation(to);
  } else {
    rotateTransform.SetRotation(glm::slerp(from, to, rotationSpeed / angle));
  }
}

void DrawCurve::PutToyInHand() {
  if (!ballPrefab) return;
  SceneObject& toy = *ballPrefab;
  toy.SetParent(nullptr);
  const Transform& t = Object().transform;
  toy.transform.SetPosition(t.Position() + t.Forward() - 0.5f * t.Up());
  toy.transform.SetEulerAngles(Vec3(0.0f));
  toy.Show();
}

void DrawCurve::Update() {
  // ChangePos sets onetimeThrow when the toy lands on the trail, which ends aiming there until
  // OnEnable clears it.
  if (onetimeThrow && OnTrail()) return;
  if (!SelectedDog()) return;
  // A press on either back button makes it the selected control, and must not count as aiming.
  if (SceneObject* selected = EventSystem::CurrentSelected()) {
    if (bACKbTN.TryGet() == selected || backBtn.TryGet() == selected) return;
  }
  if (UIManager* ui = UIManager::Instance(); ui && ui->ToyPopUp && ui->ToyPopUp->Shown()) return;
  if (Input::GetMouseButtonDown(0)) {
    mouseDown = true;
    mouseUp = false;
  } else if (Input::GetMouseButtonUp(0)) {
    mouseUp = true;
    mouseDown = false;
  }
  // One-time setup on the first frame that passes the checks above. OnEnable doesn't clear
  // initialize, so the hand scale isn't applied again by later enablings.
  if (!initialize) {
    initialize = true;
    isBallInHand = true;
    mouseDown = mouseUp = false;
    if (ballPrefab) {
      ballPrefab->SetParent(nullptr);
      ballPrefab->transform.localScale = Vec3(kHandScale);
    }
    PutToyInHand();
  }
  if (lineRenderer) lineRenderer->SetPositionCount(numberOfPoints);
  const bool held = Input::GetMouseButton(0);
  if (!held) {
    // mouseUp stays set until it is used here. A release made while the hint is showing therefore
    // waits and acts once the hint is gone, unless a new press clears it first.
    if (mouseUp && !(infinityPop && infinityPop->Shown())) {
      mouseUp = false;
      if (isBallInHand) MoveBallAlongTrajectory();
      if (lineRenderer) lineRenderer->Object().Hide();
      if (circleRenderer) circleRenderer->Object().Hide();
      OnNavmesh = false;
    }
    return;
  }
  if (!isBallInHand || (continueBtn && continueBtn->Shown())) return;
  const Vec2 pointer = Input::MousePosition();
  // Moves of 3 pixels or less leave lastMousePosition alone, so a slow drag adds up over several
  // frames until it passes the threshold.
  if (glm::distance(pointer, lastMousePosition) <= kMovePixels) return;
  const Vec2 delta = pointer - lastMousePosition;
  // Dragging up strengthens the throw: 200 pixels add 0.2, taking 1.0 to 1.2, and the default
  // limits hold it between 0.5 and 1.5.
  distance = std::clamp(distance + delta.y * kStrengthPerPixel, minDistance, maxDistance);
  // The sideways move is scaled by frame time and capped at 1 degree per call: 30 pixels in a 1/60
  // second frame turn the aim by 0.5 degrees, while 120 would ask for 2 and get 1.
  if (Rotator) RotateLinear(Rotator->transform, Vec3(0.0f, delta.x * Time::deltaTime, 0.0f), 1.0f);
  lastMousePosition = pointer;
  if (ballPrefab) ballPrefab->Hide();
  // The arc comes first because DrawCircle reads its last point to find the landing.
  DrawQuadraticCurve();
  DrawCircle();
  PutToyInHand();
  SetInteractable(Home, false);
  if (!OnTrail()) SetShown(bACKbTN, false);
}

// The arc is half a sine wave in the line's local space, running towards negative z. Strength
// stretches its length but not its height: with the defaults it peaks near 5 halfway, and at
// strength 1.5 it ends at z = -15. A single point gets t = 0, which avoids dividing by zero.
void DrawCurve::DrawQuadraticCurve() {
  if (!lineRenderer) return;
  lineRenderer->Object().Show();
  const int n = numberOfPoints;
  lineRenderer->SetPositionCount(n);
  for (int i = 0; i < n; ++i) {
    const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
    lineRenderer->SetPosition(
        i, Vec3(0.0f, curveHeight * std::sin(glm::pi<float>() * t), -(t * curveWidth) * distance));
  }
}

// Arc points are stored in whichever space the line uses; the toy's tweens need them in world
// space.
Vec3 DrawCurve::ArcPointWorld(int index) const {
  if (!lineRenderer) return Object().transform.Position();
  const Vec3 p = lineRenderer->GetPosition(index);
  if (lineRenderer->useWorldSpace) return p;
  return lineRenderer->Object().transform.TransformPoint(p);
}

void DrawCurve::DrawCircle() {
  if (!lineRenderer || !circleRenderer || lineRenderer->PositionCount() == 0) return;
  SceneObject& ring = circleRenderer->Object();
  ring.Show();
  circleRenderer->loop = true;
  const int last = lineRenderer->PositionCount() - 1;
  Vec3 landing = ArcPointWorld(last);
  // The ray starts 2 units above the arc's end so ground slightly higher than that end is still
  // found. The default NavArea of -1 becomes a mask with every bit set, so it leaves out no layer.
  const Ray down{landing + Vec3(0.0f, 2.0f, 0.0f), Vec3(0.0f, -1.0f, 0.0f)};
  if (auto hit = Physics::Raycast(down, kUnlimited, static_cast<uint32_t>(NavArea))) {
    landing.y = hit->point.y - 0.01f;
    OnNavmesh = true;
  } else {
    landing.y += 2.0f;
    OnNavmesh = false;
  }
  ring.transform.SetPosition(landing);
  circleRenderer->SetPositionCount(resolution);
  for (int i = 0; i < resolution; ++i) {
    const float angle = static_cast<float>(i) * 2.0f * glm::pi<float>() / resolution;
    circleRenderer->SetPosition(i, Vec3(std::cos(angle) * radius, 0.0f, std::sin(angle) * radius));
  }
  // The arc's end is pulled to the ring's position, so line and ring meet and Throw flies to the
  // same spot. DrawQuadraticCurve rewrites this point on the next aim, so the shift doesn't build
  // up.
  lineRenderer->SetPosition(last,
                            lineRenderer->useWorldSpace
                                ? landing
                                : lineRenderer->Object().transform.InverseTransformPoint(landing));
  // The colour is also the verdict: ArcRefused reads it back on release. _color must therefore
  // differ from kRefused, or no throw would start.
  const Color colour = IsPointOnNavMesh(landing) ? _color : kRefused;
  for (LineRenderer* line : {lineRenderer.TryGet(), circleRenderer.TryGet()}) {
    line->startColor = colour;
    line->endColor = colour;
  }
}

// The landing counts where the ground below is throwing ground; nothing else is asked.
bool DrawCurve::IsPointOnNavMesh(Vec3 point) const {
  // Starting 20 above the point with a length of 100, the ray reaches 80 below it. Only the hit it
  // returns is checked, so something on another layer above the ground turns the landing down.
  const Ray down{point + Vec3(0.0f, 20.0f, 0.0f), Vec3(0.0f, -1.0f, 0.0f)};
  auto hit = Physics::Raycast(down, 100.0f, static_cast<uint32_t>(NavArea));
  return hit && hit->Object().layer == kThrowLayer;
}

bool DrawCurve::ArcRefused() const {
  return !lineRenderer || SameColor(lineRenderer->startColor, kRefused);
}

void DrawCurve::MoveBallAlongTrajectory() {
  if (!isBallInHand || !ballPrefab || !lineRenderer) return;
  const int count = lineRenderer->PositionCount();
  // Index 0 means ready, and 1 up to count - 1 means the toy is still on its way. A finished throw
  // leaves count + 1, which passes here, so isBallInHand is what holds back a second throw until
  // the toy is back.
  if (currentPointIndex != 0 && currentPointIndex < count) return;
  if (ArcRefused()) return;
  SceneObject& toy = *ballPrefab;
  toy.SetParent(nullptr);
  if (auto* body = toy.Get<Rigidbody>()) {
    // Gravity is off during the flight so it doesn't pull against the tweens; ChangePos turns it
    // on again.
    body->useGravity = false;
    body->isKinematic = false;
  }
  toy.transform.SetPosition(ArcPointWorld(0));
  toy.Show();
  currentPointIndex = 1;
  lineRenderer->Object().Hide();
  // Resetting the colour uses up the aim, so the next release throws nothing until a new drag has
  // coloured the arc.
  lineRenderer->startColor = lineRenderer->endColor = kRefused;
  isBallInHand = false;
  if (auto* trail = toy.Get<TrailRenderer>()) {
    // Cleared before it is enabled, so the trail doesn't show older points from before the toy
    // moved to the arc's start.
    trail->Clear();
    trail->SetEnabled(true);
  }
  toy.transform.localScale = Vec3(1.0f);
  Throw();
}

// Each call starts one step, and that step's completion calls Throw again. With 100 points there
// are 99 steps of 0.025 seconds and a last one of 0.1, about 2.6 seconds in all.
void DrawCurve::Throw() {
  TellContinueButton(false);
  if (!ballPrefab || !lineRenderer) return;
  SceneObject& toy = *ballPrefab;
  const int count = lineRenderer->PositionCount();
  // With fewer than two points there is nowhere to fly, so the toy counts as in hand again.
  if (count < 2) {
    isBallInHand = true;
    return;
  }
  if (currentPointIndex < count) {
    if (currentPointIndex == 1) {
      if (SoundManager* sound = SoundManager::Instance(); sound && sound->_sound) {
        sound->PlayOnce(throwSound);
      }
    }
    Tween::RotateBy(toy, Vec3(0.0f, 0.0f, 360.0f), 1.0f).SetEase(Ease::Linear);
    Tween::Move(toy, ArcPointWorld(currentPointIndex), kStepSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([this] { Throw(); });
    ++currentPointIndex;
    return;
  }
  // The last stretch ends kRestHeight above the ring's centre, or above the arc's end when there
  // is no ring.
  const Vec3 rest =
      circleRenderer ? circleRenderer->Object().transform.Position() : ArcPointWorld(count - 1);
  Tween::Move(toy, rest + Vec3(0.0f, kRestHeight, 0.0f), kLastStepSeconds).OnComplete([this] {
    ChangePos();
  });
  currentPointIndex = count + 1;
}

void DrawCurve::ChangePos() {
  if (OnTrail()) onetimeThrow = true;
  if (!ballPrefab) return;
  if (DogBehaviour* dog = SelectedDog()) dog->PickBall(ballPrefab);
  SceneObject& toy = *ballPrefab;
  if (auto* body = toy.Get<Rigidbody>()) {
    body->useGravity = true;
    body->isKinematic = false;
  }
  // The spins started by Throw last 1 second each, far longer than a step, so many are still
  // running at landing. They have to be killed before the levelling turn starts, as killing
  // afterwards would stop that turn too.
  Tween::KillAll(toy);
  Tween::Rotate(toy, Vec3(0.0f), 0.3f);
}

// Puts the toy back in front of the thrower and marks the arc as unused. It leaves isBallInHand
// alone, and a new throw needs that to be true as well.
void DrawCurve::ResetBall() {
  PutToyInHand();
  if (ballPrefab) ballPrefab->transform.SetEulerAngles(Vec3(0.0f));
  currentPointIndex = 0;
}

void DrawCurve::Describe(Type<DrawCurve>& type) {
  type.Field("bACKbTN", &DrawCurve::bACKbTN)
      .Field("lineRenderer", &DrawCurve::lineRenderer)
      .Field("numberOfPoints", &DrawCurve::numberOfPoints)
      .Field("curveHeight", &DrawCurve::curveHeight)
      .Field("curveWidth", &DrawCurve::curveWidth)
      .Field("distance", &DrawCurve::distance)
      .Field("maxDistance", &DrawCurve::maxDistance)
      .Field("minDistance", &DrawCurve::minDistance)
      .Field("lastMousePosition", &DrawCurve::lastMousePosition)
      .Field("Rotator", &DrawCurve::Rotator)
      .Field("InitialSpeed", &DrawCurve::InitialSpeed)
      .Field("continueBtn", &DrawCurve::continueBtn)
      .Field("HousePos", &DrawCurve::HousePos)
      .Field("Canvas", &DrawCurve::Canvas)
      .Field("onetimeThrow", &DrawCurve::onetimeThrow)
      .Field("mouseDown", &DrawCurve::mouseDown)
      .Field("mouseUp", &DrawCurve::mouseUp)
      .Field("initialize", &DrawCurve::initialize)
      .Field("backBtn", &DrawCurve::backBtn)
      .Field("infinityPop", &DrawCurve::infinityPop)
      .Field("orignalRotation", &DrawCurve::orignalRotation)
      .Field("_color", &DrawCurve::_color)
      .Field("ballPrefab", &DrawCurve::ballPrefab)
      .Field("currentPointIndex", &DrawCurve::currentPointIndex)
      .Field("isBallInHand", &DrawCurve::isBallInHand)
      .Field("throwSound", &DrawCurve::throwSound)
      .Field("circleRenderer", &DrawCurve::circleRenderer)
      .Field("resolution", &DrawCurve::resolution)
      .Field("radius", &DrawCurve::radius)
      .Field("NavArea", &DrawCurve::NavArea)
      .Field("OnNavmesh", &DrawCurve::OnNavmesh)
      .Field("Home", &DrawCurve::Home);
  type.Method("SavePos", &DrawCurve::SavePos)
      .Method("OnToyPanelDisplay", &DrawCurve::OnToyPanelDisplay)
      .Method("OnToyPanelHide", &DrawCurve::OnToyPanelHide)
      .Method("ResetBall", &DrawCurve::ResetBall)
      .Method("setDogOrignalRotation", &DrawCurve::setDogOrignalRotation);
}

}  // namespace kw
