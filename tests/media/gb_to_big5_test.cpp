/*
 * Checks a GB2312 to Big5 lookup table and the string conversion that goes with it. The table
 * tests read entries by lead and trail byte through one index formula; the string tests convert
 * whole byte strings and compare the result byte for byte. The entry 0x2020, two spaces, stands
 * for a pair without a Big5 form, so in these cases the output is as long as the input.
 */
#include "media/gb_to_big5.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/codepage.h"
#include "tests/kit/byte_string.h"

namespace {

// Rows of 94 trail bytes follow one another from lead 0xA1, so 0xB0AE sits at 15 * 94 + 13 = 1423.
// The lead must lie in 0xA1..0xF7 and the trail in 0xA1..0xFE, or the index is wrong.
uint16_t Entry(int lead, int trail) {
  return GbToBig5Table[size_t((lead - 0xA1) * 94 + (trail - 0xA1))];
}

std::string Convert(const std::string& src) {
  // The leftover text exposes a conversion that appends to dst instead of replacing it.
  std::string dst = "old";
  GbToBig5(src, dst);
  return dst;
}

}  // namespace

TEST(GbToBig5Table, TellingEntries) {
  InitGbTables();
  struct Case {
    int Gb;
    uint16_t Big5;
  };
  const Case cases[] = {
      {0xA1A1, 0x2020}, {0xA3B1, 0xA2B0}, {0xA4A1, 0xC6E7}, {0xB0A1, 0xB0DA}, {0xB0AE, 0xB752},
      {0xB0EC, 0xBFEC}, {0xB9FA, 0xB0EA}, {0xD6D0, 0xA4A4}, {0xF7FE, 0x2020},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Entry(c.Gb >> 8, c.Gb & 0xFF), c.Big5) << std::hex << c.Gb;
  }
}

TEST(GbToBig5Table, CountsAndBlankRows) {
  ASSERT_EQ(GbToBig5Table.size(), 8178u);
  int blank = 0;
  int same = 0;
  for (int lead = 0xA1; lead <= 0xF7; ++lead) {
    for (int trail = 0xA1; trail <= 0xFE; ++trail) {
      const uint16_t code = Entry(lead, trail);
      if (code == 0x2020) {
        ++blank;
        continue;
      }
      // A real Big5 code: lead 0xA1..0xF9, trail 0x40..0x7E or 0xA1..0xFE.
      const int hi = code >> 8;
      const int lo = code & 0xFF;
      EXPECT_TRUE(hi >= 0xA1 && hi <= 0xF9) << std::hex << code;
      EXPECT_TRUE((lo >= 0x40 && lo <= 0x7E) || (lo >= 0xA1 && lo <= 0xFE)) << std::hex << code;
      // The two encodings number characters differently, so both codes go through UTF-8 before
      // they are compared.
      if (Cp950ToUtf8(CodeToPair(code)) == Gb2312ToUtf8(Bytes({lead, trail}))) ++same;
    }
  }
  const int mapped = 8178 - blank;
  EXPECT_EQ(blank, 1250);
  EXPECT_EQ(mapped, 6928);
  // About two thirds are the same character, the rest traditional forms.
  EXPECT_GT(same * 100 / mapped, 60);
  EXPECT_LT(same * 100 / mapped, 72);
  // These seven rows account for 7 * 94 = 658 of the 1250 blank entries.
  for (const int lead : {0xA7, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xAF}) {
    for (int trail = 0xA1; trail <= 0xFE; ++trail) {
      EXPECT_EQ(Entry(lead, trail), 0x2020) << std::hex << lead << trail;
    }
  }
}

TEST(GbToBig5, PairsAndSingleBytes) {
  struct Case {
    std::string Src;
    std::string Dst;
  };
  // Bytes that form no pair come out unchanged: a trail below 0xA1, a lone lead at the end, a lead
  // above 0xF7.
  const Case cases[] = {
      {"", ""},
      {"A" + Bytes({0xB0, 0xAE}), "A" + Bytes({0xB7, 0x52})},
      {Bytes({0xA1, 0xA1}), "  "},
      {Bytes({0xB0, 0x41}), Bytes({0xB0, 0x41})},
      {"xy" + Bytes({0xB0}), "xy" + Bytes({0xB0})},
      {Bytes({0xF8, 0xA1, 0xFF, 0xFE}), Bytes({0xF8, 0xA1, 0xFF, 0xFE})},
      {Bytes({0xD6, 0xD0, 0xB9, 0xFA}), Bytes({0xA4, 0xA4, 0xB0, 0xEA})},
      {Bytes({0xF7, 0xFE, 0x31}), "  1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Convert(c.Src), c.Dst);
  }
  // Simplified text comes out as its traditional Big5 form.
  EXPECT_EQ(Cp950ToUtf8(Convert(Utf8ToGb2312("中国爱办"))), "中國愛辦");
}

TEST(GbToBig5, IndexPairAndCode) {
  EXPECT_EQ(GbIndex(""), -1);
  EXPECT_EQ(GbIndex("\xA1"), -1);
  EXPECT_EQ(GbIndex("\xA1\xA1"), 0);
  EXPECT_EQ(GbIndex("\xB0\xAE"), (0xB0 - 0xA1) * 94 + (0xAE - 0xA1));
  // The last of 87 rows: 86 * 94 + 93.
  EXPECT_EQ(GbIndex("\xF7\xFE"), 8177);
  EXPECT_LT(GbIndex("AB"), 0);
  EXPECT_TRUE(IsGbPair("\xA1\xA1"));
  EXPECT_TRUE(IsGbPair("\xF7\xFE"));
  EXPECT_FALSE(IsGbPair("\xF8\xA1"));
  EXPECT_FALSE(IsGbPair("\xA1\xFF"));
  EXPECT_FALSE(IsGbPair("\xA0\xA1"));
  EXPECT_FALSE(IsGbPair("\xB0"));
  EXPECT_EQ(CodeToPair(0xB752), "\xB7\x52");
  EXPECT_EQ(CodeToPair(0x2020), "  ");
}
