// The ad policy: countdowns for interstitials and the rewarded flow, one per scene load.
#include "game/services/AdsRespnseHandle.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/ui/Label.h"
#include "game/services/AdLoading.h"
#include "game/services/AdMediationManager.h"
#include "game/services/Rotation.h"
#include "game/tutorial/TutorialManager.h"

namespace kw {

namespace {
// Both countdowns move in steps of this length, so changing it also changes how long timeForAd and
// timeForEventAd last.
constexpr float kTick = 1.0f;
// A fresh rewarded load gets this long in LoadRV before the panel gives up and offers another try.
constexpr float kRetryWait = 5.0f;
constexpr const char* kSearchingText = "Finding an ad for you...";
}  // namespace

// The newest policy takes the handle over from any earlier one. The event gate starts closed for
// the whole of timeForEventAd, while the timed counter is set in Start.
void AdsRespnseHandle::Awake() {
  instance_ = this;
  nextEventAdShowTime = static_cast<float>(timeForEventAd);
}

void AdsRespnseHandle::OnDestroy() {
  // A new scene's policy may already hold the handle, and the old one must not clear it on its way
  // out.
  if (instance_ == this) instance_.Reset();
}

// A reloaded scene's policy meets a manager that already holds its ads: it takes the loaded
// flags from the manager, or no rewarded ad could ever be shown again.
void AdsRespnseHandle::Start() {
  if (AdMediationManager* manager = Manager()) {
    isRewardedAdLoaded = manager->isrewardeAvaliable();
    isInsterstitialAdLoaded = manager->IsInterstitialReady();
  }
  // Set before the routine starts, because its first pass already picks a branch by this counter.
  // With isTimeBaseAd false the routine ends at its first check and counts neither counter down.
  nextAdShowTime = timeForAd;
  StartRoutine(ShowInterstitialTimeAfter());
}

// The scene's own manager removes itself after a reload; the surviving one carries on.
AdMediationManager* AdsRespnseHandle::Manager() const {
  if (AdMediationManager* surviving = AdMediationManager::Instance()) return surviving;
  return NorvaneAdManage.TryGet();
}

void AdsRespnseHandle::SetPanelText(SceneObject* panel, int child, const std::string& text) {
  // A missing panel, or one with too few children, is skipped quietly, so a scene may leave the
  // panel out. The index must not be negative.
  if (!panel || panel->Children().size() <= static_cast<size_t>(child)) return;
  if (Label* label = panel->Children()[child]->Get<Label>()) label->text = text;
}

// One pass handles one value of nextAdShowTime and waits at least one tick in every branch, so the
// loop never spins within a frame. With timeForAd at 30, the values 30 to 4 pass with the panel
// hidden, 3, 2 and 1 are announced on it, and 0 shows the ad. The counter then goes on from 29.
Routine AdsRespnseHandle::ShowInterstitialTimeAfter() {
  while (isTimeBaseAd) {
    SceneObject* panel = interruptiveADPanel.TryGet();
    if (nextAdShowTime >= 4) {
      if (panel) panel->Hide();
      co_await Seconds(kTick);
      TutorialManager* tutorial = FindFirst<TutorialManager>();
      // Both counters stand still until a tutorial is found and has ended. This is checked only at
      // 4 and above, so a countdown already on the panel runs through.
      if (tutorial && tutorial->isTutorialEnd) {
        --nextAdShowTime;
        nextEventAdShowTime -= 1.0f;
      }
    } else if (nextAdShowTime >= 1) {
      SetPanelText(panel, 0, "Ad is coming in " + std::to_string(nextAdShowTime));
      if (panel) panel->Show();
      --nextAdShowTime;
      co_await Seconds(kTick);
    } else if (nextAdShowTime < 0) {
      // A counter below zero only moves further from it, so no timed ad comes until other code
      // raises the counter again.
      --nextAdShowTime;
      co_await Seconds(kTick);
    } else {
      // The last chance for a missing ad: it has the one tick below to arrive and set the flag
      // before ShowInterstitialAd tests it.
      if (!isInsterstitialAdLoaded) LoadInterstitialAd();
      SetPanelText(panel, 0, "Ad is coming in 0");
      co_await Seconds(kTick);
      // The panel is looked up again because it may have been destroyed during the wait, which
      // would leave the pointer from the top of the loop dangling.
      if (SceneObject* p = interruptiveADPanel.TryGet()) p->Hide();
      ShowInterstitialAd();
      // ShowInterstitialAd restarts the counters only when an ad was loaded. Restarting them here
      // as well makes a missed ad wait a full interval instead of being tried on every tick.
      nextAdShowTime = timeForAd;
      nextEventAdShowTime = static_cast<float>(timeForEventAd);
      // The wait below counts as the first step of the new interval, so 30 becomes 29 here.
      --nextAdShowTime;
      co_await Seconds(kTick);
    }
  }
}

void AdsRespnseHandle::ShowRewardedAd(std::function<void()> action) {
  // Kept until GiveRewardToUser pays it, since the ad ends long after this call returns. An empty
  // action leaves the stored one in place.
  if (action) _rewardedAction = std::move(action);
  ShowRewardedAd();
}

void AdsRespnseHandle::ShowRewardedAd() {
  AdMediationManager* manager = Manager();
  // The flag follows the load notifications and is not asked of the manager here. If either the
  // flag or the manager is missing, the player sees the loading panel instead of an ad.
  if (isRewardedAdLoaded && manager) {
    manager->ShowMediationRewardedAd();
  } else {
    ShowLoadingPanelRV();
  }
}

void AdsRespnseHandle::ShowLoadingPanelRV() {
  if (AdLoading* loading = AdLoading::Instance()) loading->AdnotLoaded();
}

void AdsRespnseHandle::LoadReward() {
  if (AdMediationManager* manager = Manager()) manager->LoadRewardedAd();
}

// Besides loading, this forgets an earned mark, so that a later close cannot pay for an ad from
// before the load. LoadReward alone leaves the mark untouched.
void AdsRespnseHandle::LoadRewardAd() {
  LoadReward();
  isRewardAdCompleted = false;
}

// Asks the manager directly, unlike ShowRewardedAd, which goes by this policy's own flag. Without
// a manager the answer is false.
bool AdsRespnseHandle::IsRewardedAvaliable() const {
  AdMediationManager* manager = Manager();
  return manager && manager->isrewardeAvaliable();
}

void AdsRespnseHandle::ShowInterstitialAd() {
  AdMediationManager* manager = Manager();
  // Without a loaded ad this call only requests one and shows nothing. Both counters keep their
  // values, so the callers decide whether a miss costs a full interval.
  if (!isInsterstitialAdLoaded) {
    LoadInterstitialAd();
    return;
  }
  if (manager) manager->ShowMediationInterstitial();
  nextAdShowTime = timeForAd;
  nextEventAdShowTime = static_cast<float>(timeForEventAd);
}

void AdsRespnseHandle::ShowInterstialNow() { ShowInterstitialAd(); }

// Shows an ad at a game event once the event gate has run down to zero. Both counters restart even
// if no ad was loaded, so the next event must wait the full timeForEventAd either way.
void AdsRespnseHandle::CheckIsAdvertismentAvaliable() {
  if (nextEventAdShowTime > 0) return;
  ShowInterstitialAd();
  nextAdShowTime = timeForAd;
  nextEventAdShowTime = static_cast<float>(timeForEventAd);
}

void AdsRespnseHandle::ShowInterstitialAdWithTimeInterval() {
  if (nextEventAdShowTime > 0) return;
  // The five extra steps last only when no ad is loaded: a counter at 12 becomes 17 and the event
  // gate stays open for the next call. When an ad is shown, ShowInterstitialAd overwrites the sum
  // with timeForAd.
  nextAdShowTime += 5;
  ShowInterstitialAd();
}

void AdsRespnseHandle::LoadInterstitialAd() {
  if (AdMediationManager* manager = Manager()) manager->LoadInterstitial();
}

// The retry panel opens afresh each time: spinning, with its first words and without the
// buttons a failed try leaves shown.
void AdsRespnseHandle::CheckForLoadingRV() {
  if (SceneObject* panel = rvRetryPanel.TryGet(); panel && !panel->Children().empty()) {
    // The panel's first child holds the parts in a fixed order: the text at 0, the spinner at 1
    // and the buttons at 2 and 3. LoadRV relies on the same order, so rearranging the scene breaks
    // both.
    SceneObject* body = panel->Children()[0];
    const auto& parts = body->Children();
    if (parts.size() > 1)
      if (Rotation* spinner = parts[1]->Get<Rotation>()) spinner->SetEnabled(true);
    SetPanelText(body, 0, kSearchingText);
    for (size_t i = 2; i < 4 && i < parts.size(); ++i) parts[i]->Hide();
    panel->Show();
  }
  // Repeated taps must not leave several waits running, each of which could show an ad. The flag
  // covers the first call, when there is no handle to stop yet.
  if (hasRvLoad_) StopRoutine(_rVloadCouroutine);
  _rVloadCouroutine = StartRoutine(LoadRV());
  hasRvLoad_ = true;
}

// Requests an ad, waits once, then decides: a loaded ad closes the panel and is shown, otherwise
// the panel turns into an offer to retry. An ad that loads after the wait is not shown by this
// routine.
Routine AdsRespnseHandle::LoadRV() {
  LoadRewardAd();
  co_await Seconds(kRetryWait);
  // Fetched after the wait, not before, so that the flag and the panel reflect what exists now.
  AdsRespnseHandle* current = Instance();
  SceneObject* panel = rvRetryPanel.TryGet();
  if (current && current->isRewardedAdLoaded) {
    if (panel) panel->Hide();
    if (AdMediationManager* manager = Manager()) manager->ShowMediationRewardedAd();
    co_return;
  }
  if (!panel || panel->Children().empty()) co_return;
  SceneObject* body = panel->Children()[0];
  const auto& parts = body->Children();
  if (parts.size() > 1)
    if (Rotation* spinner = parts[1]->Get<Rotation>()) spinner->SetEnabled(false);
  SetPanelText(body, 0, "Ad is not available retry again");
  for (size_t i = 2; i < 4 && i < parts.size(); ++i) parts[i]->Show();
}

void AdsRespnseHandle::InterstitialAdLoadedEvent() { isInsterstitialAdLoaded = true; }
void AdsRespnseHandle::InterstitialAdFailToLoadEvent() { isInsterstitialAdLoaded = false; }
void AdsRespnseHandle::IntersititialAdCloseEvent() { LoadInterstitialAd(); }
void AdsRespnseHandle::RewardedAdLoadedEvent() { isRewardedAdLoaded = true; }
void AdsRespnseHandle::RewardedAdFailToLoadEvent() { isRewardedAdLoaded = false; }
void AdsRespnseHandle::RewardedAdFailToShowEvent() { Log("Rewarded Ad fail to show"); }

// An ad may report its close before or after the earned reward. Starting from two clear flags,
// whichever event comes second finds the other's flag set and pays, so an ad closed early pays
// nothing.
void AdsRespnseHandle::RewardedAdCloseEvent() {
  isRewardAdClose = true;
  if (isRewardAdCompleted) GiveRewardToUser();
}

void AdsRespnseHandle::RewardedAdEarnRewardEvent() {
  isRewardAdCompleted = true;
  if (isRewardAdClose) GiveRewardToUser();
}

// Paid in a later frame on the main thread, never inside the provider's callback. A reward whose
// policy went with its scene is dropped.
void AdsRespnseHandle::GiveRewardToUser() {
  // Both flags are cleared before the reward is queued, so a repeated close or earn event finds
  // its partner missing and cannot pay twice.
  isRewardAdCompleted = false;
  isRewardAdClose = false;
  Ref<AdsRespnseHandle> self(this);
  MainThread::Enqueue([self] {
    if (self && self->_rewardedAction) self->_rewardedAction();
  });
  LoadRewardAd();
}

void AdsRespnseHandle::Describe(Type<AdsRespnseHandle>& type) {
  type.Field("NorvaneAdManage", &AdsRespnseHandle::NorvaneAdManage)
      .Field("isTimeBaseAd", &AdsRespnseHandle::isTimeBaseAd)
      .Field("timeForEventAd", &AdsRespnseHandle::timeForEventAd)
      .Field("timeForAd", &AdsRespnseHandle::timeForAd)
      .Field("nextAdShowTime", &AdsRespnseHandle::nextAdShowTime)
      .Field("nextEventAdShowTime", &AdsRespnseHandle::nextEventAdShowTime)
      .Field("isInsterstitialAdLoaded", &AdsRespnseHandle::isInsterstitialAdLoaded)
      .Field("isRewardedAdLoaded", &AdsRespnseHandle::isRewardedAdLoaded)
      .Field("isRewardAdCompleted", &AdsRespnseHandle::isRewardAdCompleted)
      .Field("isRewardAdClose", &AdsRespnseHandle::isRewardAdClose)
      .Field("rvRetryPanel", &AdsRespnseHandle::rvRetryPanel)
      .Field("interruptiveADPanel", &AdsRespnseHandle::interruptiveADPanel);
  // The cast picks the overload without arguments; the bare name would be ambiguous between the
  // two.
  type.Method("ShowRewardedAd",
              static_cast<void (AdsRespnseHandle::*)()>(&AdsRespnseHandle::ShowRewardedAd))
      .Method("LoadReward", &AdsRespnseHandle::LoadReward)
      .Method("LoadRewardAd", &AdsRespnseHandle::LoadRewardAd)
      .Method("ShowInterstitialAd", &AdsRespnseHandle::ShowInterstitialAd)
      .Method("ShowInterstialNow", &AdsRespnseHandle::ShowInterstialNow)
      .Method("CheckIsAdvertismentAvaliable", &AdsRespnseHandle::CheckIsAdvertismentAvaliable)
      .Method("ShowInterstitialAdWithTimeInterval",
              &AdsRespnseHandle::ShowInterstitialAdWithTimeInterval)
      .Method("LoadInterstitialAd", &AdsRespnseHandle::LoadInterstitialAd)
      .Method("CheckForLoadingRV", &AdsRespnseHandle::CheckForLoadingRV)
      .Method("RetryLoadRV", &AdsRespnseHandle::RetryLoadRV)
      .Method("InterstitialAdLoadedEvent", &AdsRespnseHandle::InterstitialAdLoadedEvent)
      .Method("InterstitialAdFailToLoadEvent", &AdsRespnseHandle::InterstitialAdFailToLoadEvent)
      .Method("InterstitialAdOpenEvent", &AdsRespnseHandle::InterstitialAdOpenEvent)
      .Method("IntersititialAdCloseEvent", &AdsRespnseHandle::IntersititialAdCloseEvent)
      .Method("RewardedAdLoadedEvent", &AdsRespnseHandle::RewardedAdLoadedEvent)
      .Method("RewardedAdFailToLoadEvent", &AdsRespnseHandle::RewardedAdFailToLoadEvent)
      .Method("RewardedAdOpenEvent", &AdsRespnseHandle::RewardedAdOpenEvent)
      .Method("RewardedAdFailToShowEvent", &AdsRespnseHandle::RewardedAdFailToShowEvent)
      .Method("RewardedAdCloseEvent", &AdsRespnseHandle::RewardedAdCloseEvent)
      .Method("RewardedAdEarnRewardEvent", &AdsRespnseHandle::RewardedAdEarnRewardEvent);
}

}  // namespace kw
