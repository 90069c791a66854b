// The web client against a real server on loopback that each test starts itself.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/MainThread.h"
#include "platform/services/CurlHttpClient.h"

namespace kw {
namespace {

// A one-connection HTTP server on 127.0.0.1: it reads the request and sends `reply` (or, if
// silent, holds the connection open and says nothing until it is stopped).
class LoopbackServer {
 public:
  // The port is left at 0, so the system picks a free one and getsockname reads it back for Url().
  // Listening starts before the thread does, so a client can connect as soon as the constructor
  // returns, even if Serve has not reached accept yet.
  explicit LoopbackServer(std::string reply, bool silent = false)
      : reply_(std::move(reply)), silent_(silent) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    listen(listener_, 4);
    thread_ = std::thread([this] { Serve(); });
  }
  // The order matters: stop_ lets a silent Serve leave its loop, and shutdown wakes an accept that
  // no client ever reached. Only after the join is the listener closed, since the thread may use
  // it until then.
  ~LoopbackServer() {
    stop_ = true;
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/json/"; }
  // The server thread fills this before it replies, without a lock, so read it only after an
  // answer has arrived.
  std::string Request() const { return request_; }

 private:
  void Serve() {
    const int client = accept(listener_, nullptr, nullptr);
    if (client < 0) return;
    char buffer[4096];
    // A single read is enough for the short GET requests sent here; whatever lies beyond the
    // buffer is not recorded.
    const ssize_t got = recv(client, buffer, sizeof buffer, 0);
    if (got > 0) request_.assign(buffer, static_cast<size_t>(got));
    if (silent_) {
      while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } else {
      size_t sent = 0;
      while (sent < reply_.size()) {
        // One send may take only part of a long reply, hence the loop. MSG_NOSIGNAL turns a client
        // that hung up midway, as with the oversized body, into an error return instead of a
        // SIGPIPE that would end the test program.
        const ssize_t n = send(client, reply_.data() + sent, reply_.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
      }
    }
    close(client);
  }

  std::string reply_;
  bool silent_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_ = false;
  std::string request_;
  std::thread thread_;
};

// The length is counted in bytes from the body itself, so "{}" is announced as 2.
std::string Http(const std::string& body) {
  return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// Runs the main-thread queue like frames do until the answer arrives.
std::optional<HttpResult> Await(HttpClient& client, const std::string& url,
                                std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  std::optional<HttpResult> answer;
  client.Get(url, [&](HttpResult r) { answer = std::move(r); });
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!answer && std::chrono::steady_clock::now() < end) {
    MainThread::RunQueued();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Empty means that no answer came within the limit. A failed request still gives a result, with
  // `ok` false, so callers check the two separately.
  return answer;
}

// Tight on purpose: the oversized and the silent cases below have to run into these limits
// quickly.
const CurlHttpClient::Limits kLimits{500, 1024};

TEST(CurlHttpClientTest, AGoodAnswerArrivesOnTheMainThreadWithoutBlockingTheCaller) {
  // Drops whatever earlier tests left queued, so that RunQueued below runs only this test's work.
  MainThread::Clear();
  LoopbackServer server(Http(R"({"country":"Norway"})"));
  CurlHttpClient client(kLimits);
  std::optional<HttpResult> answer;
  client.Get(server.Url() + "?fields=country", [&](HttpResult r) { answer = std::move(r); });
  EXPECT_FALSE(answer);  // never within the call, nor before the main thread takes it
  // Long enough for a loopback answer to come in; `answer` must still be empty because nothing has
  // run the queue.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(answer);
  // Gives up after 2000 rounds of 5 ms, about ten seconds.
  for (int i = 0; i < 2000 && !answer; ++i) {
    MainThread::RunQueued();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->ok) << answer->error;
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, R"({"country":"Norway"})");
  // rfind with position 0 matches only at the very start, so this checks the request line and
  // ignores the headers after it.
  EXPECT_EQ(server.Request().rfind("GET /json/?fields=country HTTP/1.1\r\n", 0), 0u);
}

TEST(CurlHttpClientTest, GarbageIsHandedOnAsTheBodyItIs) {
  LoopbackServer server(Http("\x01\xff not json"));
  CurlHttpClient client(kLimits);
  auto answer = Await(client, server.Url());
  ASSERT_TRUE(answer);
  // `ok` speaks for the transfer, not the content: making sense of the body is left to the caller.
  EXPECT_TRUE(answer->ok);
  EXPECT_EQ(answer->body, "\x01\xff not json");
}

TEST(CurlHttpClientTest, FailuresAreReportedAsFailures) {
  CurlHttpClient client(kLimits);
  {
    SCOPED_TRACE("oversized");
    LoopbackServer server(Http(std::string(200000, 'x')));
    auto answer = Await(client, server.Url());
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ok);
    // The part received before the limit was hit must not be handed on as if it were a body.
    EXPECT_TRUE(answer->body.empty());
    EXPECT_NE(answer->error.find("larger"), std::string::npos) << answer->error;
  }
  {
    SCOPED_TRACE("silent");
    LoopbackServer server("", true);
    const auto start = std::chrono::steady_clock::now();
    auto answer = Await(client, server.Url());
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ok);
    // Await alone would wait up to ten seconds, so staying under five shows that the client's own
    // limit ended the request.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  }
  {
    SCOPED_TRACE("refused");
    std::string url;
    { url = LoopbackServer(Http("{}")).Url(); }  // the port is closed again
    auto answer = Await(client, url);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ok);
    EXPECT_FALSE(answer->error.empty());
  }
  // libcurl can handle both schemes in a usual build, so the client has to turn them down itself,
  // and still report that through the callback.
  for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/"}) {
    SCOPED_TRACE(url);
    auto answer = Await(client, url);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ok);
  }
}

TEST(CurlHttpClientTest, GoingAwayDoesNotWaitForASilentServer) {
  LoopbackServer server("", true);
  const auto start = std::chrono::steady_clock::now();
  {
    // This limit is far longer than the three seconds allowed below, so a timeout cannot be what
    // ends the request.
    CurlHttpClient client(CurlHttpClient::Limits{60000, 1024});
    client.Get(server.Url(), [](HttpResult) { FAIL() << "no answer after the client went"; });
    // Gives the request time to reach the server, so the client is destroyed in the middle of it.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  // The client's destructor ran at the brace above and is part of the measured time; the server's
  // is not.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  // Runs anything the client left in the queue: a callback that outlived it would fail the test
  // here.
  MainThread::RunQueued();
}

}  // namespace
}  // namespace kw
