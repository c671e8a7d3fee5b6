#pragma once
// The rights class of a character id: a few fixed id ranges are kept for
// staff and special characters.
#include <cstdint>

// 0 for an ordinary character; 5 to 8 mark staff.
uint8_t RightClassOfId(int32_t id);

// A staff character: rights class 5, 6, 7 or 8.
bool IsStaffId(int32_t id);

// Not built yet: the table of functions by rights class; no function is allowed.
inline bool IsRightAllowed(int32_t, int32_t) {
  return false;
}
