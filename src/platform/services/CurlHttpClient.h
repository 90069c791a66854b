// Web requests over libcurl, each on its own thread, with a time limit and a size cap, so that a
// slow or hostile server never holds a frame or the exit.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/services/Services.h"

namespace kw {

class CurlHttpClient : public HttpClient {
 public:
  struct Limits {
    long timeoutMs = 8000;
    std::size_t maxBytes = 64 * 1024;
  };
  CurlHttpClient();
  explicit CurlHttpClient(Limits limits);
  // Stops what is still running (at once: the transfers check a flag) and waits for the threads.
  ~CurlHttpClient() override;

  // Only http and https; redirects are not followed.
  void Get(const std::string& url, std::function<void(HttpResult)> done) override;

 private:
  Limits limits_;
  std::shared_ptr<std::atomic<bool>> stopping_;
  std::mutex mutex_;
  std::vector<std::thread> threads_;
};

}  // namespace kw
