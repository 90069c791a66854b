// Junctions, dead ends and the crawl log.
#include "game/walk/TrailZones.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Selectable.h"
#include "game/core/CameraControls.h"
#include "game/core/GameManager.h"
#include "game/core/ItemFoundDetail.h"
#include "game/core/ReferenceManager.h"
#include "game/core/UIManager.h"
#include "game/dogs/DogBehaviour.h"
#include "game/walk/JumpForward.h"
#include "game/walk/walkBehaviour.h"
#include "game/walk/walkManager.h"

namespace kw {

namespace {

// Drives three kinds of zone around the walked dog. A TurnManager halts the dog and shows a button
// for each branch it has; Choose then hides the picked branch's object and clears the hub's
// intrect flag. A DeadEnd puts the walker back, hands the walk its former target from resumeTo and
// stops game time. Crawl makes two separate tests, a sphere polled in Update for the camera layers
// and its trigger for the dog's animator controller. The junctions share the UI buttons and the
// static tookTurn, so each accepted entry sets the buttons up anew.
void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

DogBehaviour* SelectedDog() {
  GameManager* hub = GameManager::Instance();
  return hub && hub->SelectedDog ? hub->SelectedDog.TryGet() : nullptr;
}

// The row that lays out the three branch buttons.
HorizontalLayoutGroup* ButtonRow() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return nullptr;
  for (const Ref<SceneObject>* button : {&ui->LeftTurn, &ui->RightTurn, &ui->Straight}) {
    if (*button && (*button)->Parent()) {
      if (auto* row = (*button)->Parent()->Get<HorizontalLayoutGroup>()) return row;
    }
  }
  return nullptr;
}

void Bind(const Ref<SceneObject>& object, TurnManager& junction, void (TurnManager::*choice)()) {
  Button* button = object ? object->Get<Button>() : nullptr;
  if (!button) return;
  // The buttons are shared between junctions. Without this a click would also run the choices
  // bound by junctions passed before.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(junction, [&junction, choice] { (junction.*choice)(); });
}

CameraBrain* WalkBrain() {
  walkManager* walk = walkManager::Instance();
  if (!walk || !walk->WalkCamera) return nullptr;
  return walk->WalkCamera->Object().Get<CameraBrain>();
}

}  // namespace

// Climbs from the collider's own object to the root, so a collider on a child of the tagged object
// counts as well.
bool IsWalkingDog(const Collider& collider) {
  for (const SceneObject* o = &collider.Object(); o; o = o->Parent()) {
    if (o->CompareTag("Player")) return true;
  }
  return false;
}

void TurnManager::Start() {
  if (HorizontalLayoutGroup* row = ButtonRow()) defaultArrangment = row->reverseArrangement;
}

void TurnManager::OnTriggerEnter(Collider& other) {
  // tookTurn is static, so while one junction is being passed neither a second collider of the dog
  // nor another junction can start a new choice. OnTriggerExit clears it.
  if (tookTurn || !other.Object().GetInParent<JumpForward>()) return;
  if (HorizontalLayoutGroup* row = ButtonRow()) row->reverseArrangement = defaultArrangment;
  PointArrows(defaultArrangment);
  tookTurn = true;
  if (GameManager* hub = GameManager::Instance()) hub->intrect = true;
  SetShown(Straight, true);
  // A side path taken before is closed again, so it can be chosen again, either way.
  SetShown(LeftTurn, true);
  SetShown(RightTurn, true);
  if (DogBehaviour* dog = SelectedDog(); dog && dog->navMeshAgent) {
    dog->navMeshAgent->SetEnabled(false);
  }
  // All three buttons are hidden first because ActiveDeactiveBtn(true) only shows those that have
  // a branch; one left on from another junction would otherwise stay.
  Deactive();
  ActiveDeactiveBtn(true);
  if (UIManager* ui = UIManager::Instance()) {
    Bind(ui->LeftTurn, *this, &TurnManager::TurnLeft);
    Bind(ui->RightTurn, *this, &TurnManager::TurnRight);
    Bind(ui->Straight, *this, &TurnManager::GoStraight);
  }
  // Flipped for the next entry, taken to come from the other side. If the row starts at false, the
  // first entry uses false with arrows at 0 degrees, the second true with 180, the third false
  // again.
  defaultArrangment = !defaultArrangment;
}

void TurnManager::OnTriggerExit(Collider& other) {
  if (other.Object().Get<NavAgent>() || other.Object().GetInParent<JumpForward>()) {
    tookTurn = false;
  }
}

// Coming back the other way the row is reversed, and a side path lies on the other hand: its
// arrow turns half round to point at it.
void TurnManager::PointArrows(bool reversed) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  for (const Ref<SceneObject>* button : {&ui->LeftTurn, &ui->RightTurn}) {
    SceneObject* icon = *button ? (*button)->Find("Icon") : nullptr;
    if (icon) icon->transform.SetLocalEulerAngles(Vec3(0.0f, 0.0f, reversed ? 180.0f : 0.0f));
  }
}

void TurnManager::TurnLeft() { Choose(LeftTurn, "T_W_PathChoice_Left"); }
void TurnManager::TurnRight() { Choose(RightTurn, "T_W_PathChoice_Right"); }
void TurnManager::GoStraight() { Choose(Straight, "T_W_PathChoice_Straight"); }

void TurnManager::Choose(const Ref<SceneObject>& branch, const char* event) {
  SetShown(branch, false);
  GameManager* hub = GameManager::Instance();
  if (hub) hub->intrect = false;
  ActiveDeactiveBtn(false);
  if (hub) hub->SendEvent(event);
}

void TurnManager::ActiveDeactiveBtn(bool state) {
  if (!state) {
    // An earlier hide still waiting is dropped, so the delay counts from the latest choice.
    CancelCall(&TurnManager::Deactive);
    CallLater(&TurnManager::Deactive, kButtonsLinger);
    return;
  }
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  if (LeftTurn) SetShown(ui->LeftTurn, true);
  if (RightTurn) SetShown(ui->RightTurn, true);
  if (Straight) SetShown(ui->Straight, true);
}

void TurnManager::Deactive() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  SetShown(ui->LeftTurn, false);
  SetShown(ui->RightTurn, false);
  SetShown(ui->Straight, false);
}

void TurnManager::Describe(Type<TurnManager>& type) {
  type.Field("LeftTurn", &TurnManager::LeftTurn)
      .Field("RightTurn", &TurnManager::RightTurn)
      .Field("Straight", &TurnManager::Straight)
      .Static("tookTurn", &TurnManager::tookTurn)
      .Field("defaultArrangment", &TurnManager::defaultArrangment);
  type.Method("TurnLeft", &TurnManager::TurnLeft)
      .Method("TurnRight", &TurnManager::TurnRight)
      .Method("GoStraight", &TurnManager::GoStraight)
      .Method("ActiveDeactiveBtn", &TurnManager::ActiveDeactiveBtn)
      .Method("Deactive", &TurnManager::Deactive);
}

void DeadEnd::OnTriggerEnter(Collider& other) {
  if (!IsWalkingDog(other)) return;
  // A further collider of the dog entering before the delay is over restarts it, so the pop-up
  // comes once and not once per collider.
  CancelCall(&DeadEnd::ShowPOpUp);
  CallLater(&DeadEnd::ShowPOpUp, kPopupDelay);
}

void DeadEnd::ShowPOpUp() {
  if (CameraBrain* brain = WalkBrain()) brain->defaultBlend.style = BlendStyle::Cut;
  if (ItemFoundDetail* popups = ItemFoundDetail::Instance()) {
    popups->ShowFoundItemPopUP("Dead End", "Reach level 10 to unlock this track ", "Move Back",
                               nullptr, false, nullptr, nullptr, std::nullopt, true);
  }
  for (const Ref<SceneObject>& link : links) SetShown(link, false);
  DogBehaviour* dog = SelectedDog();
  SceneObject* walker = dog ? dog->Object().Parent() : nullptr;
  walkBehaviour* walk = walkBehaviour::Instance();
  // On the way home the walker goes back to the home side of the junction, facing home; put past
  // it, it would meet the junction again and be asked once more.
  const bool homeward = walk && resumeTo && resumeTo == walk->StartObject;
  // homeward depends on resumeTo, so it has to be worked out before resumeTo is cleared below. A
  // homeward walker without a HomeRepositionPoint falls back to RepositionPoint.
  const Ref<SceneObject>& back =
      homeward && HomeRepositionPoint ? HomeRepositionPoint : RepositionPoint;
  if (walker && back) {
    NavAgent* agent = walker->Get<NavAgent>();
    // The agent is off while the transform is written, so it does not steer during the move. It
    // ends up on, whatever its state was before.
    if (agent) agent->SetEnabled(false);
    walker->transform.SetPosition(back->transform.Position());
    walker->transform.SetEulerAngles(back->transform.EulerAngles());
    if (agent) agent->SetEnabled(true);
  }
  // The target is handed over once. A later visit with resumeTo empty leaves follwObject alone and
  // does not count as homeward.
  if (walk && resumeTo) {
    walk->follwObject = resumeTo;
    resumeTo = {};
  }
  CancelCall(&DeadEnd::ResetBlend);
  CallLater(&DeadEnd::ResetBlend, kBlendDelay);
  // Done last, so the walker already stands at its new place when game time stops.
  Time::scale = 0.0f;
}

void DeadEnd::ResetBlend() {
  if (CameraBrain* brain = WalkBrain()) brain->defaultBlend.style = BlendStyle::EaseInOut;
}

void DeadEnd::Describe(Type<DeadEnd>& type) {
  type.Field("links", &DeadEnd::links)
      .Field("RepositionPoint", &DeadEnd::RepositionPoint)
      .Field("HomeRepositionPoint", &DeadEnd::HomeRepositionPoint)
      .Field("resumeTo", &DeadEnd::resumeTo);
  type.Method("ShowPOpUp", &DeadEnd::ShowPOpUp).Method("ResetBlend", &DeadEnd::ResetBlend);
}

void Crawl::Start() {
  // Read once, as the mask to return to, so it has to happen before the main camera's mask is
  // changed for crawling. Without a main camera _default keeps its value.
  if (Camera* main = Camera::Main()) _default = main->cullingMask;
}

void Crawl::Update() { DetectObjects(); }

void Crawl::DetectObjects() {
  hitColliders.clear();
  bool found = false;
  for (Collider* collider :
       Physics::OverlapSphere(Object().transform.Position() + offset, _radius)) {
    hitColliders.emplace_back(*collider);
    if (!IsWalkingDog(*collider)) continue;
    found = true;
    player = collider->Object();
    // The layers are switched only on the step from outside to inside, not again on later frames
    // or for further colliders of the dog.
    if (!playerInSphere) {
      ReferenceManager* refs = ReferenceManager::Instance();
      walkManager* walk = walkManager::Instance();
      if (refs && refs->_Cmask && walk) refs->_Cmask->_layers = walk->layerToshowWhenCrawl;
      playerInSphere = true;
    }
  }
  // Judged after the whole loop, since the dog may be any one of the hits. The layers go back once
  // the sphere that held the dog no longer does.
  if (playerInSphere && !found) ResetLayerToDefault();
}

void Crawl::ResetLayerToDefault() {
  ReferenceManager* refs = ReferenceManager::Instance();
  if (refs && refs->_Cmask) refs->_Cmask->_layers = _default;
  if (player) playerInSphere = false;
}

// Enter and exit follow the trigger's shape, which need not match the polled sphere, so the
// animation and the camera layers can change at different moments.
void Crawl::OnTriggerEnter(Collider& other) {
  if (!IsWalkingDog(other)) return;
  DogBehaviour* dog = SelectedDog();
  if (dog && dog->animator) dog->animator->SetController(dog->crawlControllerController);
}

void Crawl::OnTriggerExit(Collider& other) {
  if (!IsWalkingDog(other)) return;
  DogBehaviour* dog = SelectedDog();
  if (dog && dog->animator) dog->animator->SetController(dog->normal);
}

void Crawl::Describe(Type<Crawl>& type) {
  type.Field("playerInSphere", &Crawl::playerInSphere)
      .Field("player", &Crawl::player)
      .Field("offset", &Crawl::offset)
      .Field("hitColliders", &Crawl::hitColliders)
      .Field("_radius", &Crawl::_radius)
      .Field("_default", &Crawl::_default);
  type.Method("DetectObjects", &Crawl::DetectObjects)
      .Method("ResetLayerToDefault", &Crawl::ResetLayerToDefault);
}

}  // namespace kw
