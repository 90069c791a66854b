// The ad network seam: full-screen interstitial, rewarded and app-open ads with load, ready test,
// show and callbacks. The local provider serves the game's own house ads.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace kw {

enum class AdFormat { Interstitial, Rewarded, AppOpen };

// What an ad earned, for the revenue report.
struct AdInfo {
  std::string adUnitId;
  std::string networkName;
  std::string format;
  double revenue = 0.0;
};

// The provider's callbacks for one format; every one runs on the main thread.
struct AdCallbacks {
  std::function<void(const std::string& unit)> loaded;
  std::function<void(const std::string& unit, const std::string& errorCode)> loadFailed;
  std::function<void(const std::string& unit)> displayed;
  std::function<void(const std::string& unit, const std::string& errorCode)> displayFailed;
  std::function<void(const std::string& unit)> clicked;
  std::function<void(const std::string& unit)> hidden;
  std::function<void(const std::string& unit)> rewardReceived;
  std::function<void(const std::string& unit, const AdInfo& info)> revenuePaid;
};

class AdProvider {
 public:
  virtual ~AdProvider() = default;
  // The mediation platform's own name, for the revenue report.
  virtual std::string Name() const = 0;
  // Starts the provider; `done` runs later on the main thread.
  virtual void Initialize(std::function<void()> done) = 0;
  // Replaces the callbacks of a format; empty callbacks unregister.
  virtual void SetCallbacks(AdFormat format, AdCallbacks callbacks) = 0;
  virtual void Load(AdFormat format, const std::string& unit) = 0;
  virtual bool IsReady(const std::string& unit) const = 0;
  virtual void Show(const std::string& unit) = 0;
};

// What the house provider asks the game to put on screen: a full-screen card for `format`.
// The game calls `closed` once, with whether the player watched it to the end.
struct HouseAdRequest {
  AdFormat format = AdFormat::Interstitial;
  std::string unit;
  std::function<void(bool watchedToEnd)> closed;
};
using HouseAdPresenter = std::function<void(HouseAdRequest)>;

}  // namespace kw
