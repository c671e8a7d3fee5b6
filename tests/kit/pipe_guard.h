#pragma once
// Named pipes standing where game files belong, for the tests of a start
// that must not wait on them. A guard thread frees a reader stuck on one of
// them once the wait has run out, so that a start that waits is a failure
// of its test rather than the end of the run.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class PipeGuard {
 public:
  // Generous: a guard against a hang, never a measure of speed.
  explicit PipeGuard(std::chrono::milliseconds wait = std::chrono::seconds(30));
  ~PipeGuard();
  PipeGuard(const PipeGuard&) = delete;
  PipeGuard& operator=(const PipeGuard&) = delete;

  // Makes a pipe at the path (with slashes; an entry there goes first).
  void Make(const std::string& path);
  // How often a reader had to be freed; 0 when nothing waited on a pipe.
  int Freed() const;

 private:
  void Watch();
  std::chrono::milliseconds wait_;
  std::vector<std::string> pipes_;
  mutable std::mutex mutex_;
  std::condition_variable stop_;
  bool stopping_ = false;
  int freed_ = 0;
  std::thread watcher_;
};
