/*
 * Tests whether an interval has run out, turns date-times into text and calendar fields into
 * date-times, and adds a substring search and a point on a line. The text functions go through
 * SplitDateTime, which rounds to whole milliseconds before DecodeDays works out the calendar date;
 * EncodeDateChecked goes the other way from the same day zero. No state is kept between calls, and
 * the clock is read only in TimePassed and the two-argument TicksPassed.
 */
#include "core/time_helpers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
// A tie goes to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
int64_t R(double v) {
  return std::llrint(v);
}

// Days since 1899-12-30 to a civil date (proleptic Gregorian).
void DecodeDays(int64_t days, int& year, int& month, int& day) {
  // Shift to days since 0000-03-01.
  int64_t z = days + 693594 + 306 - 1;
  // An era is 400 years or 146097 days. The adjustment for a negative z makes the division round
  // down, which keeps doe within 0..146096.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  // Years run from March here, so a leap day falls at the end. Day 1 gives z 693900, era 4, doe
  // 109512, yoe 299, doy 305 and mp 9: 1899-12-31.
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  day = int(doy - (153 * mp + 2) / 5 + 1);
  month = int(mp < 10 ? mp + 3 : mp - 9);
  year = int(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

bool IsLeapYear(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// m must be 1..12, as it indexes the table unchecked.
int DaysInMonth(int y, int m) {
  static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}
}  // namespace

bool TimePassed(uint32_t ms, TDateTime stamp) {
  const int64_t elapsed = R((Now() - stamp) * MSecsPerDay);
  if (elapsed < 0) return false;
  return elapsed >= int64_t(ms);
}

bool TicksPassed(uint32_t ms, double stamp) {
  return TicksPassed(ms, stamp, GetTickCount());
}

bool TicksPassed(uint32_t ms, double stamp, uint32_t now) {
  // NaN and stamps too large for int64_t are compared as doubles, because converting them would be
  // undefined; NaN counts as passed.
  if (!(std::fabs(stamp) < 9.0e18)) return !(double(ms) > double(now) - stamp);
  const uint32_t from = uint32_t(uint64_t(int64_t(stamp)));
  // Unsigned subtraction carries over the wrap: from 4294967000 to 704 is 1000 ms.
  return now - from >= ms;
}

namespace {
struct TDateParts {
  int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};

TDateParts SplitDateTime(TDateTime value) {
  // Whole milliseconds first: a time of day such as 09:05:00 is not an exact
  // binary fraction of a day and would otherwise show as 09:04:59.
  int64_t ms = R(value * MSecsPerDay);
  int64_t days = ms / 86400000;
  int64_t msOfDay = ms % 86400000;
  // Before day 0 the fraction still counts forward within its day: -1.25 is day -1 at 06:00, not
  // 18:00.
  if (msOfDay < 0) {
    msOfDay = -msOfDay;
  }
  const int64_t seconds = msOfDay / 1000;
  TDateParts p;
  DecodeDays(days, p.Year, p.Month, p.Day);
  p.Hour = int(seconds / 3600);
  p.Minute = int(seconds / 60 % 60);
  p.Second = int(seconds % 60);
  return p;
}
}  // namespace

std::string DateTimeText(TDateTime value) {
  const TDateParts p = SplitDateTime(value);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", p.Day, p.Month, p.Year, p.Hour,
                p.Minute, p.Second);
  return buf;
}

std::string DateTimeMinutesText(TDateTime value) {
  // Days 1..2958465 are the years 1900..9999, the dates a date-time can hold.
  if (!(value >= 0 && value < 2958466)) return std::string();
  const TDateParts p = SplitDateTime(value);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d", p.Year, p.Month, p.Day, p.Hour,
                p.Minute);
  return buf;
}

std::string MonthSecondText(TDateTime value) {
  const TDateParts p = SplitDateTime(value);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%02d%02d%02d%02d%02d", p.Month % 100, p.Day % 100, p.Hour % 100,
                p.Minute % 100, p.Second % 100);
  return buf;
}

std::string LongStampText(TDateTime value) {
  static constexpr const char* dayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                              "Thursday", "Friday", "Saturday"};
  static constexpr const char* monthNames[12] = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};
  // The negated test turns NaN away as well, and a day count of 0 or more keeps the weekday index
  // valid.
  if (!(value >= 0 && value < 2958466)) return std::string();
  const TDateParts p = SplitDateTime(value);
  // Day 0, 1899-12-30, was a Saturday.
  const int64_t days = R(value * MSecsPerDay) / 86400000;
  const char* dayName = dayNames[size_t((days + 6) % 7)];
  const char* monthName = monthNames[size_t(p.Month - 1)];
  // Hours 0 and 12 both show as 12; 13 shows as 1.
  const int hour12 = p.Hour % 12 == 0 ? 12 : p.Hour % 12;
  char buf[96];
  std::snprintf(buf, sizeof buf, "%s, %s %d\xA4\xE9, %04d, %02d:%02d:%02d %s", dayName, monthName,
                p.Day, p.Year, hour12, p.Minute, p.Second, p.Hour < 12 ? "AM" : "PM");
  return buf;
}

bool EncodeDateChecked(uint16_t year, uint16_t month, uint16_t day, TDateTime& date) {
  // The month is checked first because DaysInMonth indexes by it.
  if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
  if (day < 1 || day > DaysInMonth(year, month)) return false;
  int dayOfYear = day;
  for (int i = 1; i < month; ++i) dayOfYear += DaysInMonth(year, i);
  const int y = year - 1;
  // For 1900-01-01, y is 1899: 693135 + 474 - 18 + 4 + 1 - 693594 = 2.
  date = double(y * 365 + y / 4 - y / 100 + y / 400 + dayOfYear - 693594);
  return true;
}

int32_t PosEx(const std::string& sub, const std::string& text, int32_t start) {
  if (sub.empty() || start < 1 || size_t(start) > text.size()) return 0;
  const size_t at = text.find(sub, size_t(start - 1));
  return at == std::string::npos ? 0 : int32_t(at + 1);
}

TPoint LinePoint(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t step, int32_t count) {
  TPoint result{x0, y0};
  const int64_t dx = int64_t(x0) - x1;
  const int64_t dy = int64_t(y0) - y1;
  const int64_t dist = R(std::sqrt(double(dx * dx + dy * dy)));
  if (dist == 0) return result;
  // The 0.001 keeps a count of 1 from dividing by zero. With distance 100, step 3 and count 5, d
  // is 50.
  const double d = double(R(double(dist) / (double(count) - 1 + 0.001) * (double(step) - 1)));
  // Here 0.001 covers a vertical path: k becomes huge, so nearly all of d goes into oy.
  const double k = std::fabs(double(dy) / (double(dx) + 0.001));
  const int64_t ox = R(d / std::sqrt(k * k + 1));
  const int64_t oy = R(d * k / std::sqrt(k * k + 1));
  result.X = int32_t(dx < 0 ? x0 + ox : x0 - ox);
  result.Y = int32_t(dy < 0 ? y0 + oy : y0 - oy);
  return result;
}
