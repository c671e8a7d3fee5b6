#include "tests/kit/scoped_env.h"

#include <cstdlib>
#include <utility>

namespace {
std::optional<std::string> Current(const std::string& name) {
  if (const char* v = std::getenv(name.c_str())) return std::string(v);
  return std::nullopt;
}
}  // namespace

ScopedEnv::ScopedEnv(std::string name, const std::string& value)
    : name_(std::move(name)), old_(Current(name_)) {
  setenv(name_.c_str(), value.c_str(), 1);
}

ScopedEnv::ScopedEnv(std::string name) : name_(std::move(name)), old_(Current(name_)) {
  unsetenv(name_.c_str());
}

ScopedEnv::~ScopedEnv() {
  if (old_)
    setenv(name_.c_str(), old_->c_str(), 1);
  else
    unsetenv(name_.c_str());
}
