// Prefetcher: work done on worker threads ahead of its use, by name.
//
// Each add() starts one worker that runs its jobs in the order given;
// take() hands over one job's result (or throws what the job threw), waiting
// for it when its worker has not reached it yet. A prefetcher made with a
// limit lets each worker run ahead of the takes by that many results at most,
// so that large results (decoded images) are not all held at once; a take
// that has to wait lifts the limit for that worker, so that a name taken out
// of order is never kept waiting behind results nobody takes. Destroying the
// prefetcher stops the workers after the job each is running and waits for
// them. The jobs must touch nothing the caller's thread uses meanwhile. A
// worker frees what the libraries keep for its thread (such as SDL's error
// text) before it ends, so a finished worker leaves nothing behind.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <future>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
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

  /// `ahead`: how many finished results each worker may hold before they are taken.
  explicit Prefetcher(std::size_t ahead = std::numeric_limits<std::size_t>::max())
      : ahead_(ahead) {}
  ~Prefetcher() {
    for (std::jthread& worker : workers_) worker.request_stop();
    workers_.clear();  // joins
  }
  Prefetcher(const Prefetcher&) = delete;
  Prefetcher& operator=(const Prefetcher&) = delete;

  /// Starts the jobs; a name already added and not yet taken is left out.
  void add(std::vector<Job> jobs) {
    auto lane = std::make_shared<Lane>();
    std::vector<std::packaged_task<Result()>> tasks;
    for (Job& job : jobs) {
      if (pending_.contains(job.name)) continue;
      auto& task = tasks.emplace_back(std::move(job.work));
      pending_.emplace(std::move(job.name), Pending{.result = task.get_future(), .lane = lane});
    }
    if (tasks.empty()) return;
    workers_.emplace_back(
        [tasks = std::move(tasks), lane, ahead = ahead_](const std::stop_token& stop) mutable {
          for (auto& task : tasks) {
            {
              std::unique_lock lock(lane->mutex);
              if (!lane->taken.wait(lock, stop,
                                    [&] { return lane->untaken < ahead || lane->unbounded; }))
                break;
              ++lane->untaken;
            }
            task();
          }
          releaseWorkerThreadState();
        });
  }

  /// False while the job is added and has not run yet, so that take() would wait for it.
  [[nodiscard]] bool done(std::string_view name) const {
    const auto found = pending_.find(name);
    return found == pending_.end() ||
           found->second.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }

  /// The job's result, once; empty for a name not added or already taken.
  std::optional<Result> take(std::string_view name) {
    const auto found = pending_.find(name);
    if (found == pending_.end()) return std::nullopt;
    Pending pending = std::move(found->second);
    pending_.erase(found);
    const bool ready =
        pending.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    {
      const std::lock_guard lock(pending.lane->mutex);
      if (ready)
        --pending.lane->untaken;
      else
        pending.lane->unbounded = true;
    }
    pending.lane->taken.notify_all();
    return pending.result.get();
  }

 private:
  /// One worker's count of results run and not yet taken.
  struct Lane {
    std::mutex mutex;
    std::condition_variable_any taken;
    std::size_t untaken = 0;
    bool unbounded = false;
  };
  struct Pending {
    std::future<Result> result;
    std::shared_ptr<Lane> lane;
  };

  std::size_t ahead_;
  std::map<std::string, Pending, std::less<>> pending_;
  std::vector<std::jthread> workers_;
};

}  // namespace engine
