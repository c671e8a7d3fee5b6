#pragma once
// The one clock of the client: the 32-bit millisecond tick count that wraps
// (GetTickCount, timeGetTime), Now as a date-time (days since 1899-12-30),
// and waiting on it. Tests replace the real clock with a fake one they
// advance by hand.
#include <cstdint>

using TDateTime = double;

uint32_t GetTickCount();
uint32_t timeGetTime();
TDateTime Now();

// Waits ms milliseconds on the calling thread. Under a fake clock nothing
// waits: the fake clock moves on by ms and the call returns at once.
void Sleep(uint32_t ms);

// Gives the rest of the calling thread's time slice to any other thread that
// is ready to run.
void YieldThread();

constexpr double MSecsPerDay = 86400000.0;

// Milliseconds from `from` to `to` across the 32-bit wrap.
inline uint32_t TickDiff(uint32_t from, uint32_t to) {
  return to - from;
}

// A hand-driven clock for tests. While one exists, GetTickCount, timeGetTime
// and Now answer from it, and Sleep advances it.
class TFakeClock {
 public:
  explicit TFakeClock(uint32_t startTick = 1000, TDateTime startNow = 46000.5);
  ~TFakeClock();
  TFakeClock(const TFakeClock&) = delete;
  TFakeClock& operator=(const TFakeClock&) = delete;

  void Advance(uint32_t ms);
  void SetTick(uint32_t tick);
  // Moves the date-time by a number of days, backwards too (the user sets the clock).
  void ShiftNow(TDateTime days) { now_ += days; }
  uint32_t Tick() const { return tick_; }
  TDateTime NowValue() const { return now_; }

 private:
  uint32_t tick_;
  TDateTime now_;
};
