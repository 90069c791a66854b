// The hub's start-up, wander points, analytics road, time scale, quest button and small services.
#include "game/core/GameManager.h"

#include <cmath>
#include <numbers>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "game/core/CurrencyManager.h"
#include "game/core/ItemFoundDetail.h"
#include "game/core/QuestManager.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/dogs/CharacterSpawner.h"
#include "game/dogs/DogBehaviour.h"
#include "game/services/AdsRespnseHandle.h"
#include "game/services/AnalyticsManager.h"
#include "game/tutorial/SetChild.h"
#include "game/tutorial/TutorialManager.h"
#include "game/walk/rescueBehaviour.h"
#include "game/walk/walkManager.h"

namespace kw {
namespace {

// Draws wander points, seeds quests, sends analytics events, routes button presses to other
// managers and stops or restarts game time. Other managers are fetched through Instance() at the
// moment of use and tested, so a missing one usually turns a call into a no-op. Work that must
// wait goes through CallLater or a routine on this object. Time::scale is shared by the whole game
// and the last writer wins, so the pause, popup and reset methods all act on the same value.
constexpr int kTargetFrameRate = 60;
constexpr float kQuestSeedDelay = 5.0f;  // seconds after the first frame
constexpr int kRewardedCash = 200;
constexpr int kBlinks = 2;

}  // namespace

void GameManager::Awake() {
  // currentFood is a copy of the entry, not a link to it; with an empty list it keeps its default
  // value.
  if (!dogFoods.empty()) currentFood = dogFoods[0];
}

void GameManager::Start() {
  SetLogEnabled(false);
  App::SetTargetFrameRate(kTargetFrameRate);
  // Fills the point that the first GetRandomPoint call hands out, which would otherwise be the
  // origin.
  point = GetRandomPosition();
  CallLater(&GameManager::DogRescueQuestAvaliable, kQuestSeedDelay);
}

// The system pausing the app stops game time; coming back always lets it run, even past a popup.
void GameManager::OnApplicationPause(bool paused) { Time::scale = paused ? 0.0f : 1.0f; }

void GameManager::SendEvent(std::string _event) {
  // The routine takes the text by value, because it is still waiting for the end of the frame
  // after this call has returned.
  StartRoutine(SendEventOnServer(std::move(_event)));
}

// Events are handed over at the end of the frame, so that all of a frame's events go out together.
Routine GameManager::SendEventOnServer(std::string _eventData) {
  Log("_Event_ " + _eventData);
  if (!AnalyticsManager::Instance()) co_return;
  co_await EndOfFrame();
  // Fetched a second time, since the instance may have gone away during the wait.
  if (AnalyticsManager* analytics = AnalyticsManager::Instance())
    analytics->ReportEvent(_eventData);
}

// A point handed out was drawn one call earlier, with the radius of that moment.
Vec3 GameManager::GetRandomPoint() {
  const Vec3 result = point;
  point = GetRandomPosition();
  return result;
}

Vec3 GameManager::GetRandomPosition() {
  // The angle covers a full circle and the distance is fixed, so points lie on the rim and not
  // inside it. With radius 5, angle 0 and a centre of (2, 0, 3) the result is (7, 0, 3).
  const float angle = Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
  const Vec3 centre = centerPoint ? centerPoint->transform.Position() : Vec3(0.0f);
  return {centre.x + std::cos(angle) * radius, centre.y, centre.z + std::sin(angle) * radius};
}

void GameManager::DogRescueQuestAvaliable() {
  QuestManager* quests = QuestManager::Instance();
  if (!quests) return;
  CharacterSpawner* roster = CharacterSpawner::Instance();
  // A missing or empty roster skips only this quest; the tutorial quest below is decided on its
  // own.
  if (roster && !roster->AllDogProp.empty()) {
    quests->AddQuest({}, false, "Rescue  Quest", "Rescue a Dog from walk trail", 1, 0, false, 150,
                     10, 1, "");
  }
  TutorialManager* tutorial = TutorialManager::Instance();
  if (tutorial && !tutorial->isTutorialEnd && tutorial->step == 0) {
    quests->AddQuest({}, true, "Maintenance Quest", "Fix Electric Pole", 1, 0, false, 60, 10, 5,
                     "");
  }
}

void GameManager::CheckAnyQuest() {
  // Only the first entry of Dogs is asked, here and in the two checks below. If that entry is
  // empty nothing is checked, even when others follow.
  if (!Dogs.empty() && Dogs[0]) Dogs[0]->CheckAnyHungerQuest();
}

void GameManager::CheckAnyDirtQuest() {
  if (!Dogs.empty() && Dogs[0]) Dogs[0]->CheckAnyDirtQuest();
}

void GameManager::CheckBoredQuest() {
  if (!Dogs.empty() && Dogs[0]) Dogs[0]->CheckBoredQuest();
}

// The quest panel opens only once the tutorial has taught the home; before that a note says so.
void GameManager::QuestPop() {
  TutorialManager* tutorial = TutorialManager::Instance();
  // A missing tutorial object counts as not far enough, so the note is shown instead of the panel.
  if (tutorial && tutorial->step > 3) {
    // The flag, not the panel's visibility, decides what a press does: one press opens, the next
    // one closes.
    isDisplay = !isDisplay;
    SendEvent("QuestButton_click");
    if (isDisplay) {
      if (QuestPopUp) QuestPopUp->Show();
      if (tutorial->QuestHeighLight) tutorial->QuestHeighLight->Object().Hide();
    } else if (QuestPopUp) {
      QuestPopUp->Hide();
    }
    return;
  }
  if (QuestInstruction && !QuestInstruction->Shown()) {
    QuestInstruction->Show();
    if (quest_text) quest_text->text = "Complete The Tutorial for access";
    SendEvent("T_QuestButton");
  }
}

void GameManager::OpenFeshionPanel(int Id) {
  if (!Onwalk) {
    // An Id outside the list is ignored: with 3 entries only 0 to 2 run something.
    if (Id >= 0 && Id < static_cast<int>(MenuBtn.size())) MenuBtn[Id].Invoke();
    return;
  }
  if (ItemFoundDetail* popups = ItemFoundDetail::Instance()) {
    popups->ShowFoundItemPopUP(
        "No access", "You have to go back to home to perform this action", "Home", {}, false,
        [this] { BackTo_TopDownView1(); }, {}, "Later", true);
  }
}

void GameManager::OnClickNoDog() {
  TutorialManager* tutorial = TutorialManager::Instance();
  UIManager* ui = UIManager::Instance();
  if (tutorial && tutorial->isTutorialEnd && ui && ui->Nopuppy) ui->Nopuppy->Show();
}

void GameManager::ButonClickSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOnce(sound->BtnSound);
}

void GameManager::ShowAd() {
  if (AdsRespnseHandle* ads = AdsRespnseHandle::Instance()) {
    // The cash is paid from the callback, so the press alone earns nothing.
    ads->ShowRewardedAd([this] { giveCash(); });
  }
}

void GameManager::giveCash() {
  if (CurrencyManager* cash = CurrencyManager::Instance()) cash->AddCashRewarded(kRewardedCash);
}

void GameManager::CheckAd() {
  TutorialManager* tutorial = TutorialManager::Instance();
  if (!tutorial || !tutorial->isTutorialEnd) return;
  if (AdsRespnseHandle* ads = AdsRespnseHandle::Instance()) ads->CheckIsAdvertismentAvaliable();
}

void GameManager::ShowFashionParticles() {
  if (!FashionEquip) return;
  FashionEquip->Object().Show();
  FashionEquip->Play();
}

void GameManager::CoinsCollected() { SendEvent("T_W_CoinsCollected"); }

void GameManager::ControllerUnPause() { controllerPause = false; }

void GameManager::SetTimetOzERO() { Time::scale = 0.0f; }

void GameManager::ResetTime() { Time::scale = 1.0f; }

void GameManager::Exit() { App::Quit(); }

// Closes a popup: time runs again, and the stray's close-up on the trail lets the dog go.
void GameManager::Return() {
  // A stop of time that is still pending has to be dropped first, or it would freeze the game
  // again after the popup has closed.
  CancelCall(&GameManager::SetTimetOzERO);
  Time::scale = 1.0f;
  walkManager* walk = walkManager::Instance();
  if (!walk || !walk->dogToRes) return;
  rescueBehaviour* stray = walk->dogToRes->Object().Get<rescueBehaviour>();
  if (!stray) return;
  // The handle is emptied after stopping, because both Return methods take a filled one to mean
  // that a routine is still running.
  if (stray->CO) {
    stray->StopRoutine(stray->CO);
    stray->CO = {};
  }
  if (stray->MycAM) stray->MycAM->Hide();
  intrect = false;
}

// Unlike Return, this leaves a pending SetTimetOzERO in place, and it touches the stray's camera
// and intrect only if the stray has a running routine to stop.
void GameManager::Return_2() {
  Time::scale = 1.0f;
  walkManager* walk = walkManager::Instance();
  if (!walk || !walk->dogToRes) return;
  rescueBehaviour* stray = walk->dogToRes->Object().Get<rescueBehaviour>();
  if (!stray || !stray->CO) return;
  stray->StopRoutine(stray->CO);
  stray->CO = {};
  if (stray->MycAM) stray->MycAM->Hide();
  intrect = false;
}

// A press runs the button once and blinks it; listeners added at run time are used up by it.
void GameManager::onpointerDown(Ref<Button> btn) {
  if (!btn) return;
  btn->onClick.Invoke();
  if (auto* image = btn->Object().Get<UiImage>()) BLINK(*image);
  btn->onClick.RemoveAllListeners();
}

void GameManager::BLINK(Ref<UiImage> img) {
  rend = img;
  // At most one blink routine runs. A press during it only replaces rend, so the blinks that are
  // left move to the new image and the count does not start over.
  if (!BLINKcO) BLINKcO = StartRoutine(BlinkColors());
}

// Each blink waits twice, so two blinks at a blinkSpeed of 1 last 4 seconds and end on color1.
// rend is tested before each write because the image may have gone during a wait.
Routine GameManager::BlinkColors() {
  X = kBlinks;
  while (X > 0) {
    if (rend) rend->color = color2;
    co_await Seconds(blinkSpeed);
    if (rend) rend->color = color1;
    co_await Seconds(blinkSpeed);
    --X;
  }
  // Until the handle is emptied, BLINK starts no new routine.
  BLINKcO = {};
}

void GameManager::TOyfound() {}

}  // namespace kw
