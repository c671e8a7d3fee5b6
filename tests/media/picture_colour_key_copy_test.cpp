#include "media/colour_key_copy.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ColourKeyCopy, Rgb565To555Conversions) {
  struct Case {
    uint16_t in, out;
  } cases[] = {{0xFFFF, 0x7FFF}, {0xF800, 0x7C00}, {0x07E0, 0x03E0}, {0x001F, 0x001F},
               {0x0020, 0x0000}, {0x0040, 0x0020}, {0x0000, 0x0000}};
  for (const Case& c : cases) EXPECT_EQ(Rgb565To555(c.in), c.out) << std::hex << c.in;
}

// Source rows of 8 pixels, destination rows of 12; both with a pitch wider
// than the pixels, so that a copy that strays shows up in the gaps.
class Copy : public ::testing::Test {
 protected:
  static constexpr int32_t SrcPitchPixels = 10, DstPitchPixels = 14;
  void SetUp() override {
    src.assign(SrcPitchPixels * 4, 0xAAAA);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 8; ++x)
        src[size_t(y * SrcPitchPixels + x)] = uint16_t(0x1000 + y * 16 + x);
    dst.assign(DstPitchPixels * 6, 0x5555);
  }
  uint16_t& S(int x, int y) { return src[size_t(y * SrcPitchPixels + x)]; }
  uint16_t D(int x, int y) const { return dst[size_t(y * DstPitchPixels + x)]; }
  std::vector<uint16_t> src, dst;
};

TEST_F(Copy, PlainCopyWritesOnlyTheRectangleAndSkipsTheKey) {
  S(3, 1) = 0x0777;
  const TRect r{1, 1, 6, 3};  // width 5
  ColorKeyCopy16(src.data(), dst.data(), &r, 4, 2, 0x0777, SrcPitchPixels * 2, DstPitchPixels * 2);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < DstPitchPixels; ++x) {
      const bool inside = x >= 4 && x < 9 && y >= 2 && y < 4;
      const int sx = x - 4 + 1, sy = y - 2 + 1;
      const uint16_t expected = !inside || (sx == 3 && sy == 1) ? 0x5555 : S(sx, sy);
      ASSERT_EQ(D(x, y), expected) << x << "," << y;
    }
}

TEST_F(Copy, EmptyRectanglesDrawNothing) {
  const TRect rects[] = {{2, 1, 2, 3}, {2, 1, 5, 1}, {5, 1, 2, 3}};
  for (const TRect& r : rects) {
    ColorKeyCopy16(src.data(), dst.data(), &r, 0, 0, 0, SrcPitchPixels * 2, DstPitchPixels * 2);
    ColorKeyCopy565To555(src.data(), dst.data(), &r, 0, 0, 0, SrcPitchPixels * 2,
                         DstPitchPixels * 2);
  }
  EXPECT_EQ(dst, std::vector<uint16_t>(DstPitchPixels * 6, 0x5555));
}

TEST_F(Copy, ConvertingCopyComparesTheConvertedKey) {
  S(0, 0) = 0x0020;  // differs from key 0 only in the lowest green bit
  S(1, 0) = 0x0000;
  S(2, 0) = 0xFFFF;
  S(3, 0) = 0xF800;
  S(4, 0) = 0x07E0;
  const TRect r{0, 0, 5, 1};
  ColorKeyCopy565To555(src.data(), dst.data(), &r, 0, 0, 0, SrcPitchPixels * 2, DstPitchPixels * 2);
  EXPECT_EQ(D(0, 0), 0x5555) << "0x0020 is transparent once converted";
  EXPECT_EQ(D(1, 0), 0x5555);
  EXPECT_EQ(D(2, 0), 0x7FFF);
  EXPECT_EQ(D(3, 0), 0x7C00);
  EXPECT_EQ(D(4, 0), 0x03E0);
  EXPECT_EQ(D(5, 0), 0x5555);

  dst.assign(DstPitchPixels * 6, 0x5555);
  ColorKeyCopy16(src.data(), dst.data(), &r, 0, 0, 0, SrcPitchPixels * 2, DstPitchPixels * 2);
  EXPECT_EQ(D(0, 0), 0x0020) << "the plain copy keeps it";
  EXPECT_EQ(D(1, 0), 0x5555);
}

TEST_F(Copy, WholeBufferAtItsEdgesStaysInside) {
  // Exactly sized buffers: the sanitizer build sees any access past them.
  std::vector<uint16_t> s(5 * 3, 0x1234), d(5 * 3, 0);
  const TRect r{0, 0, 5, 3};
  ColorKeyCopy16(s.data(), d.data(), &r, 0, 0, 0, 10, 10);
  EXPECT_EQ(d, s);
  std::fill(d.begin(), d.end(), 0);
  ColorKeyCopy565To555(s.data(), d.data(), &r, 0, 0, 0, 10, 10);
  EXPECT_EQ(d, std::vector<uint16_t>(15, Rgb565To555(0x1234)));
}

}  // namespace
