// The guided first play-through: its saved stage and the flags that gate the rest of the game.
#include "game/tutorial/TutorialManager.h"

#include "engine/camera/Camera.h"
#include "engine/storage/FileHandler.h"
#include "engine/storage/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/ItemFoundDetail.h"
#include "game/core/UIManager.h"
#include "game/dogs/DogBehaviour.h"
#include "game/dogs/DrawCurve.h"
#include "game/walk/walkManager.h"

namespace kw {

// Runs before every other component, so the cash, the quests and the dogs see the stage at
// creation.
void TutorialManager::Awake() {
  if (ThirdPerson) ThirdPerson->Hide();
  if (TopDownCamera) TopDownCamera->Show();
  if (isTutorialEnd) return;
  step = Prefs::GetInt("Tutorial_Step", 0);
  if (step == 0) {
    StartFresh();
  } else if (step < 0 || step >= kCompleteStage) {
    if (ExitBtn) ExitBtn->Show();
    onetimeSkip = true;
    isTutorialEnd = true;
  } else if (ExitBtn) {
    ExitBtn->Hide();
  }
}

// A first start forgets every save, so nothing read later sees an old game.
void TutorialManager::StartFresh() {
  if (ExitBtn) ExitBtn->Hide();
  FileHandler::DeleteAllJSON();
  if (ThirdPerson) ThirdPerson->Show();
  if (TopDownCamera) TopDownCamera->Hide();
  if (GameManager* hub = GameManager::Instance()) hub->radius = kFirstStartRadius;
}

void TutorialManager::onclaimReward() { QuestGuide = false; }

// The tutorial's bath stage moves on from here once it is written; outside it nothing happens.
void TutorialManager::OnCleaningComplete() {}

void TutorialManager::HeightLightFashion() {}

void TutorialManager::BoneFound() {
  if (UIManager* ui = UIManager::Instance(); ui && ui->BackBtnFromPlay) ui->BackBtnFromPlay->Hide();
  if (GameManager* hub = GameManager::Instance()) hub->miniGameStarted = true;
  if (!Curve || !Bone) return;
  if (Curve->ballPrefab) Curve->ballPrefab->Hide();
  Curve->ballPrefab = Bone;
  Curve->PutToyInHand();
}

void TutorialManager::ContinueButtonActiveDeactive(bool state) {
  GameManager* hub = GameManager::Instance();
  if (hub && hub->Onwalk && ContinueWalk) ContinueWalk->SetActive(state);
}

void TutorialManager::Continue(Ref<SceneObject> _object) {
  GameManager* hub = GameManager::Instance();
  if (hub) hub->miniGameStarted = false;
  if (_object) _object->Hide();
  if (hub && hub->SelectedDog) {
    Transform& dog = hub->SelectedDog->Object().transform;
    dog.localPosition = Vec3(0.0f);
    dog.SetLocalEulerAngles(Vec3(0.0f));
  }
  if (hub) hub->SendEvent("SF_9_BonePlayed_Done");
  if (walkManager* walk = walkManager::Instance(); walk && walk->WalkCamera) {
    walk->WalkCamera->SetEnabled(true);
  }
  if (ItemFoundDetail* popups = ItemFoundDetail::Instance()) {
    popups->ShowFoundItemPopUP("toy icon", " Amazing, Now you can use this toy at home.", "Okay",
                               ItemSprite, false, nullptr, nullptr, std::nullopt, true);
  }
}

void TutorialManager::Describe(Type<TutorialManager>& type) {
  type.Order(-99999);
  type.Field("ExitBtn", &TutorialManager::ExitBtn);
  type.Field("isTutorialEnd", &TutorialManager::isTutorialEnd);
  type.Field("onetimeSkip", &TutorialManager::onetimeSkip);
  type.Field("TopDownCamera", &TutorialManager::TopDownCamera);
  type.Field("ThirdPerson", &TutorialManager::ThirdPerson);
  type.Field("step", &TutorialManager::step);
  type.Field("QuestGuide", &TutorialManager::QuestGuide);
  type.Field("QuestHeighLight", &TutorialManager::QuestHeighLight);
  type.Field("Curve", &TutorialManager::Curve);
  type.Field("Bone", &TutorialManager::Bone);
  type.Field("ContinueWalk", &TutorialManager::ContinueWalk);
  type.Field("ItemSprite", &TutorialManager::ItemSprite);
  type.Method("onclaimReward", &TutorialManager::onclaimReward);
  type.Method("BoneFound", &TutorialManager::BoneFound);
  type.Method("ContinueButtonActiveDeactive", &TutorialManager::ContinueButtonActiveDeactive);
  type.Method("Continue", &TutorialManager::Continue);
  type.Method("HeightLightFashion", &TutorialManager::HeightLightFashion);
}

}  // namespace kw
