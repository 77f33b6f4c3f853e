/*
 * Runs the curl client against real sockets on the loopback address, and the fake client without
 * any network. get() only starts or queues a request; its completion runs inside deliver(), on the
 * thread that calls it, so the tests keep calling deliver() until an answer appears or a deadline
 * passes. A server is declared before the client that uses it, so the client goes first and its
 * closed connection frees the server's thread to be joined.
 */
#include "engine/Http.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

/// A one-connection HTTP server on 127.0.0.1 that answers with a fixed reply, or never.
class LoopbackServer {
 public:
  // The port is left at zero, so the system picks a free one and getsockname() reads it back.
  // Binding and listening finish before the thread starts, so a client may connect as soon as the
  // constructor returns.
  explicit LoopbackServer(std::optional<std::string> reply) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
    ::listen(listener_, 1);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this, reply = std::move(reply)] {
      const int connection = ::accept(listener_, nullptr, nullptr);
      if (connection < 0) return;
      std::string request;
      char buffer[512];
      // A blank line ends the request headers, and a GET has no body to wait for. The request may
      // come in pieces, hence the search over all bytes so far.
      while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t got = ::read(connection, buffer, sizeof buffer);
        if (got <= 0) break;
        request.append(buffer, static_cast<std::size_t>(got));
      }
      if (reply) {
        (void)::write(connection, reply->data(), reply->size());
      } else {
        (void)::read(connection, buffer, sizeof buffer);  // silent until the client hangs up
      }
      ::close(connection);
    });
  }
  ~LoopbackServer() {
    ::shutdown(listener_, SHUT_RDWR);
    // The shutdown above makes an accept() still waiting fail on Linux, so the join ends even if
    // no client came. The descriptor is closed after the join, since the thread may use it until
    // then.
    thread_.join();
    ::close(listener_);
  }

  [[nodiscard]] int port() const { return port_; }
  [[nodiscard]] std::string url() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
  }

 private:
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
};

/// Delivers until the answer comes; the worker thread runs on real time.
std::optional<HttpResponse> await(HttpClient& client, std::optional<HttpResponse>& answer) {
  // On a timeout the answer is returned still empty, so callers must check it before use.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!answer && std::chrono::steady_clock::now() < deadline) {
    client.deliver();
    std::this_thread::yield();
  }
  return answer;
}

/// A local port that nothing listens on any more: a server's, once its one connection is used.
int closedLocalPort() {
  LoopbackServer server(std::string("HTTP/1.1 200 OK\r\n\r\n"));
  CurlHttpClient client;
  std::optional<HttpResponse> answer;
  client.get({.url = server.url()}, [&](const HttpResponse& r) { answer = r; });
  await(client, answer);
  // The port number is copied out before the server is destroyed and its listening socket closed,
  // which is what leaves the port without a listener.
  return server.port();
}

TEST(CurlHttpClient, AnswersWithThePageOnDeliver) {
  LoopbackServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
  CurlHttpClient client;
  std::optional<HttpResponse> answer;
  client.get({.url = server.url()}, [&](const HttpResponse& r) { answer = r; });
  auto response = await(client, answer);
  ASSERT_TRUE(response);
  EXPECT_FALSE(response->isError) << response->error;
  EXPECT_EQ(response->status, 200);
  EXPECT_EQ(response->body, "ok");
}

TEST(CurlHttpClient, FailuresAnswerWithAnError) {
  const int closedPort = closedLocalPort();
  // Three ways to fail: no URL, a scheme other than HTTP, and a refused connection.
  for (const std::string& url : {std::string(), std::string("file:///etc/hostname"),
                                 "http://127.0.0.1:" + std::to_string(closedPort) + "/"}) {
    CurlHttpClient client;
    std::optional<HttpResponse> answer;
    client.get({.url = url}, [&](const HttpResponse& r) { answer = r; });
    // Even a request that cannot start must not answer from within get(), so callers never meet
    // their completion before get() returns.
    EXPECT_FALSE(answer) << "answered inside get()";
    auto response = await(client, answer);
    ASSERT_TRUE(response) << url;
    EXPECT_TRUE(response->isError) << url;
    EXPECT_FALSE(response->error.empty()) << url;
  }
}

TEST(CurlHttpClient, AnAnswerLargerThanItsRequestTakesIsAbortedWithAnError) {
  struct Case {
    std::string headers;
    std::size_t bodyBytes;
    bool fits;
  };
  // The limit is inclusive: 1000 bytes pass with maxBytes 1000. Both oversized answers must give
  // the same error and an empty body, whether the length was announced or not.
  for (const Case& c : {Case{"Content-Length: 5000\r\n", 5000, false},
                        Case{"", 5000, false},  // no length told: caught as it comes
                        Case{"Content-Length: 1000\r\n", 1000, true}}) {
    SCOPED_TRACE(c.headers + std::to_string(c.bodyBytes));
    LoopbackServer server("HTTP/1.1 200 OK\r\n" + c.headers + "Connection: close\r\n\r\n" +
                          std::string(c.bodyBytes, 'x'));
    CurlHttpClient client;
    std::optional<HttpResponse> answer;
    client.get({.url = server.url(), .maxBytes = 1000}, [&](const HttpResponse& r) { answer = r; });
    auto response = await(client, answer);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->isError, !c.fits);
    EXPECT_EQ(response->error, c.fits ? "" : "the answer is larger than 1000 bytes");
    EXPECT_EQ(response->body.size(), c.fits ? 1000u : 0u);
  }
}

TEST(CurlHttpClient, AtMostFourRequestsRunAtOnceAndTheRestWaitTheirTurn) {
  const int closedPort = closedLocalPort();
  CurlHttpClient client;
  std::vector<int> answered;
  for (int i = 0; i < 12; ++i)
    client.get({.url = "http://127.0.0.1:" + std::to_string(closedPort) + "/" + std::to_string(i)},
               [&answered, i](const HttpResponse&) { answered.push_back(i); });
  // The refused connections may have failed already, so this count holds only if a finished
  // request keeps its place until deliver() collects it.
  EXPECT_EQ(client.running(), CurlHttpClient::maxRunningRequests);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (answered.size() < 12 && std::chrono::steady_clock::now() < deadline) {
    client.deliver();
    // Checked after each delivery, because that is when waiting requests move up into freed
    // places.
    ASSERT_LE(client.running(), CurlHttpClient::maxRunningRequests);
    std::this_thread::yield();
  }
  EXPECT_EQ(answered.size(), 12u);
  EXPECT_EQ(client.running(), 0u);
}

TEST(CurlHttpClient, ACompletionThatThrowsLosesNoOtherAnswer) {
  CurlHttpClient client;
  int answered = 0;
  // A request with no URL fails without the network, so both answers are ready for the very next
  // deliver() and no waiting is needed.
  client.get({}, [](const HttpResponse&) { throw std::runtime_error("listener failed"); });
  client.get({}, [&](const HttpResponse&) { ++answered; });
  EXPECT_THROW(client.deliver(), std::runtime_error);
  // The exception cut the first delivery short; the second answer must still be queued and come
  // exactly once.
  client.deliver();
  EXPECT_EQ(answered, 1);
}

TEST(CurlHttpClient, ASilentServerTimesOut) {
  LoopbackServer server(std::nullopt);
  CurlHttpClient client;
  std::optional<HttpResponse> answer;
  // The request's own timeout has to run out well before await() gives up, or the response would
  // be empty.
  client.get({.url = server.url(), .timeout = 200}, [&](const HttpResponse& r) { answer = r; });
  auto response = await(client, answer);
  ASSERT_TRUE(response);
  EXPECT_TRUE(response->isError);
}

TEST(CurlHttpClient, DestroyingItAbortsRequestsInFlight) {
  // Its thread hangs in read() until the client disconnects, so this test would not end if
  // destroying the client left the request open.
  LoopbackServer server(std::nullopt);
  bool called = false;
  {
    CurlHttpClient client;
    client.get({.url = server.url()}, [&](const HttpResponse&) { called = true; });
  }
  EXPECT_FALSE(called);
}

TEST(FakeHttpClient, RecordsRequestsAndAnswersEachOnceOnDeliver) {
  FakeHttpClient client;
  int answers = 0;
  client.get({.url = "http://a.example/"}, [&](const HttpResponse& r) { answers += r.status; });
  ASSERT_EQ(client.requests().size(), 1u);
  client.answer(0, {.status = 200});
  // A second answer to request 0 and an answer to request 3, which was never made, are both
  // ignored. The sum stays 200; repeating the first answer would make 400, and taking the second
  // would make 700.
  client.answer(0, {.status = 500});
  client.answer(3, {.status = 500});
  EXPECT_EQ(answers, 0);
  client.deliver();
  client.deliver();
  EXPECT_EQ(answers, 200);
}

}  // namespace
}  // namespace engine
