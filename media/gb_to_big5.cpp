/*
 * Converts GB2312 text to Big5 in one pass from left to right, looking each two-byte pair up in a
 * fixed table and copying other bytes as they are.
 */
#include "media/gb_to_big5.h"

void InitGbTables() {}

int32_t GbIndex(const std::string& s) {
  if (s.size() < 2) return -1;
  const int32_t lead = static_cast<unsigned char>(s[0]);
  const int32_t trail = static_cast<unsigned char>(s[1]);
  return (lead - 0xA1) * 94 + (trail - 0xA1);
}

bool IsGbPair(const std::string& s) {
  if (s.size() < 2) return false;
  const unsigned char lead = static_cast<unsigned char>(s[0]);
  const unsigned char trail = static_cast<unsigned char>(s[1]);
  return lead >= 0xA1 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE;
}

std::string CodeToPair(uint16_t code) {
  return std::string{char(code >> 8), char(code & 0xFF)};
}

void GbToBig5(const std::string& src, std::string& dst) {
  // Built apart from dst, so src and dst may be the same string.
  std::string out;
  out.reserve(src.size());
  size_t i = 0;
  while (i < src.size()) {
    const std::string pair{src[i], i + 1 < src.size() ? src[i + 1] : ' '};
    const int32_t index = GbIndex(pair);
    // The index alone is not enough: A2 A0 gives 94 - 1 = 93, a cell of the row before.
    if (IsGbPair(pair) && index >= 0 && index < kGbTableSize) {
      out += CodeToPair(GbToBig5Table[size_t(index)]);
      i += 2;
    } else {
      out += src[i];
      i += 1;
    }
  }
  dst = std::move(out);
}
