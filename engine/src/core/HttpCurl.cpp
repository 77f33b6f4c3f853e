/*
 * Fetches addresses on worker threads and hands the answers back on the main thread. get() queues
 * a request, startWaiting() gives it a thread while fewer than maxRunningRequests exist, and the
 * worker leaves its response in a list guarded by a mutex. deliver() empties that list, joins the
 * workers and calls the completions. It has to be called regularly, since a finished worker keeps
 * its slot until then.
 */
#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/Http.h"

namespace engine {

// Workers hold a plain pointer to this, so it must outlive them; the client's destructor joins
// them before it is freed.
struct CurlHttpClient::Shared {
  std::atomic<bool> stopping = false;
  std::mutex mutex;
  std::vector<std::pair<std::uint64_t, HttpResponse>> answered;  ///< guarded by mutex
  std::map<std::uint64_t, Completion> completions;               ///< main thread only
  std::map<std::uint64_t, std::thread> workers;                  ///< main thread only
  std::deque<std::pair<std::uint64_t, HttpRequest>> waiting;     ///< main thread only
  std::uint64_t nextId = 1;

  // Workers call this, and so does the main thread for a request that never got a worker.
  void finish(std::uint64_t id, HttpResponse response) {
    std::lock_guard lock(mutex);
    answered.emplace_back(id, std::move(response));
  }
};

namespace {

// Writes straight into the response's body; tooLarge lets fetch() tell a body over the cap from
// other failed transfers.
struct Body {
  std::string& bytes;
  std::size_t maxBytes;
  bool tooLarge = false;
};

std::string tooLargeText(std::size_t maxBytes) {
  // 5242880 is reported as 5 MiB, while 1500000, not a whole number of MiB, is reported in bytes.
  return maxBytes >= (std::size_t{1} << 20) && maxBytes % (std::size_t{1} << 20) == 0
             ? "the answer is larger than " + std::to_string(maxBytes >> 20) + " MiB"
             : "the answer is larger than " + std::to_string(maxBytes) + " bytes";
}

/// Taking less than was given makes libcurl abort the transfer.
std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* target) {
  auto& body = *static_cast<Body*>(target);
  const std::size_t length = size * count;
  // The body never grows past maxBytes, so the subtraction cannot wrap, whereas adding the two
  // sizes could.
  if (length > body.maxBytes - body.bytes.size()) {
    body.tooLarge = true;
    return 0;
  }
  body.bytes.append(data, length);
  return length;
}

// A nonzero result makes libcurl abort, so closing the client need not wait for a transfer's
// timeout.
int abortWhenStopping(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}

HttpResponse fetch(const HttpRequest& request, std::atomic<bool>& stopping) {
  CURL* curl = curl_easy_init();
  if (!curl) return {.isError = true, .error = "cannot start a request"};
  HttpResponse response;
  // Starts empty, so an error without its own text falls back to curl_easy_strerror() below.
  char error[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  // The address comes from the settings: only the web's own protocols, never files or others.
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Without this libcurl may use signals for timeouts, which is not sound with several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout));
  Body body{.bytes = response.body, .maxBytes = request.maxBytes};
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  // A length announced beyond the cap is refused before any of it comes.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenStopping);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stopping);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
  const CURLcode code = curl_easy_perform(curl);
  // An HTTP status such as 404 also arrives here, since libcurl counts it as a completed transfer;
  // callers have to look at the status.
  if (code == CURLE_OK) {
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
  } else if (body.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    // Assigning a new response also drops the part of the body already received.
    response = {.isError = true, .error = tooLargeText(request.maxBytes)};
  } else {
    response = {.isError = true, .error = error[0] ? error : curl_easy_strerror(code)};
  }
  curl_easy_cleanup(curl);
  return response;
}

}  // namespace

CurlHttpClient::CurlHttpClient() : shared_(std::make_unique<Shared>()) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlHttpClient::~CurlHttpClient() {
  // Set before the joins, so running transfers abort. Requests not yet delivered end without their
  // completion being called.
  shared_->stopping = true;
  shared_->waiting.clear();
  for (auto& [id, worker] : shared_->workers) worker.join();
  curl_global_cleanup();
}

void CurlHttpClient::get(HttpRequest request, Completion completion) {
  const std::uint64_t id = shared_->nextId++;
  shared_->completions.emplace(id, std::move(completion));
  if (request.url.empty()) {
    // The answer takes the usual way through deliver(), so the completion does not run inside
    // get().
    shared_->finish(id, {.isError = true, .error = "no address"});
    return;
  }
  shared_->waiting.emplace_back(id, std::move(request));
  startWaiting();
}

void CurlHttpClient::startWaiting() {
  while (!shared_->waiting.empty() && shared_->workers.size() < maxRunningRequests) {
    const std::uint64_t id = shared_->waiting.front().first;
    HttpRequest request = std::move(shared_->waiting.front().second);
    shared_->waiting.pop_front();
    try {
      // The thread is made before the map takes it, so a failed start leaves no entry in workers.
      shared_->workers.emplace(
          id, std::thread([shared = shared_.get(), id, request = std::move(request)] {
            shared->finish(id, fetch(request, shared->stopping));
          }));
    } catch (const std::system_error& error) {
      shared_->finish(id, {.isError = true, .error = error.what()});  // no thread: answer anyway
    }
  }
}

std::size_t CurlHttpClient::running() const {
  return shared_->workers.size();
}

void CurlHttpClient::deliver() {
  std::vector<std::pair<std::uint64_t, HttpResponse>> answered;
  {
    std::lock_guard lock(shared_->mutex);
    // The lock covers only the swap, so a completion may call get(), which can lock the same mutex
    // in finish().
    answered.swap(shared_->answered);
  }
  for (std::size_t i = 0; i < answered.size(); ++i) {
    auto& [id, response] = answered[i];
    if (auto worker = shared_->workers.find(id); worker != shared_->workers.end()) {
      // The worker has already stored its answer, so the join waits only for the thread to exit.
      worker->second.join();
      shared_->workers.erase(worker);
      // The freed slot is refilled before the completion runs, so a throwing completion does not
      // hold up the queue.
      startWaiting();
    }
    // Taken out of the map before the call, so it cannot run twice even if it throws.
    auto completion = shared_->completions.extract(id);
    try {
      if (completion && completion.mapped()) completion.mapped()(response);
    } catch (...) {
      // The answers not yet delivered go first next time, so every request still answers once.
      std::lock_guard lock(shared_->mutex);
      shared_->answered.insert(shared_->answered.begin(),
                               std::make_move_iterator(answered.begin() + i + 1),
                               std::make_move_iterator(answered.end()));
      throw;
    }
  }
}

}  // namespace engine
