/*
 * Checks the TFConnect codecs that turn message fields into byte strings and back, without any
 * connection. Numbers travel with the low byte first. Each row of the decoder table goes through
 * four decoders, which shows how they read the same input. Missing bytes count as zero and surplus
 * ones are ignored, for doubles as well.
 */
#include "core/protocol.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstring>
#include <string>
#include <vector>

namespace {
// Appending one by one keeps zero bytes, which a literal without a length would lose.
std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(char(b));
  return s;
}

TEST(FieldCodecs, EncodersGiveLittleEndianBytes) {
  EXPECT_EQ(TFConnect::WordToStr2(0x01BB), B({0xBB, 0x01}));
  EXPECT_EQ(TFConnect::IntToStr4(-1), B({0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(TFConnect::IntToStr4(300), B({0x2C, 0x01, 0x00, 0x00}));
  EXPECT_EQ(TFConnect::LongToStr4(0x80000001u), B({0x01, 0x00, 0x00, 0x80}));
  EXPECT_EQ(TFConnect::IntToStr4(int32_t(0x80000001u)), TFConnect::LongToStr4(0x80000001u));
  EXPECT_EQ(TFConnect::BoolToChr(true), B({1}));
  EXPECT_EQ(TFConnect::BoolToChr(false), B({0}));
}

struct DecodeCase {
  std::string bytes;
  uint16_t word;
  int32_t integer;
  bool flag;
};
void PrintTo(const DecodeCase& c, std::ostream* os) {
  *os << c.bytes.size() << " bytes, " << c.integer;
}

class FieldDecoders : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(FieldDecoders, ShortFieldsCountMissingBytesAsZero) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(TFConnect::Str2ToWord(c.bytes), c.word);
  EXPECT_EQ(TFConnect::Str4ToInt(c.bytes), c.integer);
  EXPECT_EQ(TFConnect::Str4ToLong(c.bytes), uint32_t(c.integer));
  EXPECT_EQ(TFConnect::ChrToBool(c.bytes), c.flag);
}

// For 01 00 01 the word is 1, since only two bytes are read, while the integer is 0x10001. The
// flag is true only when the first byte is exactly 1, so 07 and 02 give false.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldDecoders,
    ::testing::Values(DecodeCase{B({}), 0, 0, false}, DecodeCase{B({0x07}), 7, 7, false},
                      DecodeCase{B({0xBB, 0x01}), 443, 443, false},
                      DecodeCase{B({0x01, 0x00, 0x01}), 1, 0x10001, true},
                      DecodeCase{B({0xFF, 0xFF, 0xFF, 0xFF}), 0xFFFF, -1, false},
                      // Bytes beyond the ones needed are ignored.
                      DecodeCase{B({0x2C, 0x01, 0x00, 0x00, 0x55, 0x66}), 300, 300, false},
                      DecodeCase{B({0x02}), 2, 2, false}));

TEST(FieldCodecs, DoubleFromEightRawBytes) {
  const double value = -1234.5;
  char raw[8];
  std::memcpy(raw, &value, 8);
  // The two extra characters must not change the result.
  EXPECT_EQ(TFConnect::Str8ToDouble(std::string(raw, 8) + "xx"), value);
  EXPECT_EQ(TFConnect::Str8ToDouble(""), 0.0);
  // Missing high bytes are 0: seven bytes of 1.0 (00 .. 00 F0 3F) lose the 3F.
  const std::string one("\x00\x00\x00\x00\x00\x00\xF0\x3F", 8);
  double expected;
  const char seven[8] = {0, 0, 0, 0, 0, 0, char(0xF0), 0};
  std::memcpy(&expected, seven, 8);
  EXPECT_EQ(TFConnect::Str8ToDouble(one.substr(0, 7)), expected);
}

TEST(FieldCodecs, BufferCopiesBothWays) {
  std::vector<uint8_t> block(401);
  for (size_t i = 0; i < block.size(); ++i) block[i] = uint8_t(i * 7);
  const std::string s = TFConnect::BufferToStr(block.data(), block.size());
  ASSERT_EQ(s.size(), 401u);
  // The 0xEE filling would show up at a position that was not copied.
  std::vector<uint8_t> back(401, 0xEE);
  TFConnect::StrToBuffer(s, back.data(), back.size());
  EXPECT_EQ(back, block);
  EXPECT_EQ(TFConnect::BufferToStr(block.data(), 0), "");
}

// The size passed is the limit: six of the 20 characters are copied, and bytes 6 and 7 keep their
// 0xEE. An empty string leaves the first byte as it was.
TEST(FieldCodecs, StrToBufferNeverWritesPastTheBlock) {
  std::vector<uint8_t> block(8, 0xEE);
  TFConnect::StrToBuffer(std::string(20, 'x'), block.data(), 6);
  EXPECT_EQ(std::string(block.begin(), block.end()), std::string("xxxxxx\xEE\xEE", 8));
  TFConnect::StrToBuffer("", block.data(), block.size());
  EXPECT_EQ(block[0], 'x');
}
}  // namespace
