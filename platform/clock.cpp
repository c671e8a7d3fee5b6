/*
 * Answers ticks, date-time and sleeping from the system, or from the fake clock registered in
 * g_fake. Real ticks are monotonic, so setting the system time moves Now but not them.
 */
#include "platform/clock.h"

#include <time.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {
std::atomic<TFakeClock*> g_fake{nullptr};

uint32_t MonotonicMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  const uint64_t ms = uint64_t(ts.tv_sec) * 1000u + uint64_t(ts.tv_nsec) / 1000000u;
  // The cast drops the high bits: 4294967296 ms, about 49.7 days, gives 0 again.
  return uint32_t(ms);
}

// Days between 1899-12-30 and 1970-01-01.
constexpr double UnixEpochAsDateTime = 25569.0;
}  // namespace

uint32_t GetTickCount() {
  if (TFakeClock* f = g_fake.load()) return f->Tick();
  return MonotonicMs();
}

uint32_t timeGetTime() {
  return GetTickCount();
}

TDateTime Now() {
  if (TFakeClock* f = g_fake.load()) return f->NowValue();
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  localtime_r(&ts.tv_sec, &local);
  // Adding the zone offset makes the result local time; 43200 such seconds give 25569.5, noon on
  // 1970-01-01.
  const double seconds = double(ts.tv_sec) + double(local.tm_gmtoff) + double(ts.tv_nsec) / 1e9;
  return UnixEpochAsDateTime + seconds / 86400.0;
}

void Sleep(uint32_t ms) {
  if (TFakeClock* f = g_fake.load()) {
    f->Advance(ms);
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void YieldThread() {
  std::this_thread::yield();
}

TFakeClock::TFakeClock(uint32_t startTick, TDateTime startNow) : tick_(startTick), now_(startNow) {
  g_fake.store(this);
}

TFakeClock::~TFakeClock() {
  TFakeClock* expected = this;
  // Clears the pointer only if it is still this clock, so a fake registered later stays in force.
  g_fake.compare_exchange_strong(expected, nullptr);
}

void TFakeClock::Advance(uint32_t ms) {
  tick_ += ms;
  now_ += double(ms) / MSecsPerDay;
}

void TFakeClock::SetTick(uint32_t tick) {
  tick_ = tick;
}
