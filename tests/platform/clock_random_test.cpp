/*
 * Checks the tick clock, the date-time clock and the random numbers. A TFakeClock stands in for
 * the real clock while it is in scope, so time moves only when a test advances it or sleeps. The
 * random tests set the seed first, which makes their draws the same on each run.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/clock.h"
#include "platform/random.h"

namespace {

TEST(Clock, FakeClockDrivesTicksAndNow) {
  TFakeClock clock(0xFFFFFF00u, 46000.0);
  EXPECT_EQ(GetTickCount(), 0xFFFFFF00u);
  EXPECT_EQ(timeGetTime(), 0xFFFFFF00u);
  const uint32_t before = GetTickCount();
  // 0xFFFFFF00 + 0x200 passes 2^32 and leaves 0x100, while Now simply grows by 512 ms, as a
  // fraction of a day.
  clock.Advance(0x200);  // past the 32-bit wrap
  EXPECT_EQ(GetTickCount(), 0x100u);
  EXPECT_EQ(TickDiff(before, GetTickCount()), 0x200u);
  EXPECT_NEAR(Now(), 46000.0 + 512.0 / MSecsPerDay, 1e-12);
}

TEST(Clock, SleepOnTheFakeClockAdvancesItInsteadOfWaiting) {
  TFakeClock clock(0xFFFFFFF0u, 46000.0);
  // Ten minutes: a real wait would outlast the test's time limit.
  Sleep(600000);
  // The unsigned sum wraps as the clock does, to 600000 - 16 = 599984.
  EXPECT_EQ(GetTickCount(), 0xFFFFFFF0u + 600000u);
  EXPECT_NEAR(Now(), 46000.0 + 600000.0 / MSecsPerDay, 1e-9);
  Sleep(0);
  YieldThread();
  EXPECT_EQ(GetTickCount(), 0xFFFFFFF0u + 600000u);
}

TEST(Clock, TickDifferencesAcrossTheWrap) {
  struct Case {
    uint32_t from, to, diff;
  };
  // Unsigned subtraction carries over the wrap: 0x10 - 0xFFFFFFF0 = 0x20. The last case shows that
  // the order matters, as one tick backwards reads as 0xFFFFFFFF.
  const Case cases[] = {{0, 100, 100},
                        {0xFFFFFFF0u, 0x10, 0x20},
                        {0xFFFFFFFFu, 0, 1},
                        {5, 5, 0},
                        {1, 0, 0xFFFFFFFFu}};
  for (const Case& c : cases) EXPECT_EQ(TickDiff(c.from, c.to), c.diff);
}

TEST(Clock, RealClockMovesForwardAndNowIsAPlausibleDate) {
  const uint32_t a = GetTickCount();
  const uint32_t b = GetTickCount();
  EXPECT_LT(TickDiff(a, b), 1000u);
  // Between 2020-01-01 (43831) and 2100-01-01 (73051) as a date-time.
  EXPECT_GT(Now(), 43831.0);
  EXPECT_LT(Now(), 73051.0);
}

TEST(Random, RangeAndZero) {
  SetRandSeed(12345);
  // A range of zero or less gives 0; otherwise results run from 0 to one below the range.
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(Random(-5), 0);
  EXPECT_EQ(Random(1), 0);
  std::set<int32_t> seen;
  for (int i = 0; i < 2000; ++i) {
    const int32_t v = Random(7);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 7);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 7u);
  for (int i = 0; i < 1000; ++i) {
    const double f = RandomFloat();
    ASSERT_GE(f, 0.0);
    ASSERT_LT(f, 1.0);
  }
}

TEST(Random, SeededDrawsRepeat) {
  SetRandSeed(99);
  std::vector<int32_t> first;
  for (int i = 0; i < 20; ++i) first.push_back(Random(1000));
  SetRandSeed(99);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Random(1000), first[size_t(i)]);
}

}  // namespace
