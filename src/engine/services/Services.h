// The outside services the game talks to (analytics, web requests), as small interfaces with a
// local implementation each, so that a publisher swaps in a real one in one file.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/Ads.h"

namespace kw {

using EventParameters = std::vector<std::pair<std::string, std::string>>;

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  // Checks asynchronously that the service can run; `done` runs later on the main thread with
  // whether it can and a status text.
  virtual void CheckDependencies(std::function<void(bool available, std::string status)> done) = 0;
  virtual void LogEvent(const std::string& name, const EventParameters& parameters = {}) = 0;
};

// The answer to a web request: `ok` when a whole answer arrived, else `error` says why.
struct HttpResult {
  bool ok = false;
  long status = 0;
  std::string body;
  std::string error;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // Starts a GET and returns at once; `done` runs later on the main thread, exactly once.
  virtual void Get(const std::string& url, std::function<void(HttpResult)> done) = 0;
};

// The store's review dialog: a flow is requested, then launched with what the request gave.
class ReviewService {
 public:
  virtual ~ReviewService() = default;
  // `done` runs later on the main thread with whether the request worked and the flow's info.
  virtual void RequestReviewFlow(std::function<void(bool ok, std::string info)> done) = 0;
  virtual void LaunchReviewFlow(const std::string& info) = 0;
};

// Opens a web link in the player's browser. Only http and https links are taken.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual bool Open(const std::string& url) = 0;
};

// True for an http or https link with a host and no blanks or control characters.
bool IsWebLink(const std::string& url);

// Where the engine finds its services. Unset ones fall back to the local defaults: analytics
// written to a file in the data folder, house ads, and a web client that answers every request with
// an error.
class Services {
 public:
  static AnalyticsService& Analytics();
  static void SetAnalytics(std::unique_ptr<AnalyticsService> service);
  static HttpClient& Http();
  static void SetHttp(std::unique_ptr<HttpClient> client);
  // The ad provider; by default the house ads.
  static AdProvider& Ads();
  static void SetAds(std::unique_ptr<AdProvider> provider);
  // With no store the review is only recorded; with no browser links are only recorded.
  static ReviewService& Review();
  static void SetReview(std::unique_ptr<ReviewService> service);
  static UrlOpener& Urls();
  static void SetUrls(std::unique_ptr<UrlOpener> opener);
  // Back to the defaults (a new run of the engine).
  static void Reset();
};

}  // namespace kw
