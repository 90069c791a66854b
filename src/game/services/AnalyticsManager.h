// The one door through which the game's events reach the analytics service.
#pragma once

#include <string>

#include "engine/scene/Scene.h"

namespace kw {

class AnalyticsManager : public Component {
 public:
  // A weak handle, so an engine torn down without its hooks leaves no dangling manager behind.
  static AnalyticsManager* Instance() { return instance_.TryGet(); }
  static void Describe(Type<AnalyticsManager>& type);

  // Passes the event on when analytics are up; otherwise starts them and drops the event.
  void ReportEvent(const std::string& eventString);
  // Starts the service's dependency check unless one is already running.
  void InitAnalytics();
  // Looks the player's country up (on the Locating beside this).
  void ReportTrieData();

  bool isAnalyticsInitialized = false;
  bool isAnalyticsInitializing = false;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static inline Ref<AnalyticsManager> instance_;
};

}  // namespace kw
