// Http: HTTP GET requests whose answers come back on the main thread.
//
// get() never calls its completion itself: answers wait until deliver(),
// which the owner calls once a frame on the main thread, so a completion runs
// inside the frame like every other callback. Every request answers exactly
// once: with the page, or with isError set when the address is empty, not an
// http or https address, unreachable, or silent past the timeout. An HTTP
// status is an answer, not an error. Two backends: CurlHttpClient (libcurl,
// one worker thread per request; destroying it aborts and joins them, and
// drops answers not yet delivered) and FakeHttpClient for tests, which
// records requests and answers them when a test says so.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
  std::string url;
  double timeout = 15000;  ///< milliseconds for the whole request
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
  CurlHttpClient();
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  void get(HttpRequest request, Completion completion) override;
  void deliver() override;

 private:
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
