// Puts the house ads on screen and reports how they ended.
#include "game/services/HouseAdCard.h"

#include <cmath>

#include "engine/services/HouseAds.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"

namespace kw {

void HouseAdCard::Awake() {
  if (card) card->Hide();
  // The card serves only the house provider; with any other the cast gives null and the card just
  // stays hidden.
  if (auto* house = dynamic_cast<HouseAds*>(&Services::Ads())) {
    Ref<HouseAdCard> self(this);
    house->SetPresenter([self](HouseAdRequest request) {
      if (self) {
        self->Present(std::move(request));
      } else {
        // A request that finds the card gone is still answered, so the provider is not left
        // waiting for its close.
        request.closed(false);
      }
    });
  }
}

void HouseAdCard::Present(HouseAdRequest request) {
  // One ad at a time: a second request is refused as unwatched and the one on screen carries on.
  // It also keeps heldScale_ from being overwritten with the paused scale of zero.
  if (showing_) {
    request.closed(false);
    return;
  }
  request_ = std::move(request);
  showing_ = true;
  elapsed_ = 0.0f;
  heldScale_ = Time::scale;
  Time::scale = 0.0f;
  if (title)
    title->text =
        request_.format == AdFormat::Rewarded ? "Watch to earn a treat!" : "More games for you";
  if (card) card->Show();
  Refresh();
}

void HouseAdCard::Update() {
  if (!showing_) return;
  // Real time is needed here, as Present has set the time scale to zero.
  elapsed_ += Time::unscaledDeltaTime;
  Refresh();
}

void HouseAdCard::Refresh() {
  if (closeButton) closeButton->SetActive(elapsed_ >= closableAfter);
  if (!status) return;
  if (request_.format != AdFormat::Rewarded) {
    status->text = "Thanks for playing Kennelwick!";
  } else if (elapsed_ < rewardedLength) {
    // Rounded up, so the count never reads 0 while time remains: at 3.2 of 6 seconds, 2.8 are left
    // and the text says 3.
    status->text =
        "Reward in " + std::to_string(static_cast<int>(std::ceil(rewardedLength - elapsed_)));
  } else {
    status->text = "Reward earned!";
  }
}

void HouseAdCard::Close() {
  if (!showing_ || elapsed_ < closableAfter) return;
  showing_ = false;
  if (card) card->Hide();
  Time::scale = heldScale_;
  // With the default times, a rewarded ad closed at 4 seconds reports false and at 6 true. Other
  // formats always count as watched.
  const bool watched = request_.format != AdFormat::Rewarded || elapsed_ >= rewardedLength;
  // The callback is moved out and the state reset before it is called, so it can present the next
  // ad at once without that request being wiped.
  auto closed = std::move(request_.closed);
  request_ = {};
  if (closed) closed(watched);
}

void HouseAdCard::SetAdsFailing(bool failing) {
  if (auto* house = dynamic_cast<HouseAds*>(&Services::Ads())) house->failLoads = failing;
}

void HouseAdCard::OnDestroy() {
  if (auto* house = dynamic_cast<HouseAds*>(&Services::Ads())) house->SetPresenter(nullptr);
  // An ad still up when the card goes must give the game its time scale back, or the game would
  // stay frozen. Its request is answered as unwatched.
  if (!showing_) return;
  showing_ = false;
  Time::scale = heldScale_;
  if (request_.closed) request_.closed(false);
}

void HouseAdCard::Describe(Type<HouseAdCard>& type) {
  type.Field("card", &HouseAdCard::card)
      .Field("closeButton", &HouseAdCard::closeButton)
      .Field("title", &HouseAdCard::title)
      .Field("status", &HouseAdCard::status)
      .Field("closableAfter", &HouseAdCard::closableAfter)
      .Field("rewardedLength", &HouseAdCard::rewardedLength)
      .Field("showing", &HouseAdCard::showing_);
  type.Method("Close", &HouseAdCard::Close).Method("SetAdsFailing", &HouseAdCard::SetAdsFailing);
}

}  // namespace kw
