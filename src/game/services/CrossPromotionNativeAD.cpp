// The promotion banner: one switch per finished animation cycle, links opened by the platform.
#include "game/services/CrossPromotionNativeAD.h"

#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "engine/ui/Label.h"

namespace kw {

namespace {
constexpr float kAfterSwitch = 1.0f;
constexpr float kPoll = 0.9f;
constexpr float kCycleDone = 0.9f;
}  // namespace

void GamesInfo::Describe(Type<GamesInfo>& type) {
  type.Field("gameName", &GamesInfo::gameName)
      .Field("gameIOSLink", &GamesInfo::gameIOSLink)
      .Field("gameIOSBundleID", &GamesInfo::gameIOSBundleID)
      .Field("gameAndroidLink", &GamesInfo::gameAndroidLink)
      .Field("gameAndroidBundleID", &GamesInfo::gameAndroidBundleID);
}

// With no eligible game the banner hides; with one it keeps showing that one.
void CrossPromotionNativeAD::OnEnable() {
  currentGameBundleID = ownBundleID;
  gameIndex.clear();
  for (size_t i = 0; i < totalGames.size(); ++i) {
    const std::string& id = totalGames[i].gameAndroidBundleID;
    if (!id.empty() && id != currentGameBundleID) gameIndex.push_back(static_cast<int>(i));
  }
  if (gameIndex.empty()) {
    Object().Hide();
    return;
  }
  ShowName();
  StartRoutine(Rotate());
}

void CrossPromotionNativeAD::ShowName() {
  if (gameLabel && currentGameIndex >= 0 && currentGameIndex < static_cast<int>(totalGames.size()))
    gameLabel->text = totalGames[currentGameIndex].gameName;
}

Routine CrossPromotionNativeAD::Rotate() {
  float cycle = 0.0f;
  for (;;) {
    Animator* a = animator.TryGet();
    const float done = a ? a->GetCurrentStateInfo().normalizedTime : cycle / cycleSeconds;
    if (done >= kCycleDone) {
      if (nextGameIndex >= static_cast<int>(gameIndex.size())) nextGameIndex = 0;
      currentGameIndex = gameIndex[nextGameIndex];
      if (a) a->SetInteger("GameIndex", currentGameIndex);
      ShowName();
      cycle = 0.0f;
      nextGameIndex = (nextGameIndex + 1) % static_cast<int>(gameIndex.size());
      co_await Seconds(kAfterSwitch);
    } else {
      cycle += kPoll;
      co_await Seconds(kPoll);
    }
  }
}

void CrossPromotionNativeAD::OpenGameLink() {
  if (currentGameIndex < 0 || currentGameIndex >= static_cast<int>(totalGames.size())) return;
  const std::string& link = totalGames[currentGameIndex].gameAndroidLink;
  Log("Game Link--> " + link);
  Services::Urls().Open(link);
}

void CrossPromotionNativeAD::Describe(Type<CrossPromotionNativeAD>& type) {
  type.Field("animator", &CrossPromotionNativeAD::animator)
      .Field("currentGameIndex", &CrossPromotionNativeAD::currentGameIndex)
      .Field("nextGameIndex", &CrossPromotionNativeAD::nextGameIndex)
      .Field("totalGames", &CrossPromotionNativeAD::totalGames)
      .Field("currentGameBundleID", &CrossPromotionNativeAD::currentGameBundleID)
      .Field("gameIndex", &CrossPromotionNativeAD::gameIndex)
      .Field("ownBundleID", &CrossPromotionNativeAD::ownBundleID)
      .Field("gameLabel", &CrossPromotionNativeAD::gameLabel)
      .Field("cycleSeconds", &CrossPromotionNativeAD::cycleSeconds);
  type.Method("OpenGameLink", &CrossPromotionNativeAD::OpenGameLink);
}

}  // namespace kw
