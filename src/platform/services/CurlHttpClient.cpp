// Runs each GET on a worker thread and hands the result to the main thread.
#include "platform/services/CurlHttpClient.h"

#include <curl/curl.h>

#include <mutex>

#include "engine/core/MainThread.h"

namespace kw {

namespace {

// Get starts one thread per request, which runs Fetch: a blocking libcurl transfer whose callbacks
// share one Transfer on Fetch's stack. Receive collects the body and enforces the size cap, while
// Progress polls the stop flag. The result is then queued for the main thread, so done does not
// run on the worker. The destructor raises the flag before joining, which cuts running transfers
// short and drops their results.
struct Transfer {
  std::string body;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  std::atomic<bool>* stopping = nullptr;
};

size_t Receive(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  // Tested before appending, so the body never exceeds the cap: with 65536 allowed and 65000 held,
  // 536 more bytes fit and 537 end the transfer.
  if (transfer->body.size() + bytes > transfer->maxBytes) {
    transfer->tooLarge = true;
    return 0;  // ends the transfer
  }
  transfer->body.append(data, bytes);
  return bytes;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->stopping->load() ? 1 : 0;
}

HttpResult Fetch(const std::string& url, const CurlHttpClient::Limits& limits,
                 std::atomic<bool>& stopping) {
  HttpResult result;
  CURL* curl = curl_easy_init();
  if (!curl) {
    result.error = "Could not start a request";
    return result;
  }
  Transfer transfer;
  transfer.maxBytes = limits.maxBytes;
  transfer.stopping = &stopping;
  char errorText[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  // Keeps libcurl from using signals for timeouts, since signals are process-wide and these
  // transfers run on several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.timeoutMs);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.timeoutMs);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  // libcurl leaves the progress callback off by default; without this zero the stop flag would not
  // be polled.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  const CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
  curl_easy_cleanup(curl);
  // Checked before the code, because the short count from Receive also surfaces as a generic write
  // error.
  if (transfer.tooLarge) {
    result.error = "Answer larger than " + std::to_string(limits.maxBytes) + " bytes";
  } else if (code != CURLE_OK) {
    result.error = errorText[0] ? errorText : curl_easy_strerror(code);
  } else {
    // Means only that the transfer completed: a 404 page arrives with ok true and status 404.
    result.ok = true;
    result.body = std::move(transfer.body);
  }
  return result;
}

}  // namespace

CurlHttpClient::CurlHttpClient() : CurlHttpClient(Limits{}) {}

CurlHttpClient::CurlHttpClient(Limits limits)
    : limits_(limits), stopping_(std::make_shared<std::atomic<bool>>(false)) {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlHttpClient::~CurlHttpClient() {
  stopping_->store(true);
  std::lock_guard lock(mutex_);
  for (std::thread& t : threads_) t.join();
}

void CurlHttpClient::Get(const std::string& url, std::function<void(HttpResult)> done) {
  std::lock_guard lock(mutex_);
  threads_.emplace_back([url, limits = limits_, stopping = stopping_, done = std::move(done)] {
    HttpResult result = Fetch(url, limits, *stopping);
    if (stopping->load()) return;  // the engine is going: nobody is left to tell
    MainThread::Enqueue([done, result = std::move(result)]() mutable { done(std::move(result)); });
  });
}

}  // namespace kw
