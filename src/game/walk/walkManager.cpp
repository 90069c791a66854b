// The walk's manager: the walk start behind the curtain, this walk's start and rescue point, the
// stray, the leash anchors and the stops a frightened stray flees to.
#include "game/walk/walkManager.h"

#include "engine/camera/Camera.h"
#include "engine/camera/FreeLook.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiAnimation.h"
#include "game/core/GameManager.h"
#include "game/core/ItemFoundDetail.h"
#include "game/core/LoadingScreen.h"
#include "game/core/ReferenceManager.h"
#include "game/core/UIManager.h"
#include "game/dogs/CharacterSpawner.h"
#include "game/dogs/DogBehaviour.h"
#include "game/tutorial/CallManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/walk/CloseUpCover.h"
#include "game/walk/PositionBehaviour.h"
#include "game/walk/rescueBehaviour.h"
#include "game/walk/walkBehaviour.h"

namespace kw {

namespace {

const Vec3 kRopeStartLocal{0.11f, -0.17f, 0.78f};  // the hand, under the walk camera
const Vec3 kNeckOffset{0.0f, 0.02f, 0.02f};        // the collar ring, just off the neck socket
constexpr float kGrowth = 0.15f;  // each drumstick makes the walker this much bigger
constexpr float kGrowSeconds = 0.5f;
constexpr float kCloseUpReach = 60.0f;  // metres the stray's close-up sees
constexpr float kFullDirt = 0.9f;       // the dirt curve's input for a dog left unwashed

void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

bool TutorialOver() {
  TutorialManager* tutorial = TutorialManager::Instance();
  return !tutorial || tutorial->isTutorialEnd;
}

SceneObject* FindDescendant(SceneObject& root, std::string_view name) {
  for (SceneObject* child : root.Children()) {
    if (child->Destroyed()) continue;
    if (child->name == name) return child;
    if (SceneObject* found = FindDescendant(*child, name)) return found;
  }
  return nullptr;
}

// The stray's close-up fills the screen: the walk camera rests under it, and it sees only the
// stretch of trail behind the stray.
void CloseUp(const Ref<SceneObject>& view) {
  if (!view) return;
  if (!view->Get<CloseUpCover>()) view->Add<CloseUpCover>();
  if (auto* camera = view->Get<Camera>()) camera->farClipPlane = kCloseUpReach;
}

// A stray has lived rough: the dirt overlay over its coat (the body's second material) shows as
// strongly as on the dirtiest dog at home; the overlay is one flat colour, so in full it would
// hide the coat altogether. The stray never started, so its overlay is set up here, once: when it
// is rescued and wakes it finds its model and overlay and adds no second one.
void ShowFullyDirty(DogBehaviour& dog) {
  auto* skin = dog.Object().GetInChildren<SkinnedMeshRenderer>(true);
  if (!skin || skin->materials.empty()) return;
  if (skin->materials.size() < 2) {
    if (!dog.DirtyMat) return;
    std::vector<MaterialPtr> list = skin->materials;
    list.push_back(std::make_shared<Material>(*dog.DirtyMat));
    skin->materials = list;
  }
  dog.skinnedMeshRenderer = *skin;
  GameManager* hub = GameManager::Instance();
  const float alpha = hub ? hub->dirtCurv.Evaluate(kFullDirt) : 1.0f;
  if (Material* dirt = skin->OwnMaterial(1)) {
    const Vec4 c = dirt->GetColor("_Color");
    dirt->SetColor("_Color", {c.r, c.g, c.b, alpha});
    dog.DirtyMat = skin->materials[1];
  }
  // The overlay alone hardly shows on a coat seen from afar: the coat takes the muddy tint of a
  // home dog as dirty, and keeps it until the dog is bathed. A dog's needs read 0.1 as clean.
  dog.UpdateTextureTransparance(kFullDirt + 0.1f);
}

}  // namespace

void walkManager::StartWalk() {
  GameManager* hub = GameManager::Instance();
  if (!hub) return;
  if (!TutorialOver() && hub->SelectedDog) {
    hub->SendEvent("T_Dog" + std::to_string(hub->SelectedDog->id + 1) + "_DV_WalkTapped");
  }
  if (TutorialOver() && !hub->Onwalk && CheckIsHungry()) return;
  if (hub->Onwalk || walking) return;
  walking = true;
  UIManager* ui = UIManager::Instance();
  if (ui && ui->LoadingBar) {
    ui->LoadingBar->Show();
    if (auto* curtain = ui->LoadingBar->Get<LoadingScreen>()) curtain->ShowLoadingToWalk();
  }
  PositionBehaviour::onetimeEnter = false;
  CallLater(&walkManager::WalkNow, kSwitchDelay);
}

void walkManager::SkipWalk() {
  GameManager* hub = GameManager::Instance();
  if (!hub || hub->Onwalk) return;
  UIManager* ui = UIManager::Instance();
  if (ui && ui->LoadingBar) {
    if (auto* curtain = ui->LoadingBar->Get<LoadingScreen>()) curtain->ShowLoadingToWalk();
  }
  PositionBehaviour::onetimeEnter = false;
  CallLater(&walkManager::WalkNow, kSwitchDelay);
}

bool walkManager::CheckIsHungry() {
  GameManager* hub = GameManager::Instance();
  if (!hub || !hub->SelectedDog || !hub->SelectedDog->IsHungry) return false;
  if (ItemFoundDetail* popups = ItemFoundDetail::Instance()) {
    UIManager* ui = UIManager::Instance();
    popups->ShowFoundItemPopUP(
        "", "The dog is hungry. Give him food before going on a walk", "Give Food",
        ui ? ui->foodPopSprite : SpritePtr{}, false, [hub] { hub->GiveFood(); }, nullptr,
        std::nullopt, true);
  }
  return true;
}

// Behind the closed curtain: the home goes, the trail comes, and the walk is set up.
void walkManager::WalkNow() {
  GameManager* hub = GameManager::Instance();
  if (!hub) return;
  for (const Ref<SceneObject>& object : hub->inside) SetShown(object, false);
  for (const Ref<SceneObject>& object : hub->outside) SetShown(object, true);
  if (Dog && StartpOS) Dog->transform.SetPosition(StartpOS->transform.Position());
  hub->Onwalk = true;
  if (UIManager* ui = UIManager::Instance()) SetShown(ui->BackBtnFromPlay, true);
  SetShown(hub->mainCamera, false);
  SetShown(Walk, false);
  Object().Show();
  hub->FoodPoint = Walk;
  hub->SelectAWalk(0);
  // The walk-side group is shown again by the hub when there is a dog to walk; without one the
  // walker still walks the trail.
  SetShown(Walk, true);
  SetShown(hub->PeatPOpUp, false);
  SetShown(hub->DogNeedsOption, false);
  if (hub->angryBarFiller) {
    if (SceneObject* meter = hub->angryBarFiller->Parent()) meter->Hide();
  }
  if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->onStartWalk();
}

void walkManager::OnEnable() {
  GameManager* hub = GameManager::Instance();
  if (CallManager* calls = CallManager::Instance(); calls && calls->_PhoneRing) {
    calls->_PhoneRing->Object().Hide();
  }
  SetShown(AlternateCheckPoint, false);
  SetShown(AlternateCheckPoint2, false);
  if (hub && hub->SelectedDog) {
    if (auto* collider = hub->SelectedDog->Object().Get<Collider>()) collider->SetEnabled(true);
  }
  if (TutorialOver() && AllCheckPointPos.size() > 1) {
    if (AlternateCheckPoint) AllCheckPointPos[1] = AlternateCheckPoint;
    if (isTalked && AlternateCheckPoint2) AllCheckPointPos[1] = AlternateCheckPoint2;
  }
  if (WalkCamera) WalkCamera->SetEnabled(true);
  if (_FreeLook) _FreeLook->SetEnabled(true);
  SetupRescuePoints();
  SetShown(StartpOS, true);
  SetShown(RescueDogPos, true);
  isRescued = false;
  if (QuestButton) QuestButton->sortingOrder = 5;
  if (Dog && StartpOS) {
    if (auto* agent = Dog->Get<NavAgent>(); agent && agent->Enabled()) agent->Stop();
    Dog->transform.SetPosition(StartpOS->transform.Position());
  }
  SetRope();
  CallLater(&walkManager::DisplayDogToRescue, kStrayDelay);
}

void walkManager::SetupRescuePoints() {
  CharacterSpawner* roster = CharacterSpawner::Instance();
  int index = roster ? static_cast<int>(roster->ownedDogs.size()) : 0;
  for (const Ref<SceneObject>& start : AllCheckPointPos) SetShown(start, false);
  SetShown(RescueDogPos, false);
  if (index >= static_cast<int>(AllRescueDogPos.size())) index = 0;
  ActiveRescuePoint = index;
  if (index < static_cast<int>(AllRescueDogPos.size())) {
    RescueDogPos = AllRescueDogPos[index].initialPos;
  }
  if (index < static_cast<int>(AllCheckPointPos.size())) StartpOS = AllCheckPointPos[index];
}

void walkManager::SetRope() {
  if (RopeStart) RopeStart->transform.localPosition = kRopeStartLocal;
  if (!RopeEnd) return;
  if (std::optional<Vec3> neck = NeckPoint()) RopeEnd->transform.SetPosition(*neck);
}

std::optional<Vec3> walkManager::NeckPoint() const {
  GameManager* hub = GameManager::Instance();
  if (!hub || !hub->SelectedDog) return std::nullopt;
  SceneObject& dog = hub->SelectedDog->Object();
  if (SceneObject* neck = FindDescendant(dog, "socket_neck")) {
    return neck->transform.Position() + kNeckOffset;
  }
  return dog.transform.Position() + Vec3(0.0f, 0.45f, 0.0f);
}

void walkManager::DisplayDogToRescue() {
  if (dogToRes) {
    Destroy(dogToRes->Object());
    dogToRes = {};
  }
  CharacterSpawner* roster = CharacterSpawner::Instance();
  if (!roster || !RescueDogPos) return;
  Ref<SceneObject> stray = roster->SpawnNewDog(RescueDogPos);
  if (!stray) return;
  rescueBehaviour* watch = stray->Get<rescueBehaviour>();
  if (!watch) watch = &stray->Add<rescueBehaviour>();
  if (auto* dog = stray->Get<DogBehaviour>()) {
    dogToRes = *dog;
    watch->DogSprite = dog->DogSprite;
    if (!watch->MycAM) watch->MycAM = dog->dogOnlyCam;
    CloseUp(watch->MycAM);
    // Not a home dog yet: its needs, saves and wandering stay still while it waits on the trail.
    dog->SetEnabled(false);
    dog->CancelAllCalls();
    ShowFullyDirty(*dog);
  }
  watch->detectionRadius = strayDetectionRadius;
  watch->SetEnabled(true);
}

void walkManager::UpdatePositions() {
  if (ActiveRescuePoint < 0 || ActiveRescuePoint >= static_cast<int>(AllRescueDogPos.size())) {
    return;
  }
  if (lastStopPoint) SetShown(lastStopPoint->_stoppingPoint, false);
  const RunStoppingPoints* next = AllRescueDogPos[ActiveRescuePoint].GetNextStoppingPoint();
  if (!next) return;
  lastStopPoint = *next;
  SetShown(next->_stoppingPoint, true);
  walkBehaviour* walker = walkBehaviour::Instance();
  if (walker && ActiveRescuePoint < static_cast<int>(walker->rescueAreas.size())) {
    walker->rescueAreas[ActiveRescuePoint] = next->CameraAngle;
  }
}

void walkManager::CanvasUnParent() {
  if (Canvas) Canvas->SetParent(nullptr);
}

void walkManager::CanvasSetParent() {
  if (Canvas && Walk) Canvas->SetParent(Walk.Get());
}

void walkManager::ResetFreeLook() {
  if (_FreeLook) _FreeLook->Object().transform.localPosition = Vec3(-675.9f, -80.3f, 6.57f);
}

void walkManager::StartPlay1() {
  GameManager* hub = GameManager::Instance();
  if (!hub) return;
  UIManager* ui = UIManager::Instance();
  ReferenceManager* refs = ReferenceManager::Instance();
  const bool boneOut = refs && refs->bONE && refs->bONE->Shown();
  if (!hub->Onwalk || boneOut) {
    SetShown(PlayCam, true);
    SetShown(hub->DogNeedsOption, false);
    if (ui) SetShown(ui->RescuedBtn, false);
    SetShown(hub->mainCamera, false);
    hub->FoodPoint = DogPoint;
    hub->SelectAWalk(0);
    SetShown(hub->PeatPOpUp, false);
    if (ui) SetShown(ui->BackBtnFromPlay, false);
    if (hub->angryBarFiller) {
      if (SceneObject* meter = hub->angryBarFiller->Parent()) meter->Hide();
    }
    if (hub->SelectedDog) hub->SelectedDog->CheckBoredQuest();
    return;
  }
  if (ItemFoundDetail* popups = ItemFoundDetail::Instance()) {
    popups->ShowFoundItemPopUP(
        "No access", "You have to go back to home to perform this action", "Home", nullptr, false,
        [hub] { hub->BackTo_TopDownView1(); }, nullptr, std::string("Later"), true);
  }
}

void walkManager::Update() {
  if (!isRescued) return;
  if (walkBehaviour* walker = walkBehaviour::Instance()) SetShown(walker->Instruction, false);
}

void walkManager::LateUpdate() {
  if (!RopeEnd) return;
  if (std::optional<Vec3> neck = NeckPoint()) RopeEnd->transform.SetPosition(*neck);
}

void walkManager::OnCollisionEnter(Collision& collision) {
  if (collision.Object().CompareTag("DumStick")) Grow();
}

void walkManager::OnTriggerEnter(Collider& other) {
  if (other.Object().CompareTag("DumStick")) Grow();
}

void walkManager::Grow() {
  if (!Dog) return;
  const Vec3 to = Dog->transform.localScale + Vec3(kGrowth);
  Tween::Scale(*Dog, to, kGrowSeconds).SetEase(Ease::InOutBack);
}

void walkManager::Describe(Type<walkManager>& type) {
  type.Order(-9999);
  type.Field("layerToshowWhenCrawl", &walkManager::layerToshowWhenCrawl)
      .Field("RopeStart", &walkManager::RopeStart)
      .Field("RopeEnd", &walkManager::RopeEnd)
      .Field("WalkCamera", &walkManager::WalkCamera)
      .Field("StartpOS", &walkManager::StartpOS)
      .Field("Dog", &walkManager::Dog)
      .Field("Walk", &walkManager::Walk)
      .Field("Canvas", &walkManager::Canvas)
      .Field("RescueDogPos", &walkManager::RescueDogPos)
      .Field("AllCheckPointPos", &walkManager::AllCheckPointPos)
      .Field("AllRescueDogPos", &walkManager::AllRescueDogPos)
      .Field("QuestButton", &walkManager::QuestButton)
      .Field("PlayCam", &walkManager::PlayCam)
      .Field("AlternateCheckPoint", &walkManager::AlternateCheckPoint)
      .Field("AlternateCheckPoint2", &walkManager::AlternateCheckPoint2)
      .Field("isRescued", &walkManager::isRescued)
      .Field("isTalked", &walkManager::isTalked)
      .Field("ActiveRescuePoint", &walkManager::ActiveRescuePoint)
      .Field("dogToRes", &walkManager::dogToRes)
      .Field("DogPoint", &walkManager::DogPoint)
      .Field("walking", &walkManager::walking)
      .Field("_FreeLook", &walkManager::_FreeLook)
      .Field("strayDetectionRadius", &walkManager::strayDetectionRadius);
  type.Method("StartWalk", &walkManager::StartWalk)
      .Method("SkipWalk", &walkManager::SkipWalk)
      .Method("SetRope", &walkManager::SetRope)
      .Method("DisplayDogToRescue", &walkManager::DisplayDogToRescue)
      .Method("WalkNow", &walkManager::WalkNow)
      .Method("UpdatePositions", &walkManager::UpdatePositions)
      .Method("CanvasUnParent", &walkManager::CanvasUnParent)
      .Method("CanvasSetParent", &walkManager::CanvasSetParent)
      .Method("ResetFreeLook", &walkManager::ResetFreeLook)
      .Method("StartPlay1", &walkManager::StartPlay1);
}

}  // namespace kw
