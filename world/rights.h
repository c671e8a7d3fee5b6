#pragma once
// The rights class of a character id: a few fixed id ranges are kept for
// staff and special characters.
#include <cstdint>

// 0 for an ordinary character; 5 to 8 mark staff.
uint8_t RightClassOfId(int32_t id);

// A staff character: rights class 5, 6, 7 or 8.
bool IsStaffId(int32_t id);

// Whether the rights class of the id may use the numbered function of the
// game; codes past 106, and those the table leaves out, no class may use.
bool IsRightAllowed(int32_t id, int32_t code);
