#pragma once
// GB2312 text (simplified Chinese) to Big5 (traditional Chinese), character by
// character: what a player on a simplified-Chinese system types reaches the
// game in the Big5 code page of its Chinese texts.
#include <array>
#include <cstdint>
#include <string>

// One entry for every code of the GB2312 area: lead bytes 0xA1..0xF7 (87
// rows) by trail bytes 0xA1..0xFE (94 cells). An entry is the Big5 code of the
// same character (traditional form for a simplified one), lead byte high, or
// 0x2020 (two spaces) where Big5 has none.
constexpr int32_t kGbTableSize = 87 * 94;
extern const std::array<uint16_t, kGbTableSize> GbToBig5Table;

// The table is built into the program; kept so that start-up fills the
// conversion tables at the one place it always did.
void InitGbTables();

// The table index of the first two bytes of s, taken unsigned: negative for a
// byte below 0xA1; -1 when s is shorter than two bytes.
int32_t GbIndex(const std::string& s);
// The first byte of s in 0xA1..0xF7 and the second in 0xA1..0xFE.
bool IsGbPair(const std::string& s);
// The high byte of code, then its low byte.
std::string CodeToPair(uint16_t code);

// Every GB2312 pair becomes its two Big5 bytes (two spaces when Big5 has no
// such character); any other byte, a lone lead byte at the end included, is
// copied unchanged.
void GbToBig5(const std::string& src, std::string& dst);
