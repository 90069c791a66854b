// The guided first play-through: its saved stage, the home controls it locks and unlocks, and the
// hooks the rest of the game calls at fixed points of its flows.
#include "game/tutorial/TutorialManager.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/storage/FileHandler.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "game/core/GameManager.h"
#include "game/core/ItemFoundDetail.h"
#include "game/core/QuestManager.h"
#include "game/core/UIManager.h"
#include "game/dogs/CharacterSpawner.h"
#include "game/dogs/DogBehaviour.h"
#include "game/dogs/DogUiProperties.h"
#include "game/dogs/DrawCurve.h"
#include "game/dogs/EnableDogPanel.h"
#include "game/services/AdsRespnseHandle.h"
#include "game/services/ReviewManagerHandle.h"
#include "game/tutorial/CallManager.h"
#include "game/tutorial/SetChild.h"
#include "game/walk/PickUp.h"
#include "game/walk/WalkItems.h"
#include "game/walk/walkBehaviour.h"
#include "game/walk/walkManager.h"

namespace kw {

namespace {

constexpr const char* kStepKey = "Tutorial_Step";

void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// To lock a button is to make it non-interactable.
void SetUnlocked(const Ref<Button>& button, bool unlocked) {
  if (button) button->interactable = unlocked;
}

void SetUnlocked(const std::vector<Ref<Button>>& buttons, bool unlocked) {
  for (const Ref<Button>& button : buttons) SetUnlocked(button, unlocked);
}

// A few buttons are switched by their component rather than their interactable flag.
void SetButtonEnabled(const Ref<Button>& button, bool enabled) {
  if (button) button->SetEnabled(enabled);
}

GameManager* Hub() { return GameManager::Instance(); }

void Send(const std::string& name) {
  if (GameManager* hub = Hub()) hub->SendEvent(name);
}

}  // namespace

// Runs before every other component, so the cash, the quests and the dogs see the stage at
// creation.
void TutorialManager::Awake() {
  SetShown(ThirdPerson, false);
  SetShown(TopDownCamera, true);
  if (isTutorialEnd) return;
  step = Prefs::GetInt(kStepKey, 0);
  switch (step) {
    case kFirstWalkStage:
      StartFresh();
      break;
    case kBathStage:
      CallLater(&TutorialManager::StartAction2, 0.3f);
      break;
    case kSecondWalkStage:
      CallLater(&TutorialManager::StartAction3, 0.3f);
      break;
    case kDressStage:
      SetShown(ExitBtn, false);
      CallLater(&TutorialManager::HeightLightFashion, 0.01f);
      break;
    default:
      SetShown(ExitBtn, true);
      onetimeSkip = true;
      isTutorialEnd = true;
      break;
  }
}

// A first start (or a first run that was cut short) forgets every save, so nothing read later
// sees an old game.
void TutorialManager::StartFresh() {
  SetShown(ExitBtn, false);
  FileHandler::DeleteAllJSON();
  SetHomeButtons(false);
  SetUnlocked(phoneIcon, false);
  // The walk and the first dog's card wait for their turn too, so a tap ahead of time cannot skip
  // the petting and the first call.
  SetUnlocked(WalkBtn, false);
  SetUnlocked(firstDog, false);
  SetShown(ThirdPerson, true);
  SetShown(TopDownCamera, false);
  if (GameManager* hub = Hub()) hub->radius = kFirstStartRadius;
  CallLater(&TutorialManager::MovePanel, 0.1f);
}

void TutorialManager::SaveStep() { Prefs::SetInt(kStepKey, step); }

void TutorialManager::SetHomeButtons(bool unlocked) {
  SetUnlocked(FirstStepItemToDisable, unlocked);
}

void TutorialManager::AskForReview() {
  if (ReviewManagerHandle* review = ReviewManagerHandle::Instance()) review->ReviewRequest();
}

// Stage 0: the starter dog has been petted; the phone rings next.
void TutorialManager::OnPettingDone() {
  CallLater(&TutorialManager::MovePanel, 0.1f);
  SetUnlocked(phoneIcon, true);
  SetShown(PhoneHeighlighter, true);
  SetHomeButtons(false);
  SetUnlocked(firstDog, false);
  if (CallManager* calls = CallManager::Instance()) calls->ScheduleCall(0);
}

void TutorialManager::OnAcceptCall() {
  if (!Running()) return;
  // A tap before the ring answers nothing, and must not lock the icon the call will need.
  if (CallManager* calls = CallManager::Instance(); calls && calls->CallOnItsWay()) return;
  SetShown(PhoneHeighlighter, false);
  SetUnlocked(phoneIcon, false);
}

void TutorialManager::OnCallEnd() {
  if (!Running()) return;
  SetShown(LargePhone, true);
}

void TutorialManager::onPhoneHide() {
  if (!Running()) return;
  SetShown(LargePhone, false);
  OnCallOneDone();
  if (GameManager* hub = Hub()) hub->radius = kHomeRadius;
}

void TutorialManager::OnCallOneDone() {
  if (dogPanel) dogPanel->MoveUp();
  SetShown(PhoneHeighlighter, false);
  SetUnlocked(phoneIcon, false);
  if (step == kSecondWalkStage) {
    if (SecondDog) {
      DogUiProperties* card = SecondDog->Get<DogUiProperties>();
      if (card && card->_dog) card->_dog->OnclickOnME();
    }
    SetShown(WalkHighLighter, true);
    SetUnlocked(WalkBtn, true);
  } else if (step == kFirstWalkStage) {
    SetShown(HighlighterOnDog1, true);
    SetHomeButtons(false);
    SetUnlocked(firstDog, true);
    if (firstDog) {
      if (DogUiProperties* card = firstDog->Get<DogUiProperties>()) card->onClick();
    }
  }
}

void TutorialManager::SelectDog1() {
  if (!Running()) return;
  if (step == kBathStage) {
    ShowCleaningBtn();
  } else if (step == kFirstWalkStage) {
    SetShown(HighlighterOnDog1, false);
    SetUnlocked(firstDog, false);
    CallLater(&TutorialManager::StartAction1, 0.01f);
  }
}

void TutorialManager::StartAction1() {
  if (!Running()) return;
  SetShown(CanvaseObject, false);
  CallLater(&TutorialManager::StartSecondStep, 0.01f);
}

void TutorialManager::StartSecondStep() {
  if (!Running()) return;
  if (step == kBathStage) {
    ShowCleaningBtn();
  } else if (step == kFirstWalkStage) {
    SetShown(CanvaseObject, true);
    CallLater(&TutorialManager::onHeighLighter, 0.1f);
  }
}

void TutorialManager::onHeighLighter() {
  if (!Running() || step != kFirstWalkStage) return;
  SetShown(WalkHighLighter, true);
  SetUnlocked(WalkBtn, true);
}

void TutorialManager::ShowCleaningBtn() {
  if (!Running() || step != kBathStage) return;
  SetShown(HeighlightDog2, false);
  SetUnlocked(CleaningBtn, true);
  SetShown(HeighlighterCleaningBtn, true);
  SetUnlocked(allCleaningBtns, false);
}

void TutorialManager::onclickCleaningBtn() {
  if (!Running() || step != kBathStage) return;
  SetUnlocked(CleaningBtn, false);
  SetShown(HeighlighterCleaningBtn, false);
  SetButtonEnabled(BackBtnFromCleaning, false);
}

void TutorialManager::OnCleaningComplete() {
  if (!Running() || step != kBathStage) return;
  Send("SF_2_Cleaning_1_Done");
  SetUnlocked(allCleaningBtns, true);
  SetButtonEnabled(BowlSelection, false);
  SetUnlocked(foodbtn, true);
  SetButtonEnabled(BackBtnFromCleaning, true);
  SetShown(FoodBtnHeighlighter, true);
}

void TutorialManager::OnClickFood() {
  if (!Running() || step != kBathStage) return;
  SetShown(FoodBtnHeighlighter, false);
  SetButtonEnabled(BackBtnFromFood, false);
  SetShown(SlectedFoodHI, true);
}

void TutorialManager::PourFood() {
  SetUnlocked(fOODS, true);
  Send("SF_3_Food_1_Done");
}

// The second call finds the stage already moved on and does nothing.
void TutorialManager::GooNWalk() {
  if (!Running() || step != kBathStage) return;
  sHOWpOPtOSlectWalk();
  CallLater(&TutorialManager::sHOWpOPtOSlectWalk, 0.5f);
}

void TutorialManager::sHOWpOPtOSlectWalk() {
  if (!Running() || step != kBathStage) return;
  step = kSecondWalkStage;
  SaveStep();
  SetButtonEnabled(BackBtnFromFood, true);
  StartAction3();
}

void TutorialManager::StartAction2() {
  if (!Running() || step != kBathStage) return;
  SetShown(ExitBtn, false);
  SetHomeButtons(false);
  SetUnlocked(phoneIcon, false);
  SetUnlocked(WalkBtn, false);
  SetUnlocked(firstDog, false);
  SetShown(CanvaseObject, true);
  SetUnlocked(SecondDog, true);
  SetShown(HeighlightDog2, true);
  SetUnlocked(fOODS, false);
}

void TutorialManager::StartAction3() {
  SetButtonEnabled(BowlSelection, true);
  if (!Running()) return;
  SetShown(ExitBtn, false);
  SetHomeButtons(false);
  SetUnlocked(WalkBtn, false);
  SetShown(CanvaseObject, true);
  SetShown(PhoneHeighlighter, true);
  CallLater(&TutorialManager::MovePanel, 0.1f);
  SetUnlocked(phoneIcon, true);
  if (CallManager* calls = CallManager::Instance()) calls->ScheduleCall(1);
}

void TutorialManager::MovePanel() {
  if (dogPanel) dogPanel->MoveDown();
}

void TutorialManager::onStartWalk() {
  if (Running()) {
    SetShown(WalkHighLighter, false);
    SetUnlocked(TutorialHome, false);
  } else {
    SetUnlocked(TutorialHome, true);
  }
}

void TutorialManager::DogRescued() {
  UIManager* ui = UIManager::Instance();
  if (ui) SetShown(ui->BackBtnFromPlay, false);
  if (QuestManager* quests = QuestManager::Instance()) {
    quests->UpdateQuestProgress("Rescue  Quest", 1, "");
  }
  GameManager* hub = Hub();
  if (!Running()) {
    const CharacterSpawner* roster = CharacterSpawner::Instance();
    const int dogs = roster ? static_cast<int>(roster->ownedDogs.size()) : 0;
    Send("SF_8_Dog_" + std::to_string(dogs + 1) + "_Rescued");
    if (hub) hub->BackTo_TopDownView1();
    return;
  }
  ++step;
  SaveStep();
  SetUnlocked(WalkBtn, false);
  if (step == kBathStage) {
    Send("SF_1_Dog_1_Rescued");
    if (hub) hub->BackTo_TopDownViewWithAction([this] { StartAction2(); });
    AskForReview();
  } else if (step == kDressStage) {
    // The second rescue stays on the trail: the hat is still to be dug up.
    SendDogToTheHat();
  } else {
    if (hub) hub->BackTo_TopDownView1();
  }
  if (AdsRespnseHandle* ads = AdsRespnseHandle::Instance()) ads->CheckIsAdvertismentAvaliable();
}

// The rescue let the walked dog off the walker; it goes back on and the walker trots by itself to
// the next hat's dig spot on the trail, where the dig begins as on any walk.
void TutorialManager::SendDogToTheHat() {
  GameManager* hub = Hub();
  WalkItemManager* items = WalkItemManager::Instance();
  walkManager* walk = walkManager::Instance();
  // Found on the walk's own object: the rescue has hidden it, so no scene search would.
  walkBehaviour* leash = walk && walk->Walk ? walk->Walk->Get<walkBehaviour>() : nullptr;
  if (!hub || !hub->SelectedDog || !items || !walk || !walk->Dog || !leash) return;
  NavAgent* walker = walk->Dog->Get<NavAgent>();
  if (!walker) return;
  for (const Ref<SceneObject>& spot : items->pickUp) {
    PickUp* dig = spot ? spot->Get<PickUp>() : nullptr;
    if (!dig || dig->_pickUpType != PickUpType::Shirt || !spot->Shown() || dig->Started()) continue;
    DogBehaviour& dog = *hub->SelectedDog;
    const Vec3 here = dog.Object().transform.Position();
    if (dog.navMeshAgent) dog.navMeshAgent->SetEnabled(false);
    // The dog's own body is what the dig spot feels; the rescue scene had put it out.
    if (auto* body = dog.Object().Get<Collider>()) body->SetEnabled(true);
    walker->SetEnabled(true);
    walker->Warp(here);
    if (leash->DogParent) {
      dog.Object().SetParent(leash->DogParent.Get(), false);
      dog.Object().transform.localPosition = Vec3(0.0f);
      dog.Object().transform.SetLocalEulerAngles(Vec3(0.0f));
    }
    walker->speed = kHatTrotSpeed;
    walker->Resume();
    walker->SetDestination(spot->transform.Position());
    if (dog.animator) dog.animator->Play("Walk");
    SetWalkControlShown(false);  // nothing to hold while the dog trots on by itself
    return;
  }
}

// The leash walk's paw control, hidden on the way to the hat and back for every later walk.
void TutorialManager::SetWalkControlShown(bool shown) {
  UIManager* ui = UIManager::Instance();
  SceneObject* control = ui && ui->walkText ? ui->walkText->Object().Parent() : nullptr;
  if (control) control->SetActive(shown);
}

// Any walk: a dug-up bone becomes the toy in the fetch thrower's hand.
void TutorialManager::BoneFound() {
  if (UIManager* ui = UIManager::Instance()) SetShown(ui->BackBtnFromPlay, false);
  if (GameManager* hub = Hub()) hub->miniGameStarted = true;
  DrawCurve* thrower = Curve ? Curve->Get<DrawCurve>() : DrawCurve::Instance();
  if (!thrower || !Bone) return;
  if (thrower->ballPrefab && thrower->ballPrefab != Bone) thrower->ballPrefab->Hide();
  thrower->ballPrefab = Bone;
  thrower->PutToyInHand();
}

void TutorialManager::ContinueButtonActiveDeactive(bool state) {
  GameManager* hub = Hub();
  if (hub && hub->Onwalk) SetShown(ContinueWalk, state);
}

void TutorialManager::Continue(Ref<SceneObject> _object) {
  GameManager* hub = Hub();
  if (hub) hub->miniGameStarted = false;
  SetShown(_object, false);
  if (hub && hub->SelectedDog) {
    Transform& dog = hub->SelectedDog->Object().transform;
    dog.localPosition = Vec3(0.0f);
    dog.SetLocalEulerAngles(Vec3(0.0f));
  }
  Send("SF_9_BonePlayed_Done");
  if (walkManager* walk = walkManager::Instance()) {
    if (walk->WalkCamera) walk->WalkCamera->SetEnabled(true);
  }
  if (ItemFoundDetail* popups = ItemFoundDetail::Instance()) {
    popups->ShowFoundItemPopUP("toy icon", " Amazing, Now you can use this toy at home.", "Okay",
                               ItemSprite, false, nullptr, nullptr, std::nullopt, true);
  }
}

// Stage 3: the found hat is waiting in the wardrobe.
void TutorialManager::HeightLightFashion() {
  SetWalkControlShown(true);
  if (!Running()) return;
  SetUnlocked(fOODS, true);
  SetHomeButtons(false);
  GameManager* hub = Hub();
  if (hub && hub->SelectedDog) hub->SelectedDog->OnclickOnME();
  SetShown(CanvaseObject, true);
  SetUnlocked(Fashion, true);
  SetShown(FashionItemoverlay, true);
  SetUnlocked(WalkBtn, false);
  OpenCapsTab();
}

void TutorialManager::OpenCapsTab() {
  if (!HatBtn) return;
  PointerEvent none;
  // Copied first: a handler may add or remove components.
  std::vector<Component*> handlers;
  for (const auto& component : HatBtn->Components()) handlers.push_back(component.get());
  for (Component* handler : handlers) Hooks::PointerUp(*handler, none);
  if (Toggle* toggle = HatBtn->Get<Toggle>()) {
    toggle->SetIsOn(true);
  } else if (Button* tab = HatBtn->Get<Button>()) {
    tab->onClick.Invoke();
  }
}

void TutorialManager::ShowHatTab() {
  if (Running() && step == kDressStage) OpenCapsTab();
}

void TutorialManager::onclickFashion() {
  if (!Running()) return;
  SetUnlocked(WalkBtn, true);
  SetShown(FashionItemoverlay, false);
  SetHomeButtons(true);
  SetUnlocked(firstDog, true);
  OpenCapsTab();
  SetUnlocked(fashionItemButtons, false);
}

void TutorialManager::applyfeshion() {
  if (!Running()) return;
  isTutorialEnd = true;
  CallLater(&TutorialManager::TutorialCompleted, 0.5f);
}

void TutorialManager::TutorialCompleted() {
  Send("SF_5_Fashion_Done");
  Send("SF_6_TutorialComplete");
  step = kCompleteStage;
  if (_QuestScrol) _QuestScrol->SetEnabled(false);
  QuestGuide = true;
  SaveStep();
  isTutorialEnd = true;
  SetUnlocked(phoneIcon, false);
  SetShown(ExitBtn, false);
  SetHomeButtons(false);
  SetUnlocked(fashionItemButtons, true);
  if (GameManager* hub = Hub()) hub->BackTo_TopDownView();
  SetShown(TutorialcOMPLETE, true);
  if (UIManager* ui = UIManager::Instance()) SetShown(ui->_PetingHand, false);
  if (dog2Prop && dog2Prop->_dog) dog2Prop->_dog->showBoredQuest();
  AskForReview();
}

// The completion panel's okay: the quest button is pointed at and the first quest can be claimed.
// With no quest listed there is nothing to claim, so the guide ends here rather than keep the home
// locked for good.
void TutorialManager::OnPressOkay() {
  QuestManager* quests = QuestManager::Instance();
  if (!quests || quests->selectedQuests.empty()) {
    onclaimReward();
    return;
  }
  if (QuestHeighLight) {
    QuestHeighLight->Object().Show();
    QuestHeighLight->HighLight();
  }
  const std::shared_ptr<Quest>& first = quests->selectedQuests.front();
  if (!first->isCompleted) {
    first->isCompleted = true;
    first->currentAmount = first->targetAmount;
    quests->SaveQuestData();
  }
  // While the guide runs only the top row answers a tap: the quest to claim is put there.
  if (first->questUi) first->questUi->SetSiblingIndex(0);
}

void TutorialManager::onclaimReward() {
  if (_QuestScrol) _QuestScrol->SetEnabled(true);
  QuestGuide = false;
  SetUnlocked(phoneIcon, true);
  if (TopDownCamera && TopDownCamera->ActiveSelf()) SetShown(ExitBtn, true);
  SetHomeButtons(true);
}

// The first call after completion in the same run only arms it.
void TutorialManager::MoveUpPanel() {
  if (Running()) return;
  if (onetimeSkip) {
    if (dogPanel) dogPanel->MoveUp();
  } else {
    onetimeSkip = true;
  }
}

void TutorialManager::setItemSprite(SpritePtr) {}

void TutorialManager::Describe(Type<TutorialManager>& type) {
  using T = TutorialManager;
  type.Order(-99999);
  type.Field("ExitBtn", &T::ExitBtn)
      .Field("isTutorialEnd", &T::isTutorialEnd)
      .Field("CanvaseObject", &T::CanvaseObject)
      .Field("CurrentDog", &T::CurrentDog)
      .Field("firstDog", &T::firstDog)
      .Field("SecondDog", &T::SecondDog)
      .Field("WalkHighLighter", &T::WalkHighLighter)
      .Field("FirstStepItemToDisable", &T::FirstStepItemToDisable)
      .Field("WalkBtn", &T::WalkBtn)
      .Field("HighlighterOnDog1", &T::HighlighterOnDog1)
      .Field("dogPanel", &T::dogPanel)
      .Field("onetimeSkip", &T::onetimeSkip)
      .Field("PhoneHeighlighter", &T::PhoneHeighlighter)
      .Field("phoneIcon", &T::phoneIcon)
      .Field("LargePhone", &T::LargePhone)
      .Field("TopDownCamera", &T::TopDownCamera)
      .Field("ThirdPerson", &T::ThirdPerson)
      .Field("step", &T::step)
      .Field("Curve", &T::Curve)
      .Field("Bone", &T::Bone)
      .Field("playbTN", &T::playbTN)
      .Field("ContinueWalk", &T::ContinueWalk)
      .Field("ItemSprite", &T::ItemSprite)
      .Field("TutorialHome", &T::TutorialHome)
      .Field("Fashion", &T::Fashion)
      .Field("FashionItemoverlay", &T::FashionItemoverlay)
      .Field("HatBtn", &T::HatBtn)
      .Field("fashionItemButtons", &T::fashionItemButtons)
      .Field("TutorialcOMPLETE", &T::TutorialcOMPLETE)
      .Field("QuestGuide", &T::QuestGuide)
      .Field("_QuestScrol", &T::_QuestScrol)
      .Field("dog2Prop", &T::dog2Prop)
      .Field("QuestHeighLight", &T::QuestHeighLight)
      .Field("CleaningBtn", &T::CleaningBtn)
      .Field("HeighlighterCleaningBtn", &T::HeighlighterCleaningBtn)
      .Field("BackBtnFromCleaning", &T::BackBtnFromCleaning)
      .Field("HeighlightDog2", &T::HeighlightDog2)
      .Field("allCleaningBtns", &T::allCleaningBtns)
      .Field("BackBtnFromFood", &T::BackBtnFromFood)
      .Field("FoodBtnHeighlighter", &T::FoodBtnHeighlighter)
      .Field("foodbtn", &T::foodbtn)
      .Field("BowlSelection", &T::BowlSelection)
      .Field("fOODS", &T::fOODS)
      .Field("SlectedFoodHI", &T::SlectedFoodHI);
  type.Method("OnPettingDone", &T::OnPettingDone)
      .Method("OnAcceptCall", &T::OnAcceptCall)
      .Method("OnCallEnd", &T::OnCallEnd)
      .Method("onPhoneHide", &T::onPhoneHide)
      .Method("SelectDog1", &T::SelectDog1)
      .Method("onclickCleaningBtn", &T::onclickCleaningBtn)
      .Method("OnCleaningComplete", &T::OnCleaningComplete)
      .Method("OnClickFood", &T::OnClickFood)
      .Method("PourFood", &T::PourFood)
      .Method("GooNWalk", &T::GooNWalk)
      .Method("onStartWalk", &T::onStartWalk)
      .Method("DogRescued", &T::DogRescued)
      .Method("BoneFound", &T::BoneFound)
      .Method("ContinueButtonActiveDeactive", &T::ContinueButtonActiveDeactive)
      .Method("Continue", &T::Continue)
      .Method("HeightLightFashion", &T::HeightLightFashion)
      .Method("onclickFashion", &T::onclickFashion)
      .Method("ShowHatTab", &T::ShowHatTab)
      .Method("applyfeshion", &T::applyfeshion)
      .Method("OnPressOkay", &T::OnPressOkay)
      .Method("onclaimReward", &T::onclaimReward)
      .Method("MoveUpPanel", &T::MoveUpPanel)
      .Method("MovePanel", &T::MovePanel)
      .Method("StartAction1", &T::StartAction1)
      .Method("StartSecondStep", &T::StartSecondStep)
      .Method("onHeighLighter", &T::onHeighLighter)
      .Method("StartAction2", &T::StartAction2)
      .Method("StartAction3", &T::StartAction3)
      .Method("sHOWpOPtOSlectWalk", &T::sHOWpOPtOSlectWalk)
      .Method("TutorialCompleted", &T::TutorialCompleted);
}

}  // namespace kw
