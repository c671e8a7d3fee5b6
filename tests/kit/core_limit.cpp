/*
 * Raises this process's soft core limit for a scope, and reads any process's soft limit from /proc
 * as text, so the two can be compared.
 */
#include "tests/kit/core_limit.h"

#include <sys/resource.h>

#include <fstream>
#include <sstream>

namespace {
// A limit that lets a core be written, within any hard limit but 0.
constexpr rlim_t RaisedLimit = 1 << 20;
}  // namespace

ScopedCoreLimit::ScopedCoreLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_CORE, &limit);
  oldSoft_ = limit.rlim_cur;
  // The smaller of RaisedLimit and the hard limit: unlimited gives 1048576, 4096 stays 4096, and 0
  // stays 0.
  limit.rlim_cur = limit.rlim_max == RLIM_INFINITY || limit.rlim_max > RaisedLimit ? RaisedLimit
                                                                                   : limit.rlim_max;
  setrlimit(RLIMIT_CORE, &limit);
  soft_ = std::to_string(limit.rlim_cur);
}

ScopedCoreLimit::~ScopedCoreLimit() {
  rlimit limit{};
  // Read again so that only the soft limit is changed back.
  getrlimit(RLIMIT_CORE, &limit);
  limit.rlim_cur = rlim_t(oldSoft_);
  setrlimit(RLIMIT_CORE, &limit);
}

std::string CoreLimitOf(const std::string& pid) {
  std::ifstream limits("/proc/" + pid + "/limits");
  std::string line;
  const std::string name = "Max core file size";
  while (std::getline(limits, line)) {
    if (line.rfind(name, 0) != 0) continue;
    // The soft limit is the first field after the name; the hard one follows it.
    std::istringstream fields(line.substr(name.size()));
    std::string soft;
    fields >> soft;
    return soft;
  }
  return "";
}
