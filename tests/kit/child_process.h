#pragma once
// A program the test starts without a shell, its output and errors going to
// a file; stopped with SIGTERM and waited for at the end, or by Stop.
#include <string>
#include <vector>

class ChildProcess {
 public:
  ChildProcess(const std::vector<std::string>& args, const std::string& outputFile);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return pid_ > 0; }
  // Started and not ended yet (an ended program is waited for here).
  bool Running();
  void Stop();

 private:
  int pid_ = -1;
};
