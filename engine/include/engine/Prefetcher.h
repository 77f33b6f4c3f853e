// Prefetcher: work done on worker threads ahead of its use, by name.
//
// Each add() starts one worker that runs its jobs in the order given;
// take() hands over one job's result (or throws what the job threw), waiting
// for it when its worker has not reached it yet. Destroying the prefetcher
// stops the workers after the job each is running and waits for them. The
// jobs must touch nothing the caller's thread uses meanwhile. A worker frees
// what the libraries keep for its thread (such as SDL's error text) before it
// ends, so a finished worker leaves nothing behind.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

/// Frees what the libraries keep for the calling thread; every worker calls it last.
void releaseWorkerThreadState();

template <typename Result>
class Prefetcher {
 public:
  struct Job {
    std::string name;
    std::function<Result()> work;
  };

  Prefetcher() = default;
  ~Prefetcher() {
    for (std::jthread& worker : workers_) worker.request_stop();
    workers_.clear();  // joins
  }
  Prefetcher(const Prefetcher&) = delete;
  Prefetcher& operator=(const Prefetcher&) = delete;

  /// Starts the jobs; a name already added and not yet taken is left out.
  void add(std::vector<Job> jobs) {
    std::vector<std::packaged_task<Result()>> tasks;
    for (Job& job : jobs) {
      if (pending_.contains(job.name)) continue;
      auto& task = tasks.emplace_back(std::move(job.work));
      pending_.emplace(std::move(job.name), task.get_future());
    }
    if (tasks.empty()) return;
    workers_.emplace_back([tasks = std::move(tasks)](const std::stop_token& stop) mutable {
      for (auto& task : tasks) {
        if (stop.stop_requested()) break;
        task();
      }
      releaseWorkerThreadState();
    });
  }

  /// False while the job is added and has not run yet, so that take() would wait for it.
  [[nodiscard]] bool done(std::string_view name) const {
    const auto found = pending_.find(name);
    return found == pending_.end() ||
           found->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }

  /// The job's result, once; empty for a name not added or already taken.
  std::optional<Result> take(std::string_view name) {
    const auto found = pending_.find(name);
    if (found == pending_.end()) return std::nullopt;
    std::future<Result> result = std::move(found->second);
    pending_.erase(found);
    return result.get();
  }

 private:
  std::map<std::string, std::future<Result>, std::less<>> pending_;
  std::vector<std::jthread> workers_;
};

}  // namespace engine
