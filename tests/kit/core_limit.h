#pragma once
// The core size limit of processes, for the tests of the program's own: this
// test program's soft limit raised for one scope, so that the programs it
// starts inherit a limit that lets cores be written, and given back at the
// end; and the soft limit of a running process as /proc tells it.
#include <string>

class ScopedCoreLimit {
 public:
  ScopedCoreLimit();
  ~ScopedCoreLimit();
  ScopedCoreLimit(const ScopedCoreLimit&) = delete;
  ScopedCoreLimit& operator=(const ScopedCoreLimit&) = delete;

  // The soft limit in force, in bytes, as /proc writes it.
  const std::string& Soft() const { return soft_; }

 private:
  unsigned long long oldSoft_ = 0;
  std::string soft_;
};

// The soft core size limit of the process with that id; empty when it is gone.
std::string CoreLimitOf(const std::string& pid);
