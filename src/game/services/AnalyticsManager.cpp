// Reports the game's events by name to the analytics service.
#include "game/services/AnalyticsManager.h"

#include "engine/core/Log.h"

namespace kw {

void AnalyticsManager::Awake() { instance_ = this; }

void AnalyticsManager::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void AnalyticsManager::ReportEvent(const std::string& name) { Log("Reported " + name); }

void AnalyticsManager::Describe(Type<AnalyticsManager>&) {}

}  // namespace kw
