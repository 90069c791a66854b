// The fallen electricity pole.
#include "game/walk/MIniGame2.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/time/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/ItemFoundDetail.h"
#include "game/core/QuestManager.h"
#include "game/core/UIManager.h"
#include "game/dogs/DogBehaviour.h"
#include "game/services/AdsRespnseHandle.h"
#include "game/tutorial/TutorialManager.h"
#include "game/walk/walkBehaviour.h"

namespace kw {

namespace {

// OnTriggerEnter starts the game once, when a dog arrives: it holds the walk through the shared
// flags, shows the bar and camera and sets started. From then on OnPointerUp adds to count and
// Update takes a little off each frame, both turning the pole to count and moving the needle. When
// count has passed kUpright and the pole no longer leans, Update calls Finish, which clears those
// flags and switches the component off.
void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetWalkText(const char* text) {
  UIManager* ui = UIManager::Instance();
  if (ui && ui->walkText) ui->walkText->text = text;
}

}  // namespace

void MIniGame2::Start() {
  SetShown(Canvase, false);
  TutorialManager* tutorial = TutorialManager::Instance();
  if (tutorial && tutorial->step >= kStandingStage) {
    const Vec3 e = Object().transform.LocalEulerAngles();
    // 81 lies past kUpright, so Update does not see a leaning pole, and count at its default of
    // -90 keeps it from calling Finish.
    Object().transform.SetLocalEulerAngles(Vec3(kStandingAtLoad, e.y, e.z));
  }
}

void MIniGame2::OnTriggerEnter(Collider& other) {
  if (onetime || !other.Object().GetInParent<DogBehaviour>()) return;
  GameManager* hub = GameManager::Instance();
  // Leaving before onetime is set keeps the pole ready for a later arrival.
  if (hub && hub->miniGameStarted) return;  // a dog off fetching a toy runs past
  UIManager* ui = UIManager::Instance();
  if (ui) SetShown(ui->walkINstruction, true);
  onetime = true;
  if (walkBehaviour* walker = walkBehaviour::Instance()) walker->showinstruction = true;
  if (hub) hub->miniGameStarted = true;
  SetWalkText("Tap to pull");
  if (ItemFoundDetail* popups = ItemFoundDetail::Instance()) {
    popups->ShowFoundItemPopUP("Electricity pole",
                               "We found the fallen electricity pole \n it looks like it is not "
                               "functioning. We need to fix it.\n tap on the screen to make the "
                               "pole upright.  ",
                               "okay", nullptr, false, nullptr, nullptr, std::nullopt, true);
  }
  if (hub) hub->SendEvent("T_W_ElectricityPoll_Reached");
  if (ui) SetShown(ui->PollUpBar, true);
  // count starts from 0 whatever the scene held, and is set before started lets taps and sinking
  // change it.
  count = 0.0f;
  SetNeedle();
  started = true;
  SetShown(Canvase, true);
  SetShown(VCamera, true);
}

void MIniGame2::OnPointerUp() {
  if (!started) return;
  if (!oneTime) {
    oneTime = true;
    if (GameManager* hub = GameManager::Instance()) hub->SendEvent("T_W_ElectricityPoll_Started");
  }
  count += rotationAccel;
  // The tween aims at the whole tilt, not at one step, so quick taps add up in count even before
  // the last turn is done.
  Tween::RotateLocal(Object(), Vec3(count, 0.0f, 0.0f), kTapSeconds);
  SetNeedle();
}

void MIniGame2::Update() {
  const float e = Object().transform.LocalEulerAngles().x;
  if (e > 0.0f && e < kUpright) {
    if (!started) return;
    // The loss is per frame: at the default 0.1, 60 frames cost 6 degrees.
    count -= rotationDec;
    Object().transform.SetLocalEulerAngles(Vec3(count, 0.0f, 0.0f));
    SetNeedle();
    if (auto* sound = Object().Get<AudioSource>(); sound && !sound->IsPlaying()) sound->Play();
    return;
  }
  // With the default 10 a tap, eight taps reach 80 at most, which is not above kUpright, so at
  // least nine are needed.
  if (count > kUpright) Finish();
}

void MIniGame2::Finish() {
  if (walkBehaviour* walker = walkBehaviour::Instance()) walker->showinstruction = false;
  UIManager* ui = UIManager::Instance();
  if (ui) {
    SetShown(ui->PollUpBar, false);
    SetShown(ui->walkINstruction, false);
  }
  started = false;
  GameManager* hub = GameManager::Instance();
  if (hub) hub->miniGameStarted = false;
  SetShown(VCamera, false);
  SetShown(Canvase, false);
  SetWalkText("Tap To WALK");
  if (QuestManager* quests = QuestManager::Instance()) {
    quests->UpdateQuestProgress("Maintenance Quest", 1, "");
  }
  if (!oneTimePopUp) {
    oneTimePopUp = true;
    SetShown(electricityPopUp, true);
  }
  if (hub) {
    hub->SendEvent("T_W_ElectricityPoll_Finsihed");
    hub->SendEvent("SF_4_ElectricityPoll_Done");
  }
  TutorialManager* tutorial = TutorialManager::Instance();
  if (tutorial && !tutorial->isTutorialEnd) {
    if (AdsRespnseHandle* ads = AdsRespnseHandle::Instance()) ads->CheckIsAdvertismentAvaliable();
  }
  // count stays above kUpright, so without this Update would call Finish again every frame.
  SetEnabled(false);
}

void MIniGame2::OnDisable() {
  // Also covers a pole switched off in mid-game, which would otherwise leave the walker's flag
  // set.
  if (walkBehaviour* walker = walkBehaviour::Instance()) walker->showinstruction = false;
}

void MIniGame2::SetNeedle() const {
  UIManager* ui = UIManager::Instance();
  if (!ui || !ui->Needle) return;
  if (auto* rect = ui->Needle->Get<RectTransform>()) {
    // The needle moves in proportion to count: 42.5 of 85 puts it at 400 of 800.
    rect->anchoredPosition = Vec2(count / kNeedleFull * kNeedleSpan, 0.0f);
  }
}

void MIniGame2::Describe(Type<MIniGame2>& type) {
  type.Field("Canvase", &MIniGame2::Canvase)
      .Field("count", &MIniGame2::count)
      .Field("rotationAccel", &MIniGame2::rotationAccel)
      .Field("rotationDec", &MIniGame2::rotationDec)
      .Field("VCamera", &MIniGame2::VCamera)
      .Field("oneTimePopUp", &MIniGame2::oneTimePopUp)
      .Field("electricityPopUp", &MIniGame2::electricityPopUp)
      .Field("oneTime", &MIniGame2::oneTime)
      .Field("started", &MIniGame2::started)
      .Field("onetime", &MIniGame2::onetime);
  // This OnPointerUp takes no event, unlike the pointer handler that components override, so it is
  // registered here to be found by name.
  type.Method("OnPointerUp", &MIniGame2::OnPointerUp);
}

}  // namespace kw
