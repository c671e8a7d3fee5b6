#include "core/body_reader.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cstdint>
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
// Each number field at every start, of the whole width, cut or wholly past the end: a strict
// reader reads it only where all its bytes are there and otherwise throws without moving; a
// message reader reads the bytes that are there and 0 for the rest.
TEST(BodyReader, NumberFieldsAtEveryStartReadTheirBytesOrTheRulesOfTheirKind) {
  const std::string bytes("\x81\x92\xA3\xB4\xC5\xD6\xE7", 7);
  struct Width {
    const char* name;
    size_t n;
    uint32_t (*read)(TBodyReader&);
  };
  const Width widths[] = {
      {"u8", 1, [](TBodyReader& r) { return uint32_t(r.U8()); }},
      {"u16", 2, [](TBodyReader& r) { return uint32_t(r.U16()); }},
      {"i32", 4, [](TBodyReader& r) { return uint32_t(r.I32()); }},
      {"u32", 4, [](TBodyReader& r) { return r.U32(); }},
  };
  for (const Width& w : widths)
    for (size_t start = 0; start <= bytes.size() + 2; ++start) {
      uint32_t expected = 0;
      for (size_t i = 0; i < w.n; ++i)
        if (start + i < bytes.size()) expected |= uint32_t(uint8_t(bytes[start + i])) << (8 * i);
      TBodyReader message = TBodyReader::Message(bytes, start);
      EXPECT_EQ(w.read(message), expected) << w.name << " at " << start;
      EXPECT_EQ(message.Offset(), start + w.n) << w.name << " at " << start;
      if (start > bytes.size()) continue;
      TBodyReader strict(bytes, start);
      if (start + w.n <= bytes.size()) {
        EXPECT_EQ(w.read(strict), expected) << w.name << " at " << start;
        EXPECT_EQ(strict.Offset(), start + w.n);
      } else {
        EXPECT_THROW(w.read(strict), EReaderError) << w.name << " at " << start;
        EXPECT_EQ(strict.Offset(), start) << w.name << " at " << start;
      }
    }
}

// A message reader moved past the end by any length (a start before the first body byte, a
// skip or a block of a length from the message) stays past it: its position never wraps round
// to the bytes at the start, however many fields are read after.
TEST(MessageReader, APositionFarPastTheEndNeverWrapsToTheStart) {
  const std::string bytes("\x07\x07\x07\x07", 4);
  struct Far {
    const char* name;
    size_t start;
    size_t skip;
    bool block;
  };
  const Far cases[] = {
      {"start_before_the_body", SIZE_MAX, 0, false},
      {"skip_of_any_length", 0, SIZE_MAX, false},
      {"skip_a_byte_short", 0, SIZE_MAX - 1, false},
      {"block_of_any_length", 1, SIZE_MAX - 2, true},
  };
  for (const Far& c : cases) {
    TBodyReader in = TBodyReader::Message(bytes, c.start);
    if (c.block) {
      EXPECT_EQ(in.Block(c.skip), bytes.substr(1)) << c.name;
    } else if (c.skip > 0) {
      in.Skip(c.skip);
    }
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(in.U8(), 0) << c.name;
      EXPECT_EQ(in.U16(), 0) << c.name;
      EXPECT_EQ(in.U32(), 0u) << c.name;
    }
    EXPECT_EQ(in.Text(), "") << c.name;
    EXPECT_TRUE(in.AtEnd()) << c.name;
  }
}
// A server message cut anywhere: every field kind read at every cut against
// the same fields read from the whole message with the cut-off bytes zeroed
// (numbers) or dropped (texts).
TEST(MessageReader, FieldsCutAtEveryPositionReadTheMissingBytesAsZero) {
  for (size_t keep = 1; keep <= Sample.size(); ++keep) {
    const std::string cut = Sample.substr(0, keep);
    std::string zeroed = cut + std::string(Sample.size() - keep, '\0');
    TBodyReader in = TBodyReader::Message(cut);
    TBodyReader ref(zeroed);
    EXPECT_EQ(in.U8(), ref.U8()) << keep;
    EXPECT_EQ(in.Bool(), ref.Bool()) << keep;
    EXPECT_EQ(in.U16(), ref.U16()) << keep;
    EXPECT_EQ(in.I32(), ref.I32()) << keep;
    const std::string name = in.LText();
    const size_t nameEnd = std::min<size_t>(keep, 12);
    EXPECT_EQ(name, keep > 9 ? Sample.substr(9, nameEnd - 9) : "") << keep;
    EXPECT_EQ(in.Offset(), keep > 8 ? 12u : 9u) << "a missing length byte reads as 0";
    EXPECT_EQ(in.Text(), keep > 12 ? Sample.substr(12, keep - 12) : "") << keep;
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(in.Remaining(), 0u);
  }
}

TEST(MessageReader, ReadsFarPastTheEndAreZerosAndEmpty) {
  const std::string one("\x07", 1);
  TBodyReader in = TBodyReader::Message(one, 40);
  EXPECT_EQ(in.U8(), 0);
  EXPECT_EQ(in.I32(), 0);
  EXPECT_EQ(in.Double(), 0.0);
  EXPECT_EQ(in.Text(), "");
  EXPECT_EQ(in.Block(3), "");
  char block[4] = {1, 2, 3, 4};
  TBodyReader::Message(one).Block(block, sizeof block);
  EXPECT_EQ(std::string(block, 4), std::string("\x07\0\0\0", 4));
}

TEST(MessageReader, OnlyAnEmptyBodyFailsAtItsFirstRead) {
  const std::string empty;
  for (int kind = 0; kind < 5; ++kind) {
    TBodyReader in = TBodyReader::Message(empty);
    try {
      switch (kind) {
        case 0:
          in.U8();
          break;
        case 1:
          in.I32();
          break;
        case 2:
          in.Text();
          break;
        case 3:
          in.LText();
          break;
        default:
          in.Double();
          break;
      }
      ADD_FAILURE() << "kind " << kind << " read an empty body";
    } catch (const EReaderError& e) {
      EXPECT_EQ(e.Offset(), 0u);
    }
  }
}

}  // namespace
