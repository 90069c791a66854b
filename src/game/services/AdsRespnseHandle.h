// The ad policy every part of the game calls: rewarded ads and event interstitials.
#pragma once

#include <functional>

#include "engine/scene/Scene.h"

namespace kw {

class AdsRespnseHandle : public Component {
 public:
  static AdsRespnseHandle* Instance() { return instance_; }
  static void Describe(Type<AdsRespnseHandle>& type);

  // Runs `reward` once the ad has paid out and closed. No ad network here, so nothing is shown.
  void ShowRewardedAd(std::function<void()> reward);
  void CheckIsAdvertismentAvaliable();

 private:
  void Awake() override;
  void OnDestroy() override;

  static inline AdsRespnseHandle* instance_ = nullptr;
};

}  // namespace kw
