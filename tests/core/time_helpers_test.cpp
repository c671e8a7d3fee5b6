#include "core/time_helpers.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/clock.h"

namespace {
constexpr double OneSecond = 1.0 / 86400.0;

TEST(TimePassed, ComparesWholeMillisecondsSinceTheStamp) {
  TFakeClock clock(5000, 46000.5);
  EXPECT_FALSE(TimePassed(1000, Now()));
  EXPECT_TRUE(TimePassed(1000, Now() - OneSecond));
  EXPECT_FALSE(TimePassed(1000, Now() - OneSecond * 0.998));
  EXPECT_FALSE(TimePassed(0, Now() + OneSecond));
  EXPECT_TRUE(TimePassed(0, Now()));
}

TEST(TicksPassed, TrueOnceTheIntervalHasPassed) {
  TFakeClock clock(5000);
  const double stamp = GetTickCount();
  EXPECT_FALSE(TicksPassed(100, stamp));
  clock.Advance(99);
  EXPECT_FALSE(TicksPassed(100, stamp));
  clock.Advance(1);
  EXPECT_TRUE(TicksPassed(100, stamp));
  EXPECT_TRUE(TicksPassed(100, 0.0));
}

TEST(TicksPassed, KeepsWorkingAcrossTheTickCountWrap) {
  TFakeClock clock(0xFFFFFFF0u);
  const double stamp = GetTickCount();
  clock.Advance(0x20);  // the tick count is now 0x10
  EXPECT_FALSE(TicksPassed(100, stamp));
  clock.Advance(70);
  EXPECT_TRUE(TicksPassed(100, stamp));
}

struct DateCase {
  uint16_t y, m, d;
  bool valid;
  double value;
};
void PrintTo(const DateCase& c, std::ostream* os) {
  *os << c.y << "-" << c.m << "-" << c.d;
}

class EncodeDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(EncodeDate, ChecksTheDayAndCountsFrom1899) {
  const DateCase c = GetParam();
  TDateTime date = -7;
  EXPECT_EQ(EncodeDateChecked(c.y, c.m, c.d, date), c.valid);
  EXPECT_EQ(date, c.valid ? c.value : -7);
}

INSTANTIATE_TEST_SUITE_P(
    Days, EncodeDate,
    ::testing::Values(DateCase{2000, 2, 29, true, 36585}, DateCase{1900, 2, 29, false, 0},
                      DateCase{0, 1, 1, false, 0}, DateCase{1899, 12, 30, true, 0},
                      DateCase{1900, 1, 1, true, 2}, DateCase{2024, 4, 31, false, 0},
                      DateCase{2024, 13, 1, false, 0}, DateCase{9999, 12, 31, true, 2958465}));

TEST(DateTimeText, DateSpaceAndTwoDigitTime) {
  TDateTime noon;
  ASSERT_TRUE(EncodeDateChecked(2024, 3, 7, noon));
  EXPECT_EQ(DateTimeText(noon + 0.5), "07/03/2024 12:00:00");
  EXPECT_EQ(DateTimeText(noon + (9 * 3600 + 5 * 60) / 86400.0), "07/03/2024 09:05:00");
  EXPECT_EQ(DateTimeText(noon + 86399.0 / 86400.0), "07/03/2024 23:59:59");
}

TEST(PosEx, FindsFromAOneBasedStart) {
  EXPECT_EQ(PosEx("ab", "xxabab", 4), 5);
  EXPECT_EQ(PosEx("ab", "xxabab", 6), 0);
  EXPECT_EQ(PosEx("ab", "xxabab"), 3);
  EXPECT_EQ(PosEx("", "xxabab", 1), 0);
  EXPECT_EQ(PosEx("ab", "xxabab", 0), 0);
  EXPECT_EQ(PosEx("ab", "xxabab", 99), 0);
}

struct LineCase {
  int32_t x0, y0, x1, y1, step, count;
  TPoint expected;
};
void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1 << " step " << c.step << " of "
      << c.count;
}

class LinePoints : public ::testing::TestWithParam<LineCase> {};

TEST_P(LinePoints, MovesTowardTheTarget) {
  const LineCase c = GetParam();
  EXPECT_EQ(LinePoint(c.x0, c.y0, c.x1, c.y1, c.step, c.count), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Paths, LinePoints,
                         ::testing::Values(LineCase{0, 0, 100, 0, 1, 5, {0, 0}},
                                           LineCase{0, 0, 100, 0, 5, 5, {100, 0}},
                                           LineCase{0, 0, 0, 0, 3, 5, {0, 0}},
                                           LineCase{100, 0, 0, 0, 5, 5, {0, 0}},
                                           LineCase{0, 0, 0, 100, 5, 5, {0, 100}},
                                           LineCase{10, 10, 40, 50, 2, 3, {25, 30}},
                                           LineCase{10, 10, 40, 50, 3, 3, {40, 50}},
                                           // Far apart: the squares do not fit 32 bits.
                                           LineCase{-40000, 0, 40000, 0, 1, 2, {-40000, 0}}));
}  // namespace
