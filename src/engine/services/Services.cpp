// The services in use, with their local defaults.
#include "engine/services/Services.h"

#include "engine/core/MainThread.h"
#include "engine/services/FileAnalytics.h"
#include "engine/services/HouseAds.h"

namespace kw {
namespace {

// Used when no web client was installed: every request fails, in a later frame.
class NoHttp : public HttpClient {
 public:
  void Get(const std::string&, std::function<void(HttpResult)> done) override {
    MainThread::Enqueue([done = std::move(done)] {
      HttpResult result;
      result.error = "No network client";
      done(std::move(result));
    });
  }
};

std::unique_ptr<AnalyticsService>& AnalyticsSlot() {
  static std::unique_ptr<AnalyticsService> slot;
  return slot;
}
std::unique_ptr<HttpClient>& HttpSlot() {
  static std::unique_ptr<HttpClient> slot;
  return slot;
}

std::unique_ptr<AdProvider>& AdsSlot() {
  static std::unique_ptr<AdProvider> slot;
  return slot;
}

}  // namespace

AdProvider& Services::Ads() {
  if (!AdsSlot()) AdsSlot() = std::make_unique<HouseAds>();
  return *AdsSlot();
}
void Services::SetAds(std::unique_ptr<AdProvider> provider) { AdsSlot() = std::move(provider); }

AnalyticsService& Services::Analytics() {
  if (!AnalyticsSlot()) AnalyticsSlot() = std::make_unique<FileAnalytics>();
  return *AnalyticsSlot();
}
void Services::SetAnalytics(std::unique_ptr<AnalyticsService> service) {
  AnalyticsSlot() = std::move(service);
}
HttpClient& Services::Http() {
  if (!HttpSlot()) HttpSlot() = std::make_unique<NoHttp>();
  return *HttpSlot();
}
void Services::SetHttp(std::unique_ptr<HttpClient> client) { HttpSlot() = std::move(client); }
void Services::Reset() {
  AnalyticsSlot().reset();
  HttpSlot().reset();
  AdsSlot().reset();
}

}  // namespace kw
