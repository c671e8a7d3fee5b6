#pragma once
// TLoadingThread: runs one procedure once on a thread of its own. The main
// window waits for its loader before it frees anything, so that a close
// during loading cannot pull objects away from under it.
#include <functional>
#include <thread>

class TLoadingThread {
 public:
  explicit TLoadingThread(std::function<void()> method);
  ~TLoadingThread();
  TLoadingThread(const TLoadingThread&) = delete;
  TLoadingThread& operator=(const TLoadingThread&) = delete;

  void WaitFor();

 private:
  void Execute();
  std::function<void()> method_;
  std::thread thread_;
};
