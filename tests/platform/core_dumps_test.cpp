#include "platform/core_dumps.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

rlim_t SoftCoreLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_CORE, &limit);
  return limit.rlim_cur;
}

// In a child of its own, so that the test program keeps its own flags: what
// forbidding and allowing again leave, one bit per check that failed.
TEST(CoreDumps, ForbiddenTheProcessIsNotDumpableWithNoCoreSizeAndAllowedBothComeBack) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    rlimit limit{};
    getrlimit(RLIMIT_CORE, &limit);
    // A start limit that is not 0, within what the hard limit allows.
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? 1 << 20 : limit.rlim_max;
    setrlimit(RLIMIT_CORE, &limit);
    const rlim_t start = SoftCoreLimit();
    int failed = start == 0 ? 1 : 0;
    ForbidCoreDumps();
    if (prctl(PR_GET_DUMPABLE, 0, 0, 0, 0) != 0) failed |= 2;
    if (SoftCoreLimit() != 0) failed |= 4;
    AllowCoreDumps();
    if (prctl(PR_GET_DUMPABLE, 0, 0, 0, 0) != 1) failed |= 8;
    if (SoftCoreLimit() != start) failed |= 16;
    _exit(failed);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
