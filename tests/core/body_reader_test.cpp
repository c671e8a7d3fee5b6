#include "core/body_reader.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstring>
#include <string>

namespace {
const std::string Sample(
    "\x05\x01\xBB\x01\xFF\xFF\xFF\xFF\x03"
    "abc"
    "tail",
    16);

TEST(BodyReader, ReadsEachFieldKindInOrder) {
  TBodyReader in(Sample);
  EXPECT_EQ(in.U8(), 5);
  EXPECT_TRUE(in.Bool());
  EXPECT_EQ(in.U16(), 443);
  EXPECT_EQ(in.I32(), -1);
  EXPECT_EQ(in.LText(), "abc");
  EXPECT_EQ(in.Offset(), 12u);
  EXPECT_EQ(in.Text(), "tail");
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(in.Text(), "");
}

TEST(BodyReader, UnsignedAndDoubleAreLittleEndian) {
  const double value = 46000.25;
  std::string bytes("\xFE\xFF\xFF\xFF", 4);
  char raw[8];
  std::memcpy(raw, &value, 8);
  bytes.append(raw, 8);
  TBodyReader in(bytes);
  EXPECT_EQ(in.U32(), 0xFFFFFFFEu);
  EXPECT_EQ(in.Double(), value);
}

TEST(BodyReader, BoolIsTrueOnlyForOne) {
  const std::string bytes("\x00\x01\x02\xFF", 4);
  TBodyReader in(bytes);
  EXPECT_FALSE(in.Bool());
  EXPECT_TRUE(in.Bool());
  EXPECT_FALSE(in.Bool());
  EXPECT_FALSE(in.Bool());
}

struct ShortRead {
  const char* name;
  size_t size;       // bytes of the body
  size_t skipFirst;  // bytes taken before the failing read
  int kind;          // which read fails
  size_t offset;     // where the error says the bytes ran out
};
void PrintTo(const ShortRead& c, std::ostream* os) {
  *os << c.name;
}

class BodyReaderPastEnd : public ::testing::TestWithParam<ShortRead> {};

TEST_P(BodyReaderPastEnd, ThrowsWithTheOffsetAndDoesNotMove) {
  const ShortRead c = GetParam();
  const std::string bytes(c.size, '\x07');
  TBodyReader in(bytes);
  in.Skip(c.skipFirst);
  const size_t before = in.Offset();
  try {
    switch (c.kind) {
      case 0:
        in.U8();
        break;
      case 1:
        in.U16();
        break;
      case 2:
        in.I32();
        break;
      case 3:
        in.Double();
        break;
      case 4:
        in.LText();
        break;
      case 5:
        in.Block(3);
        break;
      case 6:
        in.Skip(2);
        break;
    }
    FAIL() << "no error";
  } catch (const EReaderError& e) {
    EXPECT_EQ(e.Offset(), c.offset);
  }
  EXPECT_EQ(in.Offset(), before);
}

INSTANTIATE_TEST_SUITE_P(Reads, BodyReaderPastEnd,
                         ::testing::Values(ShortRead{"u8_on_empty", 0, 0, 0, 0},
                                           ShortRead{"u16_one_byte", 3, 2, 1, 2},
                                           ShortRead{"i32_three_bytes", 5, 2, 2, 2},
                                           ShortRead{"double_seven_bytes", 7, 0, 3, 0},
                                           // 0x07 says seven bytes follow; only two do.
                                           ShortRead{"ltext_longer_than_body", 3, 0, 4, 1},
                                           ShortRead{"block", 4, 2, 5, 2},
                                           ShortRead{"skip", 1, 0, 6, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BodyReader, StartPastTheEndIsAnError) {
  EXPECT_THROW(TBodyReader(std::string("ab"), 3), EReaderError);
  TBodyReader atEnd(std::string("ab"), 2);
  EXPECT_TRUE(atEnd.AtEnd());
}

TEST(BodyReader, ReadsFromRawMemory) {
  const unsigned char bytes[] = {0x34, 0x12};
  TBodyReader in(bytes, sizeof bytes);
  EXPECT_EQ(in.U16(), 0x1234);
  char out[1];
  EXPECT_THROW(in.Block(out, 1), EReaderError);
}
}  // namespace
