// The thin layer over the ad provider: loads one interstitial and one rewarded ad, loads again
// after every show, retries failed loads with a growing delay, reports revenue, and turns the
// provider's callbacks into ten notifications for the ad policy.
#pragma once

#include <string>

#include "engine/scene/Event.h"
#include "engine/scene/Scene.h"
#include "engine/services/Ads.h"
#include "game/services/AdUnitIds.h"

namespace kw {

class AdsRespnseHandle;

class AdMediationManager : public Component {
 public:
  static AdMediationManager* Instance() { return instance_.TryGet(); }
  static void Describe(Type<AdMediationManager>& type);

  void PopulatingAdIDs();
  void InitializeInterstitialAds();
  void LoadInterstitial();
  void ShowMediationInterstitial();
  void LoadRewardedAd();
  bool isrewardeAvaliable() const;
  bool IsInterstitialReady() const;
  void ShowMediationRewardedAd();
  void InitializeAppOpenAds();
  void LoadAppOpenAd();
  void ShowMediationAppOpenAd();
  void OnAppOpenDismissedEvent();

  // The delay before the next load after `failures` failures in a row: 2, 4, ... 64 s.
  static float RetryDelay(int failures);

  static inline bool isAlreadyLoad = false;
  AdUnitIds adUnitIds;
  std::string SdkKey = "ENTER_SDK_KEY_HERE";
  std::string InterstitialAdUnitId = "ENTER_ANDROID_INTERSTITIAL_AD_UNIT_ID_HERE";
  std::string RewardedAdUnitId = "ENTER_ANDROID_REWARD_AD_UNIT_ID_HERE";
  std::string OpenAppAdUnitId = "ENTER_ANDROID_OPEN_APP_AD_UNIT_ID_HERE";
  std::string RewardedInterstitialAdUnitId = "ENTER_ANDROID_REWARDED_INTERSTITIAL_AD_UNIT_ID_HERE";
  std::string BannerAdUnitId = "ENTER_ANDROID_BANNER_AD_UNIT_ID_HERE";
  std::string MRecAdUnitId = "ENTER_ANDROID_MREC_AD_UNIT_ID_HERE";
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;

  Event OnInterstitialAdLoadedCustomEvent;
  Event OnInterstitialAdFailedToLoadCustomEvent;
  Event OnInterstitialAdOpenCustomEvent;
  Event OnInterstitialAdCloseCustomEvent;
  Event OnRewardedAdLoadedCustomEvent;
  Event OnRewardedAdFailedToLoadCustomEvent;
  Event OnRewardedAdOpenCustomEvent;
  Event OnRewardedAdFailedToShowCustomEvent;
  Event OnRewardedAdClosedCustomEvent;
  Event OnUserEarnedRewardCustomEvent;

 private:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  void SdkInitialized();
  void RegisterRewardedCallbacks();
  void ReportRevenue(const AdInfo& info);
  void Raise(Event& notification, void (AdsRespnseHandle::*handler)());

  static inline Ref<AdMediationManager> instance_;
};

}  // namespace kw
