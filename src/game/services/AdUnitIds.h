// The ad unit ids and the network key: placeholders here, the publisher's own in the scene.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Type.h"

namespace kw {

struct PlatformBasedIDs {
  std::string idsTitle;
  std::string adNetworkAppId = "ENTER_AD_NETWORK_APP_ID_HERE";
  std::string InterstitialAdUnitId = "ENTER_INTERSTITIAL_AD_UNIT_ID_HERE";
  std::string RewardedAdUnitId = "ENTER_REWARDED_AD_UNIT_ID_HERE";
  std::string OpenAppAdUnitId = "ENTER_OPEN_APP_AD_UNIT_ID_HERE";
  std::string RewardedInterstitialAdUnitId = "ENTER_REWARDED_INTERSTITIAL_AD_UNIT_ID_HERE";
  std::string BannerAdUnitId = "ENTER_BANNER_AD_UNIT_ID_HERE";
  std::string MRecAdUnitId = "ENTER_MREC_AD_UNIT_ID_HERE";
  static void Describe(Type<PlatformBasedIDs>& type);
};

struct AdUnitIds {
  std::string SdkKey = "ENTER_SDK_KEY_HERE";
  std::vector<PlatformBasedIDs> platformBasedIDs;
  static void Describe(Type<AdUnitIds>& type);
};

}  // namespace kw
