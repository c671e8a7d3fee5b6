#include "platform/codepage.h"

#include <gtest/gtest.h>

namespace {

std::string Utf8Of(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += char(c);
  } else if (c < 0x800) {
    s += char(0xC0 | (c >> 6));
    s += char(0x80 | (c & 0x3F));
  } else {
    s += char(0xE0 | (c >> 12));
    s += char(0x80 | ((c >> 6) & 0x3F));
    s += char(0x80 | (c & 0x3F));
  }
  return s;
}

TEST(CodePage874, EveryThaiCharacterSurvivesTheRoundTrip) {
  // Code page 874 holds U+0E01..U+0E3A and U+0E3F..U+0E5B at bytes 0xA1..0xFB.
  int count = 0;
  for (char32_t c = 0x0E01; c <= 0x0E5B; ++c) {
    if (c > 0x0E3A && c < 0x0E3F) continue;
    const std::string utf8 = Utf8Of(c);
    const std::string bytes = Utf8ToCp874(utf8);
    ASSERT_EQ(bytes.size(), 1u) << std::hex << uint32_t(c);
    EXPECT_EQ(uint8_t(bytes[0]), uint8_t(c - 0x0E01 + 0xA1));
    EXPECT_EQ(Cp874ToUtf8(bytes), utf8);
    ++count;
  }
  EXPECT_EQ(count, 87);
}

TEST(CodePage874, LiteralsAndUnknownCharacters) {
  const std::string& s = cp874("สวัสดี ok");
  EXPECT_EQ(s, std::string("\xCA\xC7\xD1\xCA\xB4\xD5 ok"));
  EXPECT_EQ(&cp874("สวัสดี ok"), &s);  // converted once
  EXPECT_EQ(Utf8ToCp874("a中b"), "a?b");
  EXPECT_EQ(Cp874ToUtf8(""), "");
}

// Conversions are kept open from text to text: a text cut inside a
// character, or holding bytes the code page lacks, leaves nothing behind
// for the next one.
TEST(CodePage874, EachTextStartsAfresh) {
  const std::string thai = Utf8Of(0x0E01);
  EXPECT_EQ(Utf8ToCp874("a" + thai.substr(0, 2)), "a?");
  EXPECT_EQ(Utf8ToCp874(thai), "\xA1");
  EXPECT_EQ(Cp874ToUtf8("\xA1\xFF"), thai);
  EXPECT_EQ(Cp874ToUtf8("\xA1"), thai);
  EXPECT_EQ(Utf8ToCp950("\xE4\xB8"), "?");
  EXPECT_EQ(Cp950ToUtf8(Utf8ToCp950("不存在")), "不存在");
}

TEST(CodePage950, DataFileMessagesSurviveTheRoundTrip) {
  const char* texts[] = {
      ".bmp 不存在",        "Npc.Dat檔不存在",     "Npc.dat 版本不符, 請立刻更新",
      " <讀Npc.Dat檔錯誤>", "讀Formula.Dat檔錯誤", "BlissBag.Dat size 錯誤"};
  for (const char* t : texts) {
    SCOPED_TRACE(t);
    const std::string big5 = cp950(t);
    EXPECT_NE(big5, t);
    EXPECT_EQ(big5.find('?'), std::string::npos);
    EXPECT_EQ(Cp950ToUtf8(big5), t);
  }
  // 不 is A4 A3 in Big5.
  EXPECT_EQ(Utf8ToCp950("不"), "\xA4\xA3");
}

TEST(CodePage, MalformedInputNeverStopsTheConversion) {
  EXPECT_EQ(Cp950ToUtf8(std::string("a\xA4", 2)), "a");
  EXPECT_EQ(Utf8ToCp874(std::string("x\xFF"
                                    "y",
                                    3)),
            "x?y");
  EXPECT_EQ(Gb2312ToUtf8(Utf8ToGb2312("简体")), "简体");
}

}  // namespace
