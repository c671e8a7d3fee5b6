/*
 * Checks PaletteScaleBlit, which scales an 8-bit picture through a palette onto 16-bit pixels,
 * from single pixels up to whole pictures. The first tests fix the colour arithmetic of each mode,
 * by hand-worked cases and by a second, plain version of the formulas. Next come the choice of
 * source pixels when scaling, the clipping that changes both rectangles in place, and rectangles
 * that claim more than the buffers hold. The last test runs the vector paths against the per-pixel
 * path and relies on that one being right, which the earlier tests establish for whichever path is
 * current.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "media/palette_blit.h"
#include "media/palette_rows.h"

namespace {

// The fields are not masked, so r and b must stay within 31 and g within 63, or they run into
// their neighbours.
uint16_t Pack565(uint32_t r, uint32_t g, uint32_t b) {
  return uint16_t(r << 11 | g << 5 | b);
}
uint16_t Pack555(uint32_t r, uint32_t g, uint32_t b) {
  return uint16_t(r << 10 | g << 5 | b);
}

// One source pixel of palette entry 1 (colour c) over one destination pixel d.
uint16_t BlitOne(uint16_t d, uint16_t c, uint8_t mode, uint32_t colour, bool is565) {
  // Entry 1 is used and not 0, which shows that the key is the colour 0 found in the palette and
  // not the source byte 0.
  std::array<uint16_t, 256> palette{};
  palette[1] = c;
  const uint8_t src = 1;
  uint16_t dst = d;
  TRect dstRect{0, 0, 1, 1}, srcRect{0, 0, 1, 1};
  // The destination pitch is in bytes, 2 for one pixel; the source pitch is 1, as its pixels are
  // bytes.
  PaletteScaleBlit(1, 1, {&dst, 1}, {&src, 1}, palette, 2, 1, dstRect, srcRect, mode, colour,
                   is565);
  return dst;
}

// d is the pixel already there and c the palette colour drawn over it. The top five bits of colour
// are the strength t, from 0 to 31, and its low 24 bits are the tint.
struct TPixelCase {
  const char* what;
  uint8_t mode;
  bool is565;
  uint16_t d, c;
  uint32_t colour;
  uint16_t expected;
};
// Lets the test framework name a case in its messages instead of dumping the bytes of the struct.
void PrintTo(const TPixelCase& c, std::ostream* os) {
  *os << c.what;
}

class PaletteModes : public ::testing::TestWithParam<TPixelCase> {};

TEST_P(PaletteModes, WriteThePixelByTheMode) {
  const TPixelCase& p = GetParam();
  EXPECT_EQ(BlitOne(p.d, p.c, p.mode, p.colour, p.is565), p.expected);
}

// The weights t and 31 - t add up to 31 but the division is by 32, so full strength does not give
// the full colour: 31 x 31 / 32 = 30 and 63 x 31 / 32 = 61. With t = 16 the blue of
// blendBlueByTerms is 31 x 15 / 32 + 31 x 16 / 32 = 14 + 15 = 29, where dividing the sum would
// give 30. In tint565 the green 0x80 becomes 128 / 4 = 32, and 32 x 31 / 32 = 31.
INSTANTIATE_TEST_SUITE_P(
    Pixels, PaletteModes,
    ::testing::Values(
        TPixelCase{"copy", pbCopy, true, 0x1234, 0xBEEF, 0, 0xBEEF},
        TPixelCase{"copyWritesTheKey", pbCopy, true, 0x1234, 0, 0, 0},
        TPixelCase{"keyed", pbKeyed, true, 0x1234, 0xBEEF, 0, 0xBEEF},
        TPixelCase{"keyedLeavesTheKeyOut", pbKeyed, true, 0x1234, 0, 0, 0x1234},
        TPixelCase{"blendLeavesTheKeyOut", pbBlend, true, 0x1234, 0, 0xFF000000, 0x1234},
        TPixelCase{"addLeavesTheKeyOut", pbAdd, true, 0x1234, 0, 0xFF000000, 0x1234},
        TPixelCase{"tintLeavesTheKeyOut", pbTint, true, 0x1234, 0, 0xFFFFFFFF, 0x1234},
        // t = 0 still takes 1/32 off the destination: 31 becomes 30, 63 61.
        TPixelCase{"blendT0", pbBlend, true, 0xFFFF, Pack565(0, 0, 1), 0x07FFFFFF,
                   Pack565(30, 61, 30)},
        TPixelCase{"blendT0At555", pbBlend, false, 0x7FFF, Pack555(0, 0, 1), 0,
                   Pack555(30, 30, 30)},
        // Blue is divided term by term, red and green on the sum.
        TPixelCase{"blendBlueByTerms", pbBlend, true, 0xFFFF, 0xFFFF, 0x80000000,
                   Pack565(30, 61, 29)},
        TPixelCase{"blendT31", pbBlend, true, 0, Pack565(31, 63, 31), 0xF8000000,
                   Pack565(30, 61, 30)},
        // 0x8C >> 3 = 17: each channel gains (Cc x 17) div 32, up to its maximum.
        TPixelCase{"add17", pbAdd, true, Pack565(10, 20, 30), Pack565(31, 63, 31), 0x8CFFFFFF,
                   Pack565(26, 53, 31)},
        TPixelCase{"addHeldAt555Green", pbAdd, false, Pack555(0, 30, 0), Pack555(0, 31, 0),
                   0xF8000000, Pack555(0, 31, 0)},
        TPixelCase{"addGreenAt565", pbAdd, true, Pack565(0, 30, 0), Pack565(0, 31, 0), 0xF8000000,
                   Pack565(0, 60, 0)},
        TPixelCase{"addT0", pbAdd, true, 0x1234, 0xFFFF, 0x07FFFFFF, 0x1234},
        // Tint channels: r div 8, g div 4 (RGB565) or div 8 (RGB555), b div 8.
        TPixelCase{"tint565", pbTint, true, 0xAAAA, Pack565(0, 63, 31), 0xF8FF8040,
                   Pack565(30, 31, 7)},
        TPixelCase{"tint555", pbTint, false, 0x5555, Pack555(0, 31, 31), 0xF8FF8040,
                   Pack555(30, 15, 7)},
        TPixelCase{"tintT0", pbTint, true, 0, 0xFFFF, 0x00FFFFFF, Pack565(30, 61, 30)},
        TPixelCase{"mode5DrawsNothing", 5, true, 0x1234, 0xBEEF, 0xFFFFFFFF, 0x1234},
        TPixelCase{"mode255DrawsNothing", 255, false, 0x1234, 0xBEEF, 0, 0x1234}),
    [](const auto& info) { return std::string(info.param.what); });

// The modes' formulas channel by channel, on a spread of pixels and colours.
struct TChannels {
  // Channel values at the depth of the pixel format, not widened to 8 bits.
  uint32_t r, g, b;
};
TChannels Split(uint16_t p, bool is565) {
  return is565 ? TChannels{uint32_t(p >> 11) & 31, uint32_t(p >> 5) & 63, p & 31u}
               : TChannels{uint32_t(p >> 10) & 31, uint32_t(p >> 5) & 31, p & 31u};
}
uint16_t Join(TChannels c, bool is565) {
  return is565 ? Pack565(c.r, c.g, c.b) : Pack555(c.r, c.g, c.b);
}

// A slow reference that works on separate channels, so it shares no packed-pixel shortcut with the
// code under test. It leaves the key out of account; callers must pass a colour other than 0.
uint16_t Formula(uint16_t dp, uint16_t cp, uint8_t mode, uint32_t colour, bool is565) {
  const uint32_t t = colour >> 27;
  const TChannels d = Split(dp, is565), c = Split(cp, is565);
  const uint32_t gMax = is565 ? 63 : 31;
  switch (mode) {
    case pbBlend:
      // Red and green are divided after adding, blue before, which can make blue one lower.
      // Merging the terms would break the match with the blit.
      return Join({(d.r * (31 - t) + c.r * t) / 32, (d.g * (31 - t) + c.g * t) / 32,
                   d.b * (31 - t) / 32 + c.b * t / 32},
                  is565);
    case pbAdd:
      // Adding keeps all of the destination and stops at the channel's maximum: with t = 17, blue
      // 30 gains 31 x 17 / 32 = 16 and is held at 31.
      return Join({std::min(31u, d.r + c.r * t / 32), std::min(gMax, d.g + c.g * t / 32),
                   std::min(31u, d.b + c.b * t / 32)},
                  is565);
    // Only the tint mode gets here, as the test passes no others. The destination pixel plays no
    // part: the tint is mixed with the source colour.
    default: {
      const uint32_t rt = (colour >> 16 & 0xFF) / 8;
      // Green has six bits in 565 and five in 555, so the same tint byte is divided by 4 or by 8.
      const uint32_t gt = (colour >> 8 & 0xFF) / (is565 ? 4 : 8);
      const uint32_t bt = (colour & 0xFF) / 8;
      return Join({(c.r * (31 - t) + rt * t) / 32, (c.g * (31 - t) + gt * t) / 32,
                   c.b * (31 - t) / 32 + bt * t / 32},
                  is565);
    }
  }
}

TEST(PaletteFormulas, BlendAddAndTintFollowTheirFormulasInBothFormats) {
  // A fixed seed gives the same pixels on every run, so a failure can be repeated.
  uint32_t seed = 12345;
  auto next = [&] { return seed = seed * 1103515245u + 12345u; };
  for (bool is565 : {true, false})
    for (uint8_t mode : {pbBlend, pbAdd, pbTint})
      for (int n = 0; n < 3000; ++n) {
        const uint16_t mask = is565 ? 0xFFFF : 0x7FFF;
        // The shift drops the low bits, which repeat after short periods in a generator of this
        // kind. The mask keeps bit 15 clear in 555, where it belongs to no channel.
        const uint16_t d = uint16_t(next() >> 8) & mask;
        // Setting the lowest bit keeps the colour from being 0, the key, which the blit would skip
        // and the formula would not.
        const uint16_t c = uint16_t((next() >> 8) & mask) | 1;
        const uint32_t colour = next();
        ASSERT_EQ(BlitOne(d, c, mode, colour, is565), Formula(d, c, mode, colour, is565))
            << "mode " << int(mode) << " 565 " << is565 << " d " << d << " c " << c << " colour "
            << colour;
      }
}

// The source picture holds its column in the low nibble and its row in the
// high one; palette entry i is i + 1, so the destination tells which source
// pixel reached it.
struct TScaleCase {
  // The two lists are relative to the destination's corner: entry i of columns is the source
  // column expected at dst.Left + i.
  const char* what;
  TRect src, dst;
  std::vector<int> columns, rows;  // the source columns and rows drawn
};
void PrintTo(const TScaleCase& c, std::ostream* os) {
  *os << c.what;
}

class PaletteScaling : public ::testing::TestWithParam<TScaleCase> {};

TEST_P(PaletteScaling, PicksTheSourcePixelsByTheScaleInHundredths) {
  const TScaleCase& s = GetParam();
  // A destination row is 83 pixels long while the clip width is 80; the three spare pixels show a
  // write past the clip.
  constexpr int SrcPitch = 70, DstW = 80, DstH = 20, DstPitch = (DstW + 3) * 2;
  std::vector<uint8_t> src(size_t(SrcPitch) * 20);
  // The byte is y x 64 + x cut to 8 bits. It is unique for columns below 64 and rows below 4, and
  // the cases stay within that.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < SrcPitch; ++x) src[size_t(y * SrcPitch + x)] = uint8_t(y << 6 | x);
  std::array<uint16_t, 256> palette;
  for (int i = 0; i < 256; ++i) palette[size_t(i)] = uint16_t(i + 1);
  // The palette holds 1 to 256, so 0xFFFF can only be a pixel that was never written.
  std::vector<uint16_t> dst(size_t(DstPitch / 2) * DstH, 0xFFFF);
  TRect dstRect = s.dst, srcRect = s.src;
  PaletteScaleBlit(DstW, DstH, dst, src, palette, DstPitch, SrcPitch, dstRect, srcRect, pbCopy, 0,
                   true);
  for (int y = 0; y < DstH; ++y)
    for (int x = 0; x < DstW + 3; ++x) {
      const uint16_t got = dst[size_t(y * (DstPitch / 2) + x)];
      const int i = x - s.dst.Left, j = y - s.dst.Top;
      // Everything outside the expected block must be untouched, which also catches a row or
      // column too many.
      if (i < 0 || j < 0 || i >= int(s.columns.size()) || j >= int(s.rows.size())) {
        EXPECT_EQ(got, 0xFFFF) << x << "," << y;
        continue;
      }
      const int byte = (s.rows[size_t(j)] << 6 | s.columns[size_t(i)]) & 0xFF;
      EXPECT_EQ(got, byte + 1) << x << "," << y;
    }
}

std::vector<int> Steps(int from, int count, int step) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(from + i * step);
  return out;
}

// The scale is source size x 100 / destination size, cut to a whole number. Ten onto three gives
// 333, so the columns are 0, 333 / 100 = 3 and 666 / 100 = 6. Three onto ten gives 30: step 4 is
// 120 / 100 = 1, step 7 is 210 / 100 = 2. The sameSize case ends at row 20, the last one of the
// target.
INSTANTIATE_TEST_SUITE_P(
    Scales, PaletteScaling,
    ::testing::Values(TScaleCase{"halve64To32", {0, 0, 64, 1}, {0, 0, 32, 1}, Steps(0, 32, 2), {0}},
                      TScaleCase{"ten onto three", {0, 0, 10, 1}, {0, 0, 3, 1}, {0, 3, 6}, {0}},
                      TScaleCase{"stretchThreeToTen",
                                 {4, 1, 7, 3},
                                 {5, 2, 15, 6},
                                 {4, 4, 4, 4, 5, 5, 5, 6, 6, 6},
                                 {1, 1, 2, 2}},
                      TScaleCase{"sameSize", {2, 0, 6, 2}, {70, 18, 74, 20}, {2, 3, 4, 5}, {0, 1}}),
    [](const auto& info) {
      std::string n = info.param.what;
      // Test names may hold only letters, digits and underscores, and one of the cases has spaces.
      std::replace(n.begin(), n.end(), ' ', '_');
      return n;
    });

// The rectangles are both input and output of the blit, so a case lists them before and after.
// draws tells whether any pixel must have been written.
struct TClipCase {
  const char* what;
  int32_t clipW, clipH;
  TRect dst, src;            // before
  TRect dstAfter, srcAfter;  // after the call
  bool draws;
};
void PrintTo(const TClipCase& c, std::ostream* os) {
  *os << c.what;
}

class PaletteClip : public ::testing::TestWithParam<TClipCase> {};

TEST_P(PaletteClip, ClipsBothRectanglesInPlace) {
  const TClipCase& c = GetParam();
  // One byte value fills the picture, so whichever part is cut out, a drawn pixel has the same
  // colour and counting it is enough.
  std::vector<uint8_t> src(200 * 200, 1);
  std::array<uint16_t, 256> palette{};
  palette[1] = 0x0F0F;
  // The buffer is exactly the clip area, with no spare row to hide a write beyond it.
  std::vector<uint16_t> dst(size_t(std::max(c.clipW, 1)) * size_t(std::max(c.clipH, 1)), 0);
  TRect dstRect = c.dst, srcRect = c.src;
  PaletteScaleBlit(c.clipW, c.clipH, dst, src, palette, c.clipW * 2, 200, dstRect, srcRect, pbKeyed,
                   0, true);
  EXPECT_EQ(dstRect, c.dstAfter);
  EXPECT_EQ(srcRect, c.srcAfter);
  EXPECT_EQ(std::count(dst.begin(), dst.end(), 0x0F0F) > 0, c.draws);
}

// A cut is carried over to the source in proportion. topScaled loses 5 of 50 rows, which is 5 x
// 100 / 50 = 10 of the source; bottomScaled loses 20 of 50, so the source ends at 100 - 40 = 60.
// In allOutside the right edge moves from 800 to 640, left of the left edge, and the source ends
// at 100 - 160 = -60: the rectangles are left inverted and nothing is drawn. In
// narrowSourceKeepsItsLeft, 50 x 1 / 100 is 0, so the source is not cut.
INSTANTIATE_TEST_SUITE_P(
    Clips, PaletteClip,
    ::testing::Values(TClipCase{"left",
                                640,
                                100,
                                {-10, 0, 90, 100},
                                {0, 0, 100, 100},
                                {0, 0, 90, 100},
                                {10, 0, 100, 100},
                                true},
                      TClipCase{"right",
                                640,
                                100,
                                {600, 0, 700, 100},
                                {0, 0, 100, 100},
                                {600, 0, 640, 100},
                                {0, 0, 40, 100},
                                true},
                      TClipCase{"topScaled",
                                100,
                                100,
                                {0, -5, 50, 45},
                                {0, 0, 100, 100},
                                {0, 0, 50, 45},
                                {0, 10, 100, 100},
                                true},
                      TClipCase{"bottomScaled",
                                100,
                                30,
                                {0, 0, 10, 50},
                                {0, 0, 10, 100},
                                {0, 0, 10, 30},
                                {0, 0, 10, 60},
                                true},
                      // (-1 x 2) div 3 truncates toward zero: the source keeps its left.
                      TClipCase{"truncatesTowardZero",
                                10,
                                10,
                                {-1, 0, 2, 1},
                                {0, 0, 2, 1},
                                {0, 0, 2, 1},
                                {0, 0, 2, 1},
                                true},
                      TClipCase{"allOutside",
                                640,
                                100,
                                {700, 0, 800, 10},
                                {0, 0, 100, 10},
                                {700, 0, 640, 10},
                                {0, 0, -60, 10},
                                false},
                      TClipCase{"emptyDestination",
                                640,
                                100,
                                {5, 5, 5, 50},
                                {0, 0, 10, 10},
                                {5, 5, 5, 50},
                                {0, 0, 10, 10},
                                false},
                      TClipCase{"narrowSourceKeepsItsLeft",
                                100,
                                100,
                                {-50, 0, 50, 10},
                                {0, 0, 1, 10},
                                {0, 0, 50, 10},
                                {0, 0, 1, 10},
                                true},
                      TClipCase{"sourceNearlyAllCut",
                                100,
                                100,
                                {-99, 0, 1, 10},
                                {0, 0, 100, 10},
                                {0, 0, 1, 10},
                                {99, 0, 100, 10},
                                true},
                      TClipCase{"emptySource",
                                100,
                                100,
                                {0, 0, 10, 10},
                                {5, 0, 5, 10},
                                {0, 0, 10, 10},
                                {5, 0, 5, 10},
                                false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(PaletteClipLimits, EmptyPicturesOrAZeroSizedTargetLeaveTheRectanglesAlone) {
  std::array<uint16_t, 256> palette{};
  uint8_t src[4] = {};
  uint16_t dst[4] = {};
  // Round 0 has no destination, round 1 no source and round 2 a destination of width 0. The corner
  // at -5 would be moved to 0 by clipping, so unchanged rectangles prove that the call returns
  // before it.
  for (int which = 0; which < 3; ++which) {
    TRect dstRect{-5, -5, which == 2 ? -5 : 5, 5}, srcRect{0, 0, 4, 4};
    PaletteScaleBlit(2, 2, which == 0 ? std::span<uint16_t>() : dst,
                     which == 1 ? std::span<const uint8_t>() : src, palette, 4, 2, dstRect, srcRect,
                     pbCopy, 0, true);
    EXPECT_EQ(dstRect, (TRect{-5, -5, which == 2 ? -5 : 5, 5})) << which;
    EXPECT_EQ(srcRect, (TRect{0, 0, 4, 4})) << which;
  }
}

TEST(PaletteClipLimits, AModeAbove4StillClips) {
  std::array<uint16_t, 256> palette{};
  uint8_t src[100] = {};
  uint16_t dst[100] = {};
  TRect dstRect{-10, 0, 90, 100}, srcRect{0, 0, 100, 100};
  // The buffers are far too small for a clip of 640 x 100, and still the rectangles come back
  // clipped: clipping comes before the mode and the buffer sizes matter.
  PaletteScaleBlit(640, 100, dst, src, palette, 2, 1, dstRect, srcRect, 5, 0, true);
  EXPECT_EQ(dstRect, (TRect{0, 0, 90, 100}));
  EXPECT_EQ(srcRect, (TRect{10, 0, 100, 100}));
}

// Rectangles and sizes that claim more than the pictures hold, as a damaged
// file or a bad message gives them: nothing is drawn and nothing outside the
// spans is touched (the buffers are exactly their size, for the sanitizer).
struct TLyingCase {
  // Sizes are given apart from pitches and rectangles so that they can contradict each other. Here
  // the source rectangle comes before the destination, unlike in the clip cases.
  const char* what;
  size_t srcBytes, dstPixels;
  int32_t srcPitch, dstPitch, clipW, clipH;
  TRect src, dst;
};
void PrintTo(const TLyingCase& c, std::ostream* os) {
  *os << c.what;
}

class PaletteLyingRectangles : public ::testing::TestWithParam<TLyingCase> {};

TEST_P(PaletteLyingRectangles, DrawNothing) {
  const TLyingCase& c = GetParam();
  // Byte 1 leads to a colour other than the key, and the target starts at 0, so a single pixel
  // written in any of the five modes would change the count.
  std::vector<uint8_t> src(c.srcBytes, 1);
  std::vector<uint16_t> dst(c.dstPixels, 0);
  std::array<uint16_t, 256> palette{};
  palette[1] = 0x0F0F;
  for (uint8_t mode : {pbCopy, pbKeyed, pbBlend, pbAdd, pbTint}) {
    // Fresh copies for each mode, because the call before may have clipped them.
    TRect dstRect = c.dst, srcRect = c.src;
    PaletteScaleBlit(c.clipW, c.clipH, dst, src, palette, c.dstPitch, c.srcPitch, dstRect, srcRect,
                     mode, 0xFFFFFFFF, true);
    EXPECT_EQ(std::count(dst.begin(), dst.end(), 0), std::ptrdiff_t(dst.size())) << int(mode);
  }
}

// 16 bytes at a pitch of 4 are four rows, so a fifth is refused, and so are columns 2 to 6, which
// would run on into the next row. In farRows the offset 2^30 x 4 = 2^32 would wrap to 0 in 32 bits
// and look valid; INT_MAX x 100 overflows in the same way when the scale is worked out. A target
// pitch of 40 bytes puts row 9 at pixel 180 of 100, and 21 bytes are no whole number of pixels.
INSTANTIATE_TEST_SUITE_P(
    Lies, PaletteLyingRectangles,
    ::testing::Values(
        TLyingCase{"rowsPastTheEnd", 16, 100, 4, 20, 10, 10, {0, 0, 4, 5}, {0, 0, 4, 5}},
        TLyingCase{"widerThanARow", 16, 100, 4, 20, 10, 10, {2, 0, 6, 2}, {0, 0, 4, 2}},
        TLyingCase{"negativeLeft", 16, 100, 4, 20, 10, 10, {-3, 0, 2, 2}, {0, 0, 5, 2}},
        TLyingCase{"negativeTop", 16, 100, 4, 20, 10, 10, {0, -2, 2, 2}, {0, 0, 2, 4}},
        TLyingCase{"pictureOneByteShort", 15, 100, 4, 20, 10, 10, {0, 0, 4, 4}, {0, 0, 4, 4}},
        TLyingCase{"hugeSourceScaledDown",
                   16,
                   100,
                   4,
                   20,
                   10,
                   10,
                   {0, 0, INT_MAX, INT_MAX},
                   {0, 0, 10, 10}},
        TLyingCase{"farRows", 16, 100, 4, 20, 10, 10, {0, 1 << 30, 4, (1 << 30) + 4}, {0, 0, 4, 4}},
        TLyingCase{
            "targetSmallerThanItsClip", 100, 50, 10, 20, 10, 10, {0, 0, 10, 10}, {0, 0, 10, 10}},
        TLyingCase{
            "targetPitchPastTheEnd", 100, 100, 10, 40, 10, 10, {0, 0, 10, 10}, {0, 0, 10, 10}},
        TLyingCase{"oddTargetPitch", 100, 100, 10, 21, 10, 10, {0, 0, 10, 10}, {0, 0, 10, 10}},
        TLyingCase{"zeroSourcePitch", 100, 100, 0, 20, 10, 10, {0, 0, 10, 10}, {0, 0, 10, 10}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(PaletteClipLimits, AShortPaletteDrawsNothing) {
  const std::vector<uint16_t> palette(255, 0x0F0F);
  // Byte 254 is the last entry of this palette and could be looked up. The blit refuses all the
  // same, since a source byte can be up to 255 and a palette must therefore have 256 entries.
  const std::vector<uint8_t> src(4, 254);
  std::vector<uint16_t> dst(4, 0);
  TRect dstRect{0, 0, 2, 2}, srcRect{0, 0, 2, 2};
  PaletteScaleBlit(2, 2, dst, src, palette, 4, 2, dstRect, srcRect, pbCopy, 0, true);
  EXPECT_EQ(dst, std::vector<uint16_t>(4, 0));
}

// Every vector path draws what the per-pixel path draws: each mode, both
// formats, strengths at and between the ends, rows that fill no whole vector,
// rows with a tail, scaled up and down, over a picture with holes of colour 0.
TEST(PalettePaths, EveryPathDrawsThePixelsOfThePerPixelOne) {
  // The path in use is a global setting; it is kept here and put back at the end for the tests
  // that follow.
  const TPalettePath chosen = CurrentPalettePath();
  uint32_t seed = 12345;
  const auto next = [&] {
    seed = seed * 1103515245u + 12345u;
    return seed >> 8;
  };
  constexpr int32_t Side = 80;
  std::vector<uint8_t> src(Side * Side);
  for (uint8_t& v : src) v = next() % 3 == 0 ? 0 : uint8_t(next());
  std::array<uint16_t, 256> palette{};
  for (uint16_t& c : palette) c = uint16_t(next());
  palette[7] = 0;  // a colour of the palette that is the key too
  std::vector<uint16_t> ground(Side * Side);
  for (uint16_t& d : ground) d = uint16_t(next());
  // Sixteen-bit pixels fit 8, 16 or 32 to a vector of the three sizes. The targets are 1, 7, 65
  // and 70 wide, the third cut to 62 by the left edge: the first two fill no vector, and the
  // others leave a tail behind whole ones. Mixed with source widths of 1, 7, 33 and 75 they cover
  // stretching and shrinking.
  const TRect sources[] = {{0, 0, 1, 1}, {3, 2, 10, 9}, {0, 0, 33, 5}, {5, 7, 80, 80}};
  const TRect targets[] = {{0, 0, 1, 1}, {1, 3, 8, 10}, {-3, 0, 62, 20}, {10, 10, 80, 47}};
  int compared = 0;
  for (const bool is565 : {true, false})
    for (const uint8_t mode : {pbCopy, pbKeyed, pbBlend, pbAdd, pbTint})
      for (const uint32_t t : {0u, 1u, 16u, 30u, 31u})
        for (const TRect& from : sources)
          for (const TRect& to : targets) {
            // The strength goes into the top five bits, where the blit reads it; the low 24 bits
            // get a random tint.
            const uint32_t colour = t << 27 | (next() & 0xFFFFFF);
            const auto draw = [&](TPalettePath path) {
              UsePalettePath(path);
              // Each path starts from the same ground and unclipped rectangles, since both are
              // changed by the call.
              std::vector<uint16_t> dst = ground;
              TRect dstRect = to, srcRect = from;
              PaletteScaleBlit(Side, Side, dst, src, palette, Side * 2, Side, dstRect, srcRect,
                               mode, colour, is565);
              return dst;
            };
            const std::vector<uint16_t> reference = draw(TPalettePath::Scalar);
            for (const TPalettePath path :
                 {TPalettePath::Sse2, TPalettePath::Avx2, TPalettePath::Avx512}) {
              // Paths that cannot run on this machine are passed over, as their instructions would
              // stop the program.
              if (!PalettePathRuns(path)) continue;
              ASSERT_EQ(draw(path), reference)
                  << PalettePathName(path) << " mode " << int(mode) << " t " << t
                  << (is565 ? " 565" : " 555") << " from " << from.Left << "," << from.Top << " to "
                  << to.Left << "," << to.Top;
              ++compared;
            }
          }
  UsePalettePath(chosen);
  // Without this check the test would pass on a machine where every vector path was skipped and
  // nothing was compared.
  EXPECT_GT(compared, 0) << "no vector path runs here";
}

}  // namespace
