// The ad policy every part of the game calls: rewarded ads and event interstitials.
#include "game/services/AdsRespnseHandle.h"

namespace kw {

void AdsRespnseHandle::Awake() { instance_ = this; }

void AdsRespnseHandle::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void AdsRespnseHandle::ShowRewardedAd(std::function<void()>) {}

void AdsRespnseHandle::CheckIsAdvertismentAvaliable() {}

void AdsRespnseHandle::Describe(Type<AdsRespnseHandle>& type) {
  type.Method("CheckIsAdvertismentAvaliable", &AdsRespnseHandle::CheckIsAdvertismentAvaliable);
}

}  // namespace kw
