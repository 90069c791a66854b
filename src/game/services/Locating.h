// Looks the player's country up once over the web, sorts it into one of four tiers and reports
// the tier to analytics.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"

namespace kw {

struct Country {
  std::string country;
  int tierNum = 0;
};

class Locating : public Component {
 public:
  Locating();
  static void Describe(Type<Locating>& type);

  // Starts a lookup: a second later, one request to `host`, retried at most twice a run.
  void GetCountryData();
  // 1 to 4 for a country's English name, compared as the whole string.
  int TierOf(const std::string& name) const;

  std::set<std::string> tier1, tier2, tier3;
  static inline int count = 0;
  std::string _country;
  // Scheme and host of the geolocation service, e.g. "https://geo.example.org". Empty: no request
  // is ever made.
  std::string host;

 private:
  void Start() override;
  Routine Lookup();
};

}  // namespace kw
