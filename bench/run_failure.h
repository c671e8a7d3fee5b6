#pragma once
// A benchmark whose set-up finds nothing to measure fails the run: its row reports why, and the
// program ends with a status other than 0 once every row has run (bench/run_main.cpp is the
// benchmarks' main).
#include <benchmark/benchmark.h>

void FailRun(benchmark::State& state, const char* why);
bool RunFailed();
