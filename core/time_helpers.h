#pragma once
// Small shared routines: the interval tests behind nearly every timed
// behaviour of the client, the date-time text, a substring search from a
// position and the points of a straight flight path.
#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "platform/types.h"

// True when at least ms milliseconds lie between the date-time stamp and now;
// a stamp in the future gives false.
bool TimePassed(uint32_t ms, TDateTime stamp);
// True when at least ms milliseconds have passed since the tick count held in
// stamp. The difference is taken on the 32-bit tick count, so the test keeps
// working when the tick count wraps after 49.7 days.
bool TicksPassed(uint32_t ms, double stamp);
// The same against a tick count the caller holds, such as the frame time.
bool TicksPassed(uint32_t ms, double stamp, uint32_t now);

// "dd/mm/yyyy hh:mm:ss".
std::string DateTimeText(TDateTime value);
// "yyyy/mm/dd hh:mm"; empty for a value outside the years 1899..9999.
std::string DateTimeMinutesText(TDateTime value);
// "mmddhhnnss": month, day, hour (00-23), minute and second, two digits each.
std::string MonthSecondText(TDateTime value);
// "dddd, mmmm d日, yyyy, hh:mm:ss AM/PM" with the English day and month names, the hour of
// 12 and the mark 日 as its Big5 bytes A4 E9.
std::string LongStampText(TDateTime value);
// False (date unchanged) for a day that does not exist in 1..9999.
bool EncodeDateChecked(uint16_t year, uint16_t month, uint16_t day, TDateTime& date);

// 1-based position of sub in text at or after start; 0 when absent, when sub
// is empty or when start lies outside the text.
int32_t PosEx(const std::string& sub, const std::string& text, int32_t start = 1);

// Point number step (1 = the start) of count points on the way from
// (x0, y0) toward (x1, y1); the last point lies just short of the target.
TPoint LinePoint(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t step, int32_t count);
