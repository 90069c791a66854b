// The services in use, with their local defaults.
#include "engine/services/Services.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/services/FileAnalytics.h"
#include "engine/services/HouseAds.h"

namespace kw {
namespace {

// Used when no web client was installed: every request fails, in a later frame.
class NoHttp : public HttpClient {
 public:
  // The result keeps ok false and status 0, so callers tell this from a server's answer by the
  // error text. Queuing it keeps the interface's promise that done never runs inside Get.
  void Get(const std::string&, std::function<void(HttpResult)> done) override {
    MainThread::Enqueue([done = std::move(done)] {
      HttpResult result;
      result.error = "No network client";
      done(std::move(result));
    });
  }
};

// The static inside the function is built on first use, so a service can be set at any point of
// start-up. A null slot means that none has been chosen yet.
std::unique_ptr<AnalyticsService>& AnalyticsSlot() {
  static std::unique_ptr<AnalyticsService> slot;
  return slot;
}
std::unique_ptr<HttpClient>& HttpSlot() {
  static std::unique_ptr<HttpClient> slot;
  return slot;
}

// No store here: the request and the launch are written to the log, and no dialog shows.
class RecordedReview : public ReviewService {
 public:
  void RequestReviewFlow(std::function<void(bool, std::string)> done) override {
    Log("Review flow requested");
    // Reports success so that the caller goes on to launch; the info text has no effect here,
    // since LaunchReviewFlow ignores it.
    MainThread::Enqueue([done = std::move(done)] { done(true, "local"); });
  }
  void LaunchReviewFlow(const std::string&) override { Log("Review flow launched"); }
};

// Records the links it is asked to open and opens none.
class RecordedUrls : public UrlOpener {
 public:
  bool Open(const std::string& url) override {
    // A refused link is not logged either. True means only that the link was recorded.
    if (!IsWebLink(url)) return false;
    Log("Link " + url);
    return true;
  }
};

std::unique_ptr<ReviewService>& ReviewSlot() {
  static std::unique_ptr<ReviewService> slot;
  return slot;
}
std::unique_ptr<UrlOpener>& UrlSlot() {
  static std::unique_ptr<UrlOpener> slot;
  return slot;
}

std::unique_ptr<AdProvider>& AdsSlot() {
  static std::unique_ptr<AdProvider> slot;
  return slot;
}

}  // namespace

bool IsWebLink(const std::string& url) {
  std::string_view rest;
  if (url.rfind("https://", 0) == 0) {
    rest = std::string_view(url).substr(8);
  } else if (url.rfind("http://", 0) == 0) {
    rest = std::string_view(url).substr(7);
  } else {
    return false;
  }
  if (rest.empty() || rest[0] == '/') return false;
  // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be -61 and count as a
  // blank, but as 195 it passes.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
  return true;
}

// The default is built on the first call and kept. The reference is good only until SetReview or
// Reset destroys the object, so fetch it again rather than store it. The other accessors work the
// same way.
ReviewService& Services::Review() {
  if (!ReviewSlot()) ReviewSlot() = std::make_unique<RecordedReview>();
  return *ReviewSlot();
}
// Passing null empties the slot, and the next Review() builds the default again.
void Services::SetReview(std::unique_ptr<ReviewService> service) {
  ReviewSlot() = std::move(service);
}
UrlOpener& Services::Urls() {
  if (!UrlSlot()) UrlSlot() = std::make_unique<RecordedUrls>();
  return *UrlSlot();
}
void Services::SetUrls(std::unique_ptr<UrlOpener> opener) { UrlSlot() = std::move(opener); }

// The default starts with no presenter, so showing a ready unit raises displayFailed until one is
// installed.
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
// Destroys installed services as well as defaults, so a new run must set its own again before
// using them.
void Services::Reset() {
  AnalyticsSlot().reset();
  HttpSlot().reset();
  AdsSlot().reset();
  ReviewSlot().reset();
  UrlSlot().reset();
}

}  // namespace kw
