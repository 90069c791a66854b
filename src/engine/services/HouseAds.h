// The local ad provider: the game's own cards, loaded after a short wait, shown by whatever
// presenter the game installed, earning nothing.
#pragma once

#include <map>
#include <string>

#include "engine/services/Ads.h"

namespace kw {

class HouseAds : public AdProvider {
 public:
  std::string Name() const override { return "House"; }
  void Initialize(std::function<void()> done) override;
  void SetCallbacks(AdFormat format, AdCallbacks callbacks) override;
  void Load(AdFormat format, const std::string& unit) override;
  bool IsReady(const std::string& unit) const override;
  void Show(const std::string& unit) override;

  // The card on screen; with none installed every show fails.
  void SetPresenter(HouseAdPresenter presenter) { presenter_ = std::move(presenter); }
  // For tests and the playtest tool: make loads or shows fail.
  bool failLoads = false;
  bool failShows = false;

 private:
  AdCallbacks& Of(AdFormat format) { return callbacks_[format]; }
  std::map<AdFormat, AdCallbacks> callbacks_;
  std::map<std::string, AdFormat> ready_;
  std::map<std::string, AdFormat> loading_;
  HouseAdPresenter presenter_;
};

}  // namespace kw
