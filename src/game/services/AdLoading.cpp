// The no-ad panel and its spinner.
#include "game/services/AdLoading.h"

#include "engine/time/Time.h"
#include "game/services/AdsRespnseHandle.h"
#include "game/services/Rotation.h"

namespace kw {

namespace {
constexpr float kWaitForLoad = 5.0f;
bool RewardedReady() {
  AdsRespnseHandle* ads = AdsRespnseHandle::Instance();
  return ads && ads->IsRewardedAvaliable();
}
}  // namespace

// With true the state1 objects show and state2 is hidden; with false it is the other way round,
// for the time of the wait.
void AdLoading::Idle(bool show) {
  if (state2) state2->SetActive(!show);
  for (Ref<SceneObject>& o : state1)
    if (o) o->SetActive(show);
}

void AdLoading::AdnotLoaded() {
  if (loadingPanel) loadingPanel->Show();
  Idle(true);
}

// The panel goes back to idle before the ad starts, so its next opening does not show the waiting
// state.
void AdLoading::ShowAd() {
  if (loadingPanel) loadingPanel->Hide();
  Idle(true);
  if (AdsRespnseHandle* ads = AdsRespnseHandle::Instance()) ads->ShowRewardedAd();
}

void AdLoading::LoadAd() {
  if (RewardedReady()) {
    ShowAd();
    return;
  }
  Idle(false);
  if (AdsRespnseHandle* ads = AdsRespnseHandle::Instance()) ads->LoadReward();
  StartRoutine(showAdAgain());
}

// Looks just once, after the full wait: an ad that loads after two seconds is still shown at five.
// If none is ready by then, the idle state returns and the player can try again.
Routine AdLoading::showAdAgain() {
  co_await Seconds(kWaitForLoad);
  if (RewardedReady()) {
    ShowAd();
  } else {
    Idle(true);
  }
}

void AdLoading::Describe(Type<AdLoading>& type) {
  type.Field("loadingPanel", &AdLoading::loadingPanel)
      .Field("state1", &AdLoading::state1)
      .Field("state2", &AdLoading::state2);
  type.Method("AdnotLoaded", &AdLoading::AdnotLoaded).Method("LoadAd", &AdLoading::LoadAd);
}

// Scaling by the frame time makes the turn per second the same at any frame rate.
void Rotation::Update() { Object().transform.Rotate(diraction * (speed * Time::deltaTime)); }

void Rotation::Describe(Type<Rotation>& type) {
  type.Field("speed", &Rotation::speed).Field("diraction", &Rotation::diraction);
}

}  // namespace kw
