#include "platform/core_dumps.h"

#include <sys/prctl.h>
#include <sys/resource.h>

namespace {
// The soft limit before the first ForbidCoreDumps; AllowCoreDumps puts it back.
bool startLimitKept = false;
rlim_t startLimit = 0;

void SetSoftCoreLimit(bool toStart) {
  rlimit limit{};
  if (getrlimit(RLIMIT_CORE, &limit) != 0) return;
  if (!startLimitKept) {
    startLimit = limit.rlim_cur;
    startLimitKept = true;
  }
  limit.rlim_cur = toStart ? startLimit : 0;
  setrlimit(RLIMIT_CORE, &limit);
}
}  // namespace

void ForbidCoreDumps() {
  // Both: a core handler behind a pipe is not held back by the size limit,
  // and a system that dumps even processes that are not dumpable (readable
  // by root alone) still honours the limit.
  SetSoftCoreLimit(false);
  prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

void AllowCoreDumps() {
  SetSoftCoreLimit(true);
  prctl(PR_SET_DUMPABLE, 1, 0, 0, 0);
}
