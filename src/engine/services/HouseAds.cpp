// House ads: every callback a network raises, in the same order, with a revenue of 0.
#include "engine/services/HouseAds.h"

#include "engine/core/MainThread.h"

namespace kw {

namespace {
// A unit moves from loading_ to ready_ when its queued load succeeds, and leaves ready_ when Show
// hands it to the presenter. The presenter gets a request whose closed callback raises the reward,
// revenue and hidden callbacks once the card ends. Callbacks are kept by format and load state by
// unit, so units of one format share a set of callbacks.
const char* FormatText(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return "INTER";
    case AdFormat::Rewarded:
      return "REWARDED";
    case AdFormat::AppOpen:
      return "APPOPEN";
  }
  return "";
}
}  // namespace

void HouseAds::Initialize(std::function<void()> done) { MainThread::Enqueue(std::move(done)); }

void HouseAds::SetCallbacks(AdFormat format, AdCallbacks callbacks) {
  callbacks_[format] = std::move(callbacks);
}

// The answer comes in a later frame, as a network's would.
void HouseAds::Load(AdFormat format, const std::string& unit) {
  if (loading_.count(unit) || ready_.count(unit)) return;
  loading_[unit] = format;
  MainThread::Enqueue([this, format, unit] {
    // Cleared before the callbacks run, so a loadFailed handler can call Load for this unit at
    // once.
    loading_.erase(unit);
    AdCallbacks& c = Of(format);
    if (failLoads) {
      if (c.loadFailed) c.loadFailed(unit, "NoFill");
      return;
    }
    ready_[unit] = format;
    if (c.loaded) c.loaded(unit);
  });
}

bool HouseAds::IsReady(const std::string& unit) const { return ready_.count(unit) > 0; }

void HouseAds::Show(const std::string& unit) {
  auto found = ready_.find(unit);
  if (found == ready_.end()) return;
  const AdFormat format = found->second;
  AdCallbacks& c = Of(format);
  if (failShows || !presenter_) {
    // The unit stays in ready_, so it can be shown again without a new load.
    if (c.displayFailed) c.displayFailed(unit, "DisplayFailed");
    return;
  }
  // Removed before displayed is raised, so a handler that calls Load there starts a fresh load.
  ready_.erase(found);
  if (c.displayed) c.displayed(unit);
  HouseAdRequest request;
  request.format = format;
  request.unit = unit;
  request.closed = [this, format, unit](bool watchedToEnd) {
    // Looked up at closing time, so callbacks replaced while the card was up take effect.
    AdCallbacks& cb = Of(format);
    if (format == AdFormat::Rewarded && watchedToEnd && cb.rewardReceived) cb.rewardReceived(unit);
    if (cb.revenuePaid) cb.revenuePaid(unit, AdInfo{unit, Name(), FormatText(format), 0.0});
    if (cb.hidden) cb.hidden(unit);
  };
  presenter_(std::move(request));
}

}  // namespace kw
