// The ad policy every part of the game calls: when interstitials come, and the rewarded flow
// that pays a reward once an ad was both watched to the end and closed.
#pragma once

#include <functional>

#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"

namespace kw {

class AdMediationManager;

class AdsRespnseHandle : public Component {
 public:
  static AdsRespnseHandle* Instance() { return instance_.TryGet(); }
  static void Describe(Type<AdsRespnseHandle>& type);

  void ShowRewardedAd(std::function<void()> action);
  void ShowRewardedAd();
  void ShowLoadingPanelRV();
  void LoadReward();
  void LoadRewardAd();
  bool IsRewardedAvaliable() const;
  void ShowInterstitialAd();
  void ShowInterstialNow();
  void CheckIsAdvertismentAvaliable();
  void ShowInterstitialAdWithTimeInterval();
  void LoadInterstitialAd();
  void CheckForLoadingRV();
  void RetryLoadRV() {}

  // The mediation manager's ten notifications.
  void InterstitialAdLoadedEvent();
  void InterstitialAdFailToLoadEvent();
  void InterstitialAdOpenEvent() {}
  void IntersititialAdCloseEvent();
  void RewardedAdLoadedEvent();
  void RewardedAdFailToLoadEvent();
  void RewardedAdOpenEvent() {}
  void RewardedAdFailToShowEvent();
  void RewardedAdCloseEvent();
  void RewardedAdEarnRewardEvent();

  Ref<AdMediationManager> NorvaneAdManage;
  bool isTimeBaseAd = false;
  int timeForEventAd = 0;
  int timeForAd = 0;
  int nextAdShowTime = 0;
  float nextEventAdShowTime = 0;
  bool isInsterstitialAdLoaded = false;
  bool isRewardedAdLoaded = false;
  bool isRewardAdCompleted = false;
  bool isRewardAdClose = false;
  Ref<SceneObject> rvRetryPanel;
  Ref<SceneObject> interruptiveADPanel;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  AdMediationManager* Manager() const;
  void GiveRewardToUser();
  void SetPanelText(SceneObject* panel, int child, const std::string& text);
  Routine ShowInterstitialTimeAfter();
  Routine LoadRV();

  RoutineHandle _rVloadCouroutine;
  bool hasRvLoad_ = false;
  std::function<void()> _rewardedAction;
  static inline Ref<AdsRespnseHandle> instance_;
};

}  // namespace kw
