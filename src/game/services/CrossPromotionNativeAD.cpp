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

// Switches once the animator's state for the game on show is nearly done; the next state shows
// the next game. Without an animator the banner keeps its first game.
Routine CrossPromotionNativeAD::Rotate() {
  for (;;) {
    Animator* a = animator.TryGet();
    if (a && a->GetCurrentStateInfo(0).normalizedTime >= kCycleDone) {
      if (nextGameIndex < 0 || nextGameIndex >= static_cast<int>(gameIndex.size()))
        nextGameIndex = 0;
      currentGameIndex = gameIndex[nextGameIndex];
      a->SetInteger("GameIndex", currentGameIndex);
      nextGameIndex = (nextGameIndex + 1) % static_cast<int>(gameIndex.size());
      co_await Seconds(kAfterSwitch);
    } else {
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
      .Field("gameLabel", &CrossPromotionNativeAD::gameLabel);
  type.Method("OpenGameLink", &CrossPromotionNativeAD::OpenGameLink)
      .Method("ShowName", &CrossPromotionNativeAD::ShowName);
}

}  // namespace kw
