// The ad manager and policy over the house ads: rewards, retries, pacing and a scene reload.
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "engine/services/HouseAds.h"
#include "engine/services/Services.h"
#include "engine/ui/Label.h"
#include "game/services/AdLoading.h"
#include "game/services/AdMediationManager.h"
#include "game/services/AdsRespnseHandle.h"

namespace kw {
namespace {

class RecordingAnalytics : public AnalyticsService {
 public:
  void CheckDependencies(std::function<void(bool, std::string)> done) override {
    done(true, "Available");
  }
  void LogEvent(const std::string& name, const EventParameters& parameters) override {
    events.push_back(name);
    last = parameters;
  }
  std::vector<std::string> events;
  EventParameters last;
};

class AdsTest : public test::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    auto provider = std::make_unique<HouseAds>();
    house = provider.get();
    house->SetPresenter([this](HouseAdRequest request) { shown.push_back(std::move(request)); });
    Services::SetAds(std::move(provider));
    auto analytics = std::make_unique<RecordingAnalytics>();
    recorder = analytics.get();
    Services::SetAnalytics(std::move(analytics));
  }

  AdMediationManager& MakeManager() { return S().Create("AdManager").Add<AdMediationManager>(); }
  AdsRespnseHandle& MakePolicy() {
    SceneObject& object = S().Create("Ads");
    AdsRespnseHandle& policy = object.Add<AdsRespnseHandle>();
    SceneObject& panel = S().Create("Countdown", &object);
    S().Create("Text", &panel).Add<Label>();
    panel.Hide();
    policy.interruptiveADPanel = panel;
    return policy;
  }
  // Closes the card on screen, watched to the end or not.
  void Close(bool watched) {
    ASSERT_FALSE(shown.empty());
    HouseAdRequest request = std::move(shown.front());
    shown.erase(shown.begin());
    request.closed(watched);
  }

  HouseAds* house = nullptr;
  RecordingAnalytics* recorder = nullptr;
  std::vector<HouseAdRequest> shown;
};

TEST_F(AdsTest, ARewardIsPaidOnlyForAnAdWatchedToTheEnd) {
  MakeManager();
  AdsRespnseHandle& policy = MakePolicy();
  Frames(3);
  ASSERT_TRUE(policy.isRewardedAdLoaded);
  int meals = 0;
  policy.ShowRewardedAd([&] { ++meals; });
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].format, AdFormat::Rewarded);
  Close(true);
  EXPECT_EQ(meals, 0);  // paid in a later frame, not inside the provider's callback
  Frames(2);
  EXPECT_EQ(meals, 1);
  EXPECT_EQ(recorder->events.back(), "ad_impression");
  EXPECT_EQ(recorder->last[0], (std::pair<std::string, std::string>{"ad_platform", "House"}));
  EXPECT_EQ(recorder->last[5], (std::pair<std::string, std::string>{"currency", "USD"}));

  // A second ad closed early pays nothing; the next ad without an action pays the stored one.
  policy.ShowRewardedAd([&] { ++meals; });
  Close(false);
  Frames(2);
  EXPECT_EQ(meals, 1);
  EXPECT_TRUE(policy.isRewardAdClose);
  policy.ShowRewardedAd();
  Close(true);  // earned arrives while the early close is still unpaid: pays at once
  Frames(2);
  EXPECT_EQ(meals, 2);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(AdsTest, FailedLoadsAreRetriedWithAGrowingDelay) {
  const std::vector<float> delays = {2, 4, 8, 16, 32, 64, 64};
  for (size_t i = 0; i < delays.size(); ++i)
    EXPECT_EQ(AdMediationManager::RetryDelay(static_cast<int>(i) + 1), delays[i]);

  house->failLoads = true;
  AdMediationManager& manager = MakeManager();
  AdsRespnseHandle& policy = MakePolicy();
  Frames(3);
  EXPECT_EQ(manager.rewardedRetryAttempt, 1);
  Run(2.1f);
  EXPECT_EQ(manager.rewardedRetryAttempt, 2);
  house->failLoads = false;
  Run(4.1f);
  EXPECT_EQ(manager.rewardedRetryAttempt, 0);
  EXPECT_TRUE(policy.isRewardedAdLoaded);
}

TEST_F(AdsTest, NoAdOpensTheLoadingPanelAndItsRetryShowsTheAdOnceLoaded) {
  house->failLoads = true;
  MakeManager();
  AdsRespnseHandle& policy = MakePolicy();
  SceneObject& panelObject = S().Create("AdLoading");
  AdLoading& loading = panelObject.Add<AdLoading>();
  SceneObject& panel = S().Create("Panel", &panelObject);
  SceneObject& retry = S().Create("Retry", &panel);
  SceneObject& waiting = S().Create("Waiting", &panel);
  panel.Hide();
  loading.loadingPanel = panel;
  loading.state1 = {retry};
  loading.state2 = waiting;
  Frames(3);
  policy.ShowRewardedAd([] {});
  EXPECT_TRUE(panel.ActiveSelf());
  EXPECT_TRUE(shown.empty());
  house->failLoads = false;
  Run(2.5f);  // the manager's own retry loads it meanwhile
  loading.LoadAd();
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_EQ(shown.size(), 1u);
}

// A reloaded scene's policy meets a manager that holds its ads already.
TEST_F(AdsTest, ANewPolicyTakesTheLoadedFlagsFromTheSurvivingManager) {
  MakeManager();
  AdsRespnseHandle& old = MakePolicy();
  Frames(3);
  int paid = 0;
  old.ShowRewardedAd([&] { ++paid; });
  Close(true);
  Destroy(old.Object());  // the old scene goes before its reward is paid
  AdsRespnseHandle& fresh = MakePolicy();
  Frames(3);
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(ErrorCount(), 0);
  EXPECT_TRUE(fresh.isRewardedAdLoaded);
  EXPECT_TRUE(fresh.isInsterstitialAdLoaded);
  fresh.ShowRewardedAd([&] { paid += 10; });
  Close(true);
  Frames(2);
  EXPECT_EQ(paid, 10);
}

TEST_F(AdsTest, TheCountdownAnnouncesTheInterstitial) {
  MakeManager();
  AdsRespnseHandle& policy = MakePolicy();
  policy.isTimeBaseAd = true;
  policy.timeForAd = 3;
  policy.timeForEventAd = 60;
  Label& text = *policy.interruptiveADPanel->Children()[0]->Get<Label>();
  Frames(1);
  EXPECT_EQ(text.text, "Ad is coming in 3");
  EXPECT_TRUE(policy.interruptiveADPanel->ActiveSelf());
  Run(1.0f);
  EXPECT_EQ(text.text, "Ad is coming in 2");
  Run(3.1f);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].format, AdFormat::Interstitial);
  EXPECT_FALSE(policy.interruptiveADPanel->ActiveSelf());
  // An event interstitial right after waits for its own countdown.
  policy.CheckIsAdvertismentAvaliable();
  EXPECT_EQ(shown.size(), 1u);
}

}  // namespace
}  // namespace kw
