// The benchmarks' main: Google Benchmark's own, except that a row which failed its set-up
// (FailRun) fails the whole program, so that a script or a person running it cannot take a row
// that measured nothing for a figure.
#include <benchmark/benchmark.h>

#include "bench/run_failure.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return RunFailed() ? 1 : 0;
}
