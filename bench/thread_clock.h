#pragma once
// The processor time of the calling thread, in seconds: on a machine shared with other work the
// time others take of the same core is left out of every figure.
#include <time.h>

inline double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
