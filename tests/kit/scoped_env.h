#pragma once
// An environment variable set (or removed) for one scope and given back its
// old value at the end, also when an ASSERT leaves the test early: the tests
// of a program share one process, and the next one must not inherit a driver
// choice or a file name.
#include <optional>
#include <string>

class ScopedEnv {
 public:
  ScopedEnv(std::string name, const std::string& value);  // set
  explicit ScopedEnv(std::string name);                   // removed
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};
