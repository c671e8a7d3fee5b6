// Whether a row of the benchmark program failed its set-up (FailRun).
#include "bench/run_failure.h"

namespace {
bool benchRunFailed = false;
}  // namespace

void FailRun(benchmark::State& state, const char* why) {
  benchRunFailed = true;
  state.SkipWithError(why);
}

bool RunFailed() {
  return benchRunFailed;
}
