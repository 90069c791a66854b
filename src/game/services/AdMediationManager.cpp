// Drives the ad provider and raises the ad policy's notifications, for the whole run.
#include "game/services/AdMediationManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "game/services/AdsRespnseHandle.h"

namespace kw {

void PlatformBasedIDs::Describe(Type<PlatformBasedIDs>& type) {
  type.Field("idsTitle", &PlatformBasedIDs::idsTitle)
      .Field("adNetworkAppId", &PlatformBasedIDs::adNetworkAppId)
      .Field("InterstitialAdUnitId", &PlatformBasedIDs::InterstitialAdUnitId)
      .Field("RewardedAdUnitId", &PlatformBasedIDs::RewardedAdUnitId)
      .Field("OpenAppAdUnitId", &PlatformBasedIDs::OpenAppAdUnitId)
      .Field("RewardedInterstitialAdUnitId", &PlatformBasedIDs::RewardedInterstitialAdUnitId)
      .Field("BannerAdUnitId", &PlatformBasedIDs::BannerAdUnitId)
      .Field("MRecAdUnitId", &PlatformBasedIDs::MRecAdUnitId);
}

void AdUnitIds::Describe(Type<AdUnitIds>& type) {
  type.Field("SdkKey", &AdUnitIds::SdkKey).Field("platformBasedIDs", &AdUnitIds::platformBasedIDs);
}

// The first manager serves the run; a reloaded scene's copy removes itself.
void AdMediationManager::Awake() {
  // Both the flag and a different live instance are needed to treat this object as a copy; the
  // first manager finds neither and goes on to claim the run.
  if (isAlreadyLoad && instance_ && instance_ != this) {
    PopulatingAdIDs();
    Destroy(Object());
    return;
  }
  isAlreadyLoad = true;
  instance_ = this;
  // Keeps the object through scene loads, so the callbacks and retry counts carry on.
  Object().DontDestroyOnLoad();
  PopulatingAdIDs();
}

void AdMediationManager::OnDestroy() {
  // A destroyed copy must not clear the slot of the manager still serving the run, so only the
  // owner resets it. After that a new manager can take over.
  if (instance_ == this) {
    instance_.Reset();
    isAlreadyLoad = false;
  }
}

// Copies the configured ids into the fields that the load and show calls read. Only the first
// platform entry is used; with an empty list the unit ids keep their values, though SdkKey is
// still copied.
void AdMediationManager::PopulatingAdIDs() {
  SdkKey = adUnitIds.SdkKey;
  if (adUnitIds.platformBasedIDs.empty()) return;
  const PlatformBasedIDs& ids = adUnitIds.platformBasedIDs[0];
  InterstitialAdUnitId = ids.InterstitialAdUnitId;
  RewardedAdUnitId = ids.RewardedAdUnitId;
  OpenAppAdUnitId = ids.OpenAppAdUnitId;
  RewardedInterstitialAdUnitId = ids.RewardedInterstitialAdUnitId;
  BannerAdUnitId = ids.BannerAdUnitId;
  MRecAdUnitId = ids.MRecAdUnitId;
}

void AdMediationManager::Start() {
  // A copy already marked for destruction in Awake must not initialize the ads a second time.
  if (instance_ != this) return;
  // Initialization may finish after this object is gone. The callback therefore holds a Ref and
  // tests it, rather than using a bare this; the ad callbacks below follow the same pattern.
  Ref<AdMediationManager> self(this);
  Services::Ads().Initialize([self] {
    if (self) self->SdkInitialized();
  });
}

// Nothing is loaded until the provider reports that it is ready. For both formats the callbacks
// are registered before the first load, so its result is not missed. App open ads are not started
// here; they wait for InitializeAppOpenAds.
void AdMediationManager::SdkInitialized() {
  Log("Ads initialized");
  InitializeInterstitialAds();
  RegisterRewardedCallbacks();
  LoadRewardedAd();
}

// The delay in seconds doubles with each failure in a row and stops growing at the sixth: 1
// failure gives 2, 3 give 8, and 6 or more give 64.
float AdMediationManager::RetryDelay(int failures) {
  return std::pow(2.0f, static_cast<float>(std::min(6, failures)));
}

void AdMediationManager::InitializeInterstitialAds() {
  Ref<AdMediationManager> self(this);
  AdCallbacks c;
  c.loaded = [self](const std::string&) {
    if (!self) return;
    self->Raise(self->OnInterstitialAdLoadedCustomEvent,
                &AdsRespnseHandle::InterstitialAdLoadedEvent);
    // A success ends the run of failures, so the next one waits 2 seconds again.
    self->interstitialRetryAttempt = 0;
  };
  c.loadFailed = [self](const std::string&, const std::string& code) {
    if (!self) return;
    self->Raise(self->OnInterstitialAdFailedToLoadCustomEvent,
                &AdsRespnseHandle::InterstitialAdFailToLoadEvent);
    // Counted up before use, so the first failure passes 1 and not 0. Each format has its own
    // counter, and trouble with one does not lengthen the waits of the other.
    const float delay = RetryDelay(++self->interstitialRetryAttempt);
    Log("Interstitial failed to load with error code: " + code + "\nRetrying in " +
        std::to_string(static_cast<int>(delay)) + "s...");
    // The method is given by name, the same string under which Describe registers it; renaming it
    // means changing both.
    self->CallLater("LoadInterstitial", delay);
  };
  c.displayFailed = [self](const std::string&, const std::string& code) {
    if (!self) return;
    Log("Interstitial failed to display with error code: " + code);
    // An ad that could not be displayed is replaced at once, without the growing delay; that delay
    // applies only if the new load fails too.
    self->LoadInterstitial();
  };
  // Closing an ad is the moment to fetch the next, so that one can be ready before it is asked
  // for.
  c.hidden = [self](const std::string&) {
    if (!self) return;
    self->Raise(self->OnInterstitialAdCloseCustomEvent,
                &AdsRespnseHandle::IntersititialAdCloseEvent);
    self->LoadInterstitial();
  };
  c.revenuePaid = [self](const std::string&, const AdInfo& info) {
    if (!self) return;
    Log("Interstitial revenue paid");
    self->ReportRevenue(info);
  };
  // The callbacks are moved into the service, so c must not be used after this line.
  Services::Ads().SetCallbacks(AdFormat::Interstitial, std::move(c));
  LoadInterstitial();
}

// Only registers the callbacks; unlike the interstitial setup it starts no load, which
// SdkInitialized does right after.
void AdMediationManager::RegisterRewardedCallbacks() {
  Ref<AdMediationManager> self(this);
  AdCallbacks c;
  c.loaded = [self](const std::string&) {
    if (!self) return;
    Log("Rewarded ad loaded");
    self->rewardedRetryAttempt = 0;
    self->Raise(self->OnRewardedAdLoadedCustomEvent, &AdsRespnseHandle::RewardedAdLoadedEvent);
  };
  c.loadFailed = [self](const std::string&, const std::string& code) {
    if (!self) return;
    const float delay = RetryDelay(++self->rewardedRetryAttempt);
    Log("Rewarded ad failed to load with error code: " + code + "\nRetrying in " +
        std::to_string(static_cast<int>(delay)) + "s...");
    self->CallLater("LoadRewardedAd", delay);
    // The policy hears of the failure after the retry is already scheduled, so it need not start
    // one itself.
    self->Raise(self->OnRewardedAdFailedToLoadCustomEvent,
                &AdsRespnseHandle::RewardedAdFailToLoadEvent);
  };
  c.displayFailed = [self](const std::string&, const std::string& code) {
    if (!self) return;
    self->Raise(self->OnRewardedAdFailedToShowCustomEvent,
                &AdsRespnseHandle::RewardedAdFailToShowEvent);
    Log("Rewarded ad failed to display with error code: " + code);
    // As with interstitials, a failed display leads straight to a new load.
    self->LoadRewardedAd();
  };
  c.displayed = [self](const std::string&) {
    if (!self) return;
    self->Raise(self->OnRewardedAdOpenCustomEvent, &AdsRespnseHandle::RewardedAdOpenEvent);
    Log("Rewarded ad displayed");
  };
  c.clicked = [](const std::string&) { Log("Rewarded ad clicked"); };
  // Closing says nothing about a reward. That arrives through rewardReceived below, so an ad
  // closed early raises the closed notification alone.
  c.hidden = [self](const std::string&) {
    if (!self) return;
    self->Raise(self->OnRewardedAdClosedCustomEvent, &AdsRespnseHandle::RewardedAdCloseEvent);
    Log("Rewarded ad hidden");
    self->LoadRewardedAd();
  };
  // The one place where the earned-reward notification is raised; giving the reward belongs to the
  // policy and the bound listeners.
  c.rewardReceived = [self](const std::string&) {
    if (!self) return;
    self->Raise(self->OnUserEarnedRewardCustomEvent, &AdsRespnseHandle::RewardedAdEarnRewardEvent);
    Log("Rewarded ad received reward");
  };
  c.revenuePaid = [self](const std::string&, const AdInfo& info) {
    if (!self) return;
    Log("Rewarded ad revenue paid");
    self->ReportRevenue(info);
  };
  Services::Ads().SetCallbacks(AdFormat::Rewarded, std::move(c));
}

// Each notification reaches the policy of the scene loaded now (a reload replaces it while this
// manager carries on), then whatever else the scene bound to it.
void AdMediationManager::Raise(Event& notification, void (AdsRespnseHandle::*handler)()) {
  // With no policy in the scene its handler is skipped, but the bound listeners are still called.
  if (AdsRespnseHandle* policy = AdsRespnseHandle::Instance()) (policy->*handler)();
  notification.Invoke();
}

// Straight to the analytics service: revenue is never held back while analytics start.
void AdMediationManager::ReportRevenue(const AdInfo& info) {
  // Shared by all three formats, which the ad_format value tells apart. Revenue is sent as text
  // with its currency named beside it.
  Services::Analytics().LogEvent("ad_impression", {{"ad_platform", Services::Ads().Name()},
                                                   {"ad_source", info.networkName},
                                                   {"ad_unit_name", info.adUnitId},
                                                   {"ad_format", info.format},
                                                   {"value", std::to_string(info.revenue)},
                                                   {"currency", "USD"}});
}

void AdMediationManager::LoadInterstitial() {
  Log("Loading interstitial");
  Services::Ads().Load(AdFormat::Interstitial, InterstitialAdUnitId);
}

// Shows an ad only if one is loaded already. Otherwise this call shows nothing and just starts a
// load, so a caller that needs an ad now should ask IsInterstitialReady first.
void AdMediationManager::ShowMediationInterstitial() {
  if (Services::Ads().IsReady(InterstitialAdUnitId)) {
    Log("Showing interstitial");
    Services::Ads().Show(InterstitialAdUnitId);
    Log(InterstitialAdUnitId);
  } else {
    Log("Interstitial not ready");
    LoadInterstitial();
  }
}

bool AdMediationManager::IsInterstitialReady() const {
  return Services::Ads().IsReady(InterstitialAdUnitId);
}

void AdMediationManager::LoadRewardedAd() {
  Log("Loading rewarded ad");
  Services::Ads().Load(AdFormat::Rewarded, RewardedAdUnitId);
}

bool AdMediationManager::isrewardeAvaliable() const {
  return Services::Ads().IsReady(RewardedAdUnitId);
}

// When no ad is ready the request is not remembered: the load started here does not show its ad on
// arrival, and the caller has to ask again.
void AdMediationManager::ShowMediationRewardedAd() {
  if (isrewardeAvaliable()) {
    Log("Showing rewarded ad");
    Services::Ads().Show(RewardedAdUnitId);
  } else {
    Log("Rewarded ad not ready");
    LoadRewardedAd();
  }
}

// Has to be called before app open ads are used, since it registers their callbacks and starts the
// first load. No loadFailed callback is set, so a failed load is not retried on a timer; the next
// ShowMediationAppOpenAd that finds nothing ready loads again.
void AdMediationManager::InitializeAppOpenAds() {
  Ref<AdMediationManager> self(this);
  AdCallbacks c;
  c.hidden = [self](const std::string&) {
    if (self) self->OnAppOpenDismissedEvent();
  };
  c.revenuePaid = [self](const std::string&, const AdInfo& info) {
    if (!self) return;
    Log("App Open revenue paid");
    self->ReportRevenue(info);
  };
  Services::Ads().SetCallbacks(AdFormat::AppOpen, std::move(c));
  LoadAppOpenAd();
}

void AdMediationManager::LoadAppOpenAd() {
  Log("Loading app open ad");
  Services::Ads().Load(AdFormat::AppOpen, OpenAppAdUnitId);
}

void AdMediationManager::ShowMediationAppOpenAd() {
  if (Services::Ads().IsReady(OpenAppAdUnitId)) {
    Services::Ads().Show(OpenAppAdUnitId);
  } else {
    LoadAppOpenAd();
  }
}

// Fetches the next app open ad as soon as one is dismissed; the hidden callback leads here.
void AdMediationManager::OnAppOpenDismissedEvent() {
  Services::Ads().Load(AdFormat::AppOpen, OpenAppAdUnitId);
}

void AdMediationManager::OnDisable() {
  // The callbacks belong to the manager serving the run. A copy being removed leaves here, or it
  // would cut that manager off from its ads.
  if (instance_ != this) return;
  Services::Ads().SetCallbacks(AdFormat::Interstitial, {});
  Services::Ads().SetCallbacks(AdFormat::Rewarded, {});
  Log("Ad callbacks removed");
}

// The notifications are registered as fields so that a scene can bind listeners to them by name;
// Raise calls those after the policy.
void AdMediationManager::Describe(Type<AdMediationManager>& type) {
  type.Field("adUnitIds", &AdMediationManager::adUnitIds)
      .Field("interstitialRetryAttempt", &AdMediationManager::interstitialRetryAttempt)
      .Field("rewardedRetryAttempt", &AdMediationManager::rewardedRetryAttempt)
      .Field("OnInterstitialAdLoadedCustomEvent",
             &AdMediationManager::OnInterstitialAdLoadedCustomEvent)
      .Field("OnInterstitialAdFailedToLoadCustomEvent",
             &AdMediationManager::OnInterstitialAdFailedToLoadCustomEvent)
      .Field("OnInterstitialAdOpenCustomEvent",
             &AdMediationManager::OnInterstitialAdOpenCustomEvent)
      .Field("OnInterstitialAdCloseCustomEvent",
             &AdMediationManager::OnInterstitialAdCloseCustomEvent)
      .Field("OnRewardedAdLoadedCustomEvent", &AdMediationManager::OnRewardedAdLoadedCustomEvent)
      .Field("OnRewardedAdFailedToLoadCustomEvent",
             &AdMediationManager::OnRewardedAdFailedToLoadCustomEvent)
      .Field("OnRewardedAdOpenCustomEvent", &AdMediationManager::OnRewardedAdOpenCustomEvent)
      .Field("OnRewardedAdFailedToShowCustomEvent",
             &AdMediationManager::OnRewardedAdFailedToShowCustomEvent)
      .Field("OnRewardedAdClosedCustomEvent", &AdMediationManager::OnRewardedAdClosedCustomEvent)
      .Field("OnUserEarnedRewardCustomEvent", &AdMediationManager::OnUserEarnedRewardCustomEvent);
  // These names let scenes and delayed calls reach the methods; LoadInterstitial and
  // LoadRewardedAd are the ones the retries use.
  type.Method("LoadInterstitial", &AdMediationManager::LoadInterstitial)
      .Method("ShowMediationInterstitial", &AdMediationManager::ShowMediationInterstitial)
      .Method("LoadRewardedAd", &AdMediationManager::LoadRewardedAd)
      .Method("ShowMediationRewardedAd", &AdMediationManager::ShowMediationRewardedAd)
      .Method("InitializeAppOpenAds", &AdMediationManager::InitializeAppOpenAds)
      .Method("LoadAppOpenAd", &AdMediationManager::LoadAppOpenAd)
      .Method("ShowMediationAppOpenAd", &AdMediationManager::ShowMediationAppOpenAd)
      .Method("OnAppOpenDismissedEvent", &AdMediationManager::OnAppOpenDismissedEvent);
}

}  // namespace kw
