// The popup service: the general message box, the gold popup and the costume popup.
#include "game/core/ItemFoundDetail.h"

#include "engine/animation/Animator.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiAnimation.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"
#include "game/tutorial/TutorialManager.h"

namespace kw {
namespace {

constexpr float kIconScaleAlone = 1.5f;  // an icon with no second button fills the head row

}  // namespace

// A request takes one of three ways: it waits in WaitForPanels while a blocking panel is up, it is
// dropped if the same message is already showing, or it is presented at once with a time stop
// scheduled. The unnamed bool is ignored.
void ItemFoundDetail::ShowFoundItemPopUP(std::string _HeadName, std::string _HeadDetail,
                                         std::string CLaimText, SpritePtr sp, bool, Action action,
                                         Action otherBtn, std::optional<std::string> OtherBtnText,
                                         bool STOPtimer) {
  // The parameters are moved from here, so later code must read the request instead. The fields
  // are filled by position and must keep the order of Request.
  Request request{
      std::move(_HeadName), std::move(_HeadDetail), std::move(CLaimText),    std::move(sp),
      std::move(action),    std::move(otherBtn),    std::move(OtherBtnText), STOPtimer};
  if (AnyBlockingPanelShown()) {
    StartRoutine(WaitForPanels(std::move(request)));
    return;
  }
  // Only the detail text is compared: the same text with another icon or action is still dropped,
  // and no new stop is scheduled.
  if (checkAlreadyOn(request.headDetail)) return;
  Present(request);
  ScheduleTimeStop();
}

// Empty slots are skipped, and an empty list blocks nothing.
bool ItemFoundDetail::AnyBlockingPanelShown() const {
  for (const Ref<SceneObject>& panel : objects) {
    if (panel && panel->Shown()) return true;
  }
  return false;
}

// A hidden box never counts, so a message can be shown again after it has been closed.
bool ItemFoundDetail::checkAlreadyOn(const std::string& _HeadDetail) const {
  const popUps& popup = GeneralPopUp;
  return popup.PopUp && popup.PopUp->Shown() && popup.HeadDetail &&
         popup.HeadDetail->text == _HeadDetail;
}

void ItemFoundDetail::Present(const Request& request) {
  popUps& popup = GeneralPopUp;
  if (popup.otherBtn) {
    // Messages share one set of buttons. Without this, a tap would also run the actions of earlier
    // messages.
    popup.otherBtn->onClick.RemoveAllListeners();
    popup.otherBtn->Object().Hide();
    if (request.otherAction) popup.otherBtn->onClick.AddListener(request.otherAction);
    if (request.otherText) {
      popup.otherBtn->Object().Show();
      if (popup.OtherBtnText) popup.OtherBtnText->text = *request.otherText;
    }
  }
  if (popup.OkayBtn) {
    popup.OkayBtn->onClick.RemoveAllListeners();
    if (request.action) popup.OkayBtn->onClick.AddListener(request.action);
  }
  if (popup.PopUp) popup.PopUp->Hide();  // showing it again replays its show effects
  const bool withIcon = request.sprite != nullptr;
  if (popup.HeadImage) {
    popup.HeadImage->Object().SetActive(withIcon);
    if (withIcon) {
      popup.HeadImage->sprite = request.sprite;
      popup.HeadImage->SetNativeSize();
      // The second button's text has three cases: absent hides the button and keeps the icon at
      // 1.0, empty shows the button without a label and enlarges the icon to 1.5, and any other
      // text shows both at normal size.
      const bool alone = request.otherText && request.otherText->empty();
      popup.HeadImage->Object().transform.localScale = Vec3(alone ? kIconScaleAlone : 1.0f);
    }
  }
  if (popup.HeadName) {
    popup.HeadName->Object().SetActive(!withIcon);
    if (!withIcon) popup.HeadName->text = request.headName;
    if (SceneObject* head = popup.HeadName->Object().Parent()) {
      // The head row disappears only when there is neither an icon nor a name; an icon alone keeps
      // it visible.
      head->SetActive(!(request.headName.empty() && !withIcon));
    }
  }
  if (popup.HeadDetail) popup.HeadDetail->text = request.headDetail;
  if (popup.PopUp) popup.PopUp->Show();
  if (popup.animator) popup.animator->PlayIntro();
  if (popup.BTNtEXT) popup.BTNtEXT->text = request.claimText;
  if (request.stopTimer) StartRoutine(StopTimeWhenNoCurtain());
}

// A button that runs GameManager.Return within this time cancels the stop.
void ItemFoundDetail::ScheduleTimeStop() {
  // The call is scheduled on the hub, not on this object; without a hub no stop is scheduled here.
  if (GameManager* hub = GameManager::Instance()) {
    hub->CallLater(&GameManager::SetTimetOzERO, kStopTimeSeconds);
  }
}

// Takes the request by value: the routine outlives the call that started it, so a reference would
// dangle after the first wait.
Routine ItemFoundDetail::WaitForPanels(Request request) {
  while (true) {
    co_await Seconds(kRecheckSeconds);
    // There is no queue. Each blocked request polls in its own routine, and a later Present
    // overwrites the box.
    if (AnyBlockingPanelShown()) continue;
    if (!checkAlreadyOn(request.headDetail)) Present(request);
    ScheduleTimeStop();
    co_return;
  }
}

Routine ItemFoundDetail::StopTimeWhenNoCurtain() {
  while (true) {
    // Waits at least one frame even with no curtain, then checks every frame, so time is not
    // stopped while the loading bar is up.
    co_await EndOfFrame();
    UIManager* ui = UIManager::Instance();
    if (ui && ui->LoadingBar && ui->LoadingBar->Shown()) continue;
    Time::scale = 0.0f;
    co_return;
  }
}

void ItemFoundDetail::ShowGoldPopUp(std::string, std::string _HeadDetail, std::string CLaimText,
                                    SpritePtr, bool gIVECOINS, Action action) {
  popUps& popup = GoldPopUp;
  if (gIVECOINS && popup.cOINS) popup.cOINS->Show();
  if (popup.PopUp) popup.PopUp->Hide();
  // Listeners are replaced only when an action is given; without one the button keeps those it
  // had.
  if (action && popup.OkayBtn) {
    popup.OkayBtn->onClick.RemoveAllListeners();
    popup.OkayBtn->onClick.AddListener(action);
  }
  // Display only: the amount is fixed text, and this method itself grants no coins.
  if (popup.CoinText) popup.CoinText->text = "300";
  if (popup.HeadDetail) popup.HeadDetail->text = _HeadDetail;
  if (popup.PopUp) popup.PopUp->Show();
  if (popup.BTNtEXT) popup.BTNtEXT->text = CLaimText;
}

void ItemFoundDetail::ShowCostumePopUp(std::string, std::string _HeadDetail, std::string CLaimText,
                                       SpritePtr sp, bool) {
  popUps& popup = CostumePopUp;
  if (popup.PopUp) popup.PopUp->Hide();
  // Without a sprite the picture from the previous showing stays.
  if (sp && popup.HeadImage) {
    popup.HeadImage->Object().Show();
    popup.HeadImage->sprite = sp;
    popup.HeadImage->SetNativeSize();
  }
  if (popup.HeadDetail) popup.HeadDetail->text = _HeadDetail;
  if (popup.PopUp) popup.PopUp->Show();
  if (popup.BTNtEXT) popup.BTNtEXT->text = CLaimText;
  TutorialManager* tutorial = TutorialManager::Instance();
  if (tutorial && !tutorial->isTutorialEnd && popup.BTNtEXT) {
    // The claim button is found as the parent of its own label, so the label must remain a direct
    // child of the button.
    if (SceneObject* holder = popup.BTNtEXT->Object().Parent()) {
      if (auto* claim = holder->Get<Button>()) claim->onClick.AddListener([this] { JumptoLast(); });
    }
  }
  // Stops time at once, unlike the general box, which schedules its stop. JumptoLast sets it
  // running again.
  Time::scale = 0.0f;
}

// The found hat of the tutorial: its claim takes the player home to dress the dog in it.
void ItemFoundDetail::JumptoLast() {
  // Comes before the tutorial check so that time runs again even when the method returns early.
  Time::scale = 1.0f;
  TutorialManager* tutorial = TutorialManager::Instance();
  if (!tutorial || tutorial->isTutorialEnd) return;
  if (GameManager* hub = GameManager::Instance()) hub->Return_2();
  tutorial->step = 3;
  CallLater(&ItemFoundDetail::ReturnHome, kReturnHomeDelay);
}

void ItemFoundDetail::ReturnHome() {
  GameManager* hub = GameManager::Instance();
  TutorialManager* tutorial = TutorialManager::Instance();
  if (!hub) return;
  // The highlight is passed as an action because on the trail the home must come back first, which
  // can take a further second. If Onwalk is already false, ReturnWithAction selects the dog again
  // and does not run it.
  hub->BackTo_TopDownViewWithAction([tutorial] {
    if (tutorial) tutorial->HeightLightFashion();
  });
}

// Each string is the name under which a field is registered; renaming a member does not change it,
// so the two can be altered separately.
void popUps::Describe(Type<popUps>& type) {
  type.Field("HeadName", &popUps::HeadName);
  type.Field("HeadDetail", &popUps::HeadDetail);
  type.Field("HeadImage", &popUps::HeadImage);
  type.Field("BTNtEXT", &popUps::BTNtEXT);
  type.Field("PopUp", &popUps::PopUp);
  type.Field("cOINS", &popUps::cOINS);
  type.Field("CoinText", &popUps::CoinText);
  type.Field("OkayBtn", &popUps::OkayBtn);
  type.Field("animator", &popUps::animator);
  type.Field("otherBtn", &popUps::otherBtn);
  type.Field("OtherBtnText", &popUps::OtherBtnText);
}

void ItemFoundDetail::Describe(Type<ItemFoundDetail>& type) {
  type.Field("GoldPopUp", &ItemFoundDetail::GoldPopUp);
  type.Field("CostumePopUp", &ItemFoundDetail::CostumePopUp);
  type.Field("GeneralPopUp", &ItemFoundDetail::GeneralPopUp);
  type.Field("objects", &ItemFoundDetail::objects);
  // Registered by name as well, besides being called by the listener that ShowCostumePopUp adds.
  type.Method("JumptoLast", &ItemFoundDetail::JumptoLast);
}

}  // namespace kw
