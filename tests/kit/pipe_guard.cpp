#include "tests/kit/pipe_guard.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

PipeGuard::PipeGuard(std::chrono::milliseconds wait) : wait_(wait), watcher_([this] { Watch(); }) {}

PipeGuard::~PipeGuard() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  stop_.notify_all();
  watcher_.join();
}

void PipeGuard::Make(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  mkfifo(path.c_str(), 0600);
  std::lock_guard<std::mutex> lock(mutex_);
  pipes_.push_back(path);
}

int PipeGuard::Freed() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return freed_;
}

void PipeGuard::Watch() {
  std::unique_lock<std::mutex> lock(mutex_);
  if (stop_.wait_for(lock, wait_, [this] { return stopping_; })) return;
  // The wait ran out: every pipe that has a reader waiting on its open gets
  // a writer that leaves at once, and the reader reads an empty file. A
  // pipe without a reader refuses the writer, and nothing happens.
  while (!stopping_) {
    for (const std::string& pipe : pipes_) {
      const int fd = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd < 0) continue;
      close(fd);
      ++freed_;
    }
    stop_.wait_for(lock, std::chrono::milliseconds(100), [this] { return stopping_; });
  }
}
