// Http: HTTP GET requests whose answers come back on the main thread.
//
// get() never calls its completion itself: answers wait until deliver(),
// which the owner calls once a frame on the main thread, so a completion runs
// inside the frame like every other callback. Every request answers exactly
// once: with the page, or with isError set when the address is empty, not an
// http or https address, unreachable, silent past the timeout, or larger than
// the request's maxBytes (the download is then aborted). An HTTP status is an
// answer, not an error. Two backends: CurlHttpClient (libcurl, one worker
// thread per running request, at most maxRunningRequests at once, the others
// waiting in order; destroying it aborts and joins them, and drops answers not
// yet delivered and requests not yet started) and FakeHttpClient for tests,
// which records requests and answers them when a test says so.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Far above the more-games index or any of its pictures.
inline constexpr std::size_t defaultMaxHttpBytes = std::size_t{4} << 20;

struct HttpRequest {
  std::string url;
  double timeout = 15000;                      ///< milliseconds for the whole request
  std::size_t maxBytes = defaultMaxHttpBytes;  ///< of the body; a larger answer is an error
};

struct HttpResponse {
  bool isError = false;
  long status = 0;  ///< the HTTP status; 0 with isError
  std::string body{};
  std::string error{};  ///< why it failed, with isError
};

class HttpClient {
 public:
  using Completion = std::function<void(const HttpResponse&)>;

  virtual ~HttpClient() = default;

  virtual void get(HttpRequest request, Completion completion) = 0;
  /// Runs the completions of the requests answered since the last call, in the order answered.
  virtual void deliver() = 0;
};

class CurlHttpClient final : public HttpClient {
 public:
  static constexpr std::size_t maxRunningRequests = 4;

  CurlHttpClient();
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  void get(HttpRequest request, Completion completion) override;
  /// Also starts waiting requests in the places that answered ones leave.
  void deliver() override;
  /// Requests started and not yet delivered: at most maxRunningRequests.
  [[nodiscard]] std::size_t running() const;

 private:
  void startWaiting();

  struct Shared;
  std::unique_ptr<Shared> shared_;
};

class FakeHttpClient final : public HttpClient {
 public:
  void get(HttpRequest request, Completion completion) override;
  void deliver() override;

  /// Every request so far, in order.
  [[nodiscard]] const std::vector<HttpRequest>& requests() const { return requests_; }
  /// Queues the answer to request number `index` for the next deliver(); a second answer to
  /// the same request is ignored.
  void answer(std::size_t index, HttpResponse response);

 private:
  std::vector<HttpRequest> requests_;
  std::vector<Completion> completions_;
  std::vector<std::pair<Completion, HttpResponse>> answered_;
};

}  // namespace engine
