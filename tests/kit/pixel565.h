#pragma once
// A 24-bit colour written as 0xRRGGBB, as the tests' fixture pictures give
// it, in the display's 16-bit RGB565 form.
#include <cstdint>

inline uint16_t Rgb565(uint32_t rgb) {
  return uint16_t(((rgb >> 19) & 0x1F) << 11 | ((rgb >> 10) & 0x3F) << 5 | ((rgb >> 3) & 0x1F));
}
