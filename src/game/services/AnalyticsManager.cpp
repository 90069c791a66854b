// Reports the game's events by name to the analytics service, starting it on demand.
#include "game/services/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "game/services/Locating.h"

namespace kw {

namespace {
constexpr float kInitDelay = 3.0f;
}

// The first manager lives for the whole run; one that a reloaded scene brings along goes away.
void AnalyticsManager::Awake() {
  // A duplicate leaves before it touches instance_, so the surviving manager and its initialized
  // state stay in use.
  if (instance_ && instance_ != this) {
    Destroy(Object());
    return;
  }
  instance_ = this;
  Object().DontDestroyOnLoad();
}

void AnalyticsManager::Start() {
  // Destroying a duplicate may not take effect at once, so its Start could still run. This check
  // keeps it from starting analytics a second time.
  if (instance_ == this) CallLater("InitAnalytics", kInitDelay);
}

void AnalyticsManager::OnDestroy() {
  if (instance_ == this) instance_.Reset();
}

void AnalyticsManager::ReportEvent(const std::string& eventString) {
  if (isAnalyticsInitialized) {
    Services::Analytics().LogEvent(eventString);
  } else {
    InitAnalytics();
  }
}

void AnalyticsManager::InitAnalytics() {
  if (isAnalyticsInitializing) return;
  // Set before the check begins: if the callback ran at once, setting the flag afterwards would
  // leave it true and block every later start.
  isAnalyticsInitializing = true;
  // The answer may come after this manager is gone, so the callback holds a weak handle and tests
  // it first.
  Ref<AnalyticsManager> self(this);
  Services::Analytics().CheckDependencies([self](bool available, std::string status) {
    if (!self) return;
    if (available) {
      self->isAnalyticsInitialized = true;
      self->ReportTrieData();
    } else {
      // A failed check leaves isAnalyticsInitialized false and the running flag is cleared below,
      // so the next ReportEvent starts another check.
      ReportWarning("Could not resolve all analytics dependencies: " + status);
    }
    self->isAnalyticsInitializing = false;
  });
}

void AnalyticsManager::ReportTrieData() {
  if (Locating* locating = Get<Locating>()) locating->GetCountryData();
}

void AnalyticsManager::Describe(Type<AnalyticsManager>& type) {
  type.Field("isAnalyticsInitialized", &AnalyticsManager::isAnalyticsInitialized);
  type.Field("isAnalyticsInitializing", &AnalyticsManager::isAnalyticsInitializing);
  type.Method("InitAnalytics", &AnalyticsManager::InitAnalytics);
  type.Method("ReportTrieData", &AnalyticsManager::ReportTrieData);
}

}  // namespace kw
