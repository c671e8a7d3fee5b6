/*
 * Parks at most one thread on a condition variable until work arrives. A joinable thread_ is the
 * sign that a spare is waiting. Handing over work stores it, sets given_ and moves the handle to
 * the caller, all under mutex_, and only then wakes the thread, which runs that one job and ends.
 */
#include "platform/spare_thread.h"

#include <condition_variable>
#include <mutex>
#include <utility>

namespace {
class TSpareThread {
 public:
  ~TSpareThread() {
    // One never used ends with the program, having run nothing.
    std::thread idle;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!thread_.joinable()) return;
      given_ = true;
      idle = std::move(thread_);
    }
    ready_.notify_one();
    // Joined with mutex_ released, because the spare must take it again to leave its wait.
    idle.join();
  }

  void Make() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (thread_.joinable()) return;
    given_ = false;
    work_ = nullptr;
    thread_ = std::thread([this] { Run(); });
  }

  std::thread Start(std::function<void()> work) {
    std::thread spare;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!thread_.joinable()) return std::thread(std::move(work));
      work_ = std::move(work);
      given_ = true;
      spare = std::move(thread_);
    }
    ready_.notify_one();
    return spare;
  }

 private:
  void Run() {
    std::function<void()> work;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // The predicate covers a notify that comes before the thread waits: given_ is already true,
      // so it goes straight on.
      ready_.wait(lock, [this] { return given_; });
      work = std::move(work_);
    }
    // Empty when the destructor did the waking.
    if (work) work();
  }

  std::mutex mutex_;
  std::condition_variable ready_;
  bool given_ = false;
  std::function<void()> work_;
  std::thread thread_;  // the spare one while it waits for work
};

TSpareThread g_spareThread;
}  // namespace

void MakeSpareThread() {
  g_spareThread.Make();
}

std::thread StartThread(std::function<void()> work) {
  return g_spareThread.Start(std::move(work));
}
