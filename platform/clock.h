#pragma once
// The one clock of the client: the 32-bit millisecond tick count that wraps
// (GetTickCount, timeGetTime) and Now as a date-time (days since 1899-12-30).
// Tests replace the real clock with a fake one they advance by hand.
#include <cstdint>

using TDateTime = double;

uint32_t GetTickCount();
uint32_t timeGetTime();
TDateTime Now();

constexpr double MSecsPerDay = 86400000.0;

// Milliseconds from `from` to `to` across the 32-bit wrap.
inline uint32_t TickDiff(uint32_t from, uint32_t to) {
  return to - from;
}

// A hand-driven clock for tests. While one exists, GetTickCount, timeGetTime
// and Now answer from it.
class TFakeClock {
 public:
  explicit TFakeClock(uint32_t startTick = 1000, TDateTime startNow = 46000.5);
  ~TFakeClock();
  TFakeClock(const TFakeClock&) = delete;
  TFakeClock& operator=(const TFakeClock&) = delete;

  void Advance(uint32_t ms);
  void SetTick(uint32_t tick);
  uint32_t Tick() const { return tick_; }
  TDateTime NowValue() const { return now_; }

 private:
  uint32_t tick_;
  TDateTime now_;
};
