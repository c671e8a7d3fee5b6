// Blended blits and the fill, one pixel at a time where a formula is the point.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "spriteblit/spriteblit.h"
#include "tests/spriteblit/surface.h"

namespace {

using KeyedBlend = void (*)(int32_t, int32_t, uint16_t*, const uint16_t*, int32_t, int32_t, int32_t,
                            int32_t, const fv_Rect*, uint32_t);

// Each blend is checked against numbers worked out by hand, mostly on a surface of a single pixel.
// Blend and Map wrap one library call each and return the destination pixel, while RunCases sets
// the pixel format and feeds a table of cases through Blend. Larger surfaces are used where
// position matters: the green sweep, the rows of the alpha map and the clipped fill. The pixel
// format is library state, so it is set before the calls that depend on it.
class SpriteblitBlend : public testing::Test {
 protected:
  // The key is not 0, so that black source pixels are blended rather than skipped; several
  // darkening cases need a source of 0.
  void SetUp() override { fv_Init(0x0842); }
  void TearDown() override { fv_Free(); }

  // The guard check catches a blend that writes outside its one pixel even when the pixel itself
  // comes out right.
  static uint16_t Blend(KeyedBlend blend, uint16_t s, uint16_t d, uint32_t value) {
    Surface src(1, 1, s), dst(1, 1, d);
    const fv_Rect r{0, 0, 1, 1};
    blend(1, 1, dst.Pixels(), src.Pixels(), dst.Pitch(), src.Pitch(), 0, 0, &r, value);
    EXPECT_TRUE(dst.GuardsIntact());
    return dst.At(0, 0);
  }

  // The address of alpha serves as a map of one entry, which is enough for a 1 by 1 rectangle. Its
  // scale runs from 0, destination only, to 32, source only. A null colour picks the blit without
  // a tint.
  static uint16_t Map(uint16_t s, uint16_t d, uint8_t alpha, const uint32_t* colour = nullptr) {
    Surface src(1, 1, s), dst(1, 1, d);
    const fv_Rect r{0, 0, 1, 1};
    if (colour)
      fv_Clipper_AlphaChannel_Blt2(1, 1, dst.Pixels(), src.Pixels(), &alpha, dst.Pitch(),
                                   src.Pitch(), 0, 0, &r, *colour);
    else
      fv_Clipper_AlphaChannel_Blt(1, 1, dst.Pixels(), src.Pixels(), &alpha, dst.Pitch(),
                                  src.Pitch(), 0, 0, &r);
    EXPECT_TRUE(dst.GuardsIntact());
    return dst.At(0, 0);
  }
};

// The scale of value depends on the blend under test: full strength is 256 for constant alpha but
// 32 for darkening and additive.
struct PixelCase {
  bool rgb565;
  uint16_t s, d;
  uint32_t value;
  uint16_t expected;
};

// The blend wrapper is passed in because it is a protected member of the fixture, which a free
// function cannot reach.
void RunCases(KeyedBlend blend, const std::vector<PixelCase>& cases,
              const std::function<uint16_t(KeyedBlend, uint16_t, uint16_t, uint32_t)>& run) {
  for (const PixelCase& c : cases) {
    // One table mixes both formats, so the mode is set again for each case.
    fv_CheckMMX_Bit16(c.rgb565 ? 1 : 0);
    EXPECT_EQ(run(blend, c.s, c.d, c.value), c.expected)
        << std::hex << (c.rgb565 ? "565 " : "555 ") << c.s << " over " << c.d << " with "
        << c.value;
  }
}

// Results round down: 31 over 0 at 128 is 31 * 128 div 256 = 15. 255 already counts as full,
// giving 31 where plain division would give 30, and values above 256 give the source too. The last
// case has the key as its source and keeps the destination even at 256.
TEST_F(SpriteblitBlend, ConstantAlpha) {
  const uint16_t s565 = Rgb565(20, 40, 9), d565 = Rgb565(3, 60, 30);
  const uint16_t s555 = Rgb555(20, 17, 9), d555 = Rgb555(3, 30, 29);
  RunCases(&fv_Clipper_Alpha_ColorKey_Blt,
           {
               {true, s565, d565, 256, s565},
               {true, s565, d565, 300, s565},
               {true, s565, d565, 0x10100, s565},
               {true, s565, d565, 0, d565},
               {false, s555, d555, 256, s555},
               {false, s555, d555, 0, d555},
               {true, 31, 0, 128, 15},
               {true, 31, 0, 255, 31},
               {true, 0, 31, 255, 0},
               {true, Rgb565(31, 63, 31), 0, 128, Rgb565(15, 31, 15)},
               {false, Rgb555(31, 31, 31), 0, 128, Rgb555(15, 15, 15)},
               {true, 0x0842, d565, 256, d565},
           },
           Blend);
}

// A 5-bit channel becomes d + (s * k) div 32 - k, not below 0. Black at k = 8 turns red 20 into 12
// and blue 9 into 1, while green loses 2k and goes from 40 to 24. White at 32 still takes one step
// off: 20 + 31 - 32 = 19. A k of 40 on black gives black, as 32 does.
TEST_F(SpriteblitBlend, Darkening) {
  const uint16_t d565 = Rgb565(20, 40, 9), d555 = Rgb555(20, 17, 9);
  RunCases(&fv_Clipper_BlackAlpha_ColorKey_Blt,
           {
               {true, 0, d565, 32, 0},
               {false, 0, d555, 32, 0},
               {true, 0xFFFF, d565, 32, Rgb565(19, 39, 8)},
               {false, 0x7FFF, d555, 32, Rgb555(19, 16, 8)},
               {true, 0xFFFF, Rgb565(0, 0, 5), 32, Rgb565(0, 0, 4)},
               {true, 0, d565, 40, 0},
               {false, 0xFFFF & 0x7FFF, d555, 0x10020, Rgb555(19, 16, 8)},
               {true, 0, d565, 0, d565},
               {true, 0, Rgb565(20, 40, 9), 8, Rgb565(12, 24, 1)},
               {true, 0x0842, d565, 32, d565},
           },
           Blend);
}

// Green of RGB565: max(0, Gd + (Gs * k) div 32 - 2k), within 0..63, never
// above Gd, and lowered in step with the 5-bit channels.
TEST_F(SpriteblitBlend, DarkeningGreenOf565StaysInRangeAndBelowTheDestination) {
  fv_CheckMMX_Bit16(1);
  for (uint32_t k = 0; k <= 32; ++k) {
    Surface src(64, 64), dst(64, 64);
    for (int32_t gs = 0; gs < 64; ++gs)
      for (int32_t gd = 0; gd < 64; ++gd) {
        // Red is 0 here but 1 in the key 0x0842, so no source pixel matches the key and every
        // combination is really blended.
        src.At(gd, gs) = Rgb565(0, gs, 0) | 1;
        dst.At(gd, gs) = Rgb565(0, gd, 0);
      }
    const fv_Rect r{0, 0, 64, 64};
    fv_Clipper_BlackAlpha_ColorKey_Blt(64, 64, dst.Pixels(), src.Pixels(), dst.Pitch(), src.Pitch(),
                                       0, 0, &r, k);
    for (int32_t gs = 0; gs < 64; ++gs)
      for (int32_t gd = 0; gd < 64; ++gd) {
        const int g = (dst.At(gd, gs) >> 5) & 63;
        // For gd = 20, gs = 63, k = 16 this is 20 + 31 - 32 = 19. The product is divided before 2k
        // is taken off, and the clamp comes last.
        ASSERT_EQ(g, std::max<int>(0, gd + gs * static_cast<int>(k) / 32 - 2 * static_cast<int>(k)))
            << gs << " " << gd << " " << k;
        ASSERT_LE(g, gd);
        // Red and blue start at 0 and must stay there, so a borrow out of the green field would
        // show here.
        ASSERT_EQ(dst.At(gd, gs) & ~0x07E0, 0);
      }
  }
}

// 32 adds the source once, and larger values multiply it up to 256, which is eightfold: 300 turns
// a channel of 1 into 8, not 9. Sums stop at the channel's maximum, so 16 + 16 gives 31 rather
// than running into the next field.
TEST_F(SpriteblitBlend, Additive) {
  // In the first carry case red 1 at 31 is worth 31/32 and green 62 below it adds 62/64 of a red
  // step. Together they pass 1, so red becomes 1 although its own product rounds down to 0.
  RunCases(&fv_Clipper_LightAlpha_ColorKey_Blt,
           {
               {true, 0x8410, 0x8410, 32, 0xFFFF},
               {false, 0x4210, 0x4210, 32, 0x7FFF},
               {true, 0x8410, 0x1234, 0, 0x1234},
               {true, Rgb565(10, 20, 5), Rgb565(3, 4, 6), 32, Rgb565(13, 24, 11)},
               {false, Rgb555(10, 20, 5), Rgb555(3, 4, 6), 32, Rgb555(13, 24, 11)},
               // The next lower field takes part as a carry.
               {true, Rgb565(1, 0, 0), Rgb565(0, 62, 0), 31, Rgb565(1, 62, 0)},
               {true, Rgb565(0, 1, 0), Rgb565(0, 0, 31), 1, Rgb565(0, 1, 31)},
               {false, Rgb555(1, 0, 0), Rgb555(0, 31, 0), 1, Rgb555(1, 31, 0)},
               {true, Rgb565(1, 1, 1), 0, 300, Rgb565(8, 8, 8)},
               {true, Rgb565(31, 63, 31), 0, 256, Rgb565(31, 63, 31)},
               {true, 0x0842, 0x1234, 32, 0x1234},
           },
           Blend);
}

TEST_F(SpriteblitBlend, AlphaMap) {
  for (uint32_t mode : {1u, 0u}) {
    fv_CheckMMX_Bit16(mode);
    EXPECT_EQ(Map(31, 0, 16), 15);
    EXPECT_EQ(Map(0, 31, 16), 15);
    EXPECT_EQ(Map(0x1234, 0x4321, 32), 0x1234);
    EXPECT_EQ(Map(0x1234, 0x4321, 0), 0x4321);
  }
  fv_CheckMMX_Bit16(1);
  // 31 * 8 div 32 = 7 and 63 * 8 div 32 = 15: green keeps its sixth bit through the blend.
  EXPECT_EQ(Map(Rgb565(31, 63, 31), Rgb565(0, 0, 0), 8), Rgb565(7, 15, 7));
}

TEST_F(SpriteblitBlend, AlphaMapRowsLieHalfTheSourcePitchApart) {
  fv_CheckMMX_Bit16(1);
  Surface src(3, 2, Rgb565(31, 63, 31)), dst(3, 2, 0);
  // The map has one byte for each two-byte pixel, so its rows are half a source pitch apart,
  // counted in bytes. Any padding in the source rows therefore has its counterpart in the map.
  const int32_t mapPitch = src.Pitch() / 2;
  std::vector<uint8_t> map(static_cast<size_t>(mapPitch) * 2, 0);
  map[0 * mapPitch + 1] = 32;
  map[1 * mapPitch + 2] = 32;
  // The rectangle starts at source column 1 and the map is read at source positions: entry 1 of
  // row 0 lands on destination column 0, and entry 2 of row 1 on column 1.
  const fv_Rect r{1, 0, 3, 2};
  fv_Clipper_AlphaChannel_Blt(3, 2, dst.Pixels(), src.Pixels(), map.data(), dst.Pitch(),
                              src.Pitch(), 0, 0, &r);
  EXPECT_EQ(dst.Row(0), (std::vector<uint16_t>{0xFFFF, 0, 0}));
  EXPECT_EQ(dst.Row(1), (std::vector<uint16_t>{0, 0xFFFF, 0}));
  EXPECT_TRUE(dst.GuardsIntact());
}

TEST_F(SpriteblitBlend, TintedAlphaMap) {
  for (uint32_t mode : {1u, 0u}) {
    fv_CheckMMX_Bit16(mode);
    // The tint's strength is the top five bits of its alpha byte. 0x07 gives 0, so the white has
    // no effect; 0xFF gives 31, not 32, so red over black reaches (255 * 31 div 8) div 32 = 30.
    const uint32_t noTint = 0x07FFFFFF, red = 0xFFFF0000;
    EXPECT_EQ(Map(0x1234, 0x4321, 16, &noTint), Map(0x1234, 0x4321, 16));
    const uint16_t red30 = mode ? Rgb565(30, 0, 0) : Rgb555(30, 0, 0);
    EXPECT_EQ(Map(0, 0x1234, 32, &red), red30);
  }
  fv_CheckMMX_Bit16(1);
  const uint32_t grey = 0x80808080;
  // a5 = 16: (Cs * 16 + c') div 32 with c' = 128 * 16 div 8, div 4 for green.
  EXPECT_EQ(Map(Rgb565(31, 63, 31), 0, 32, &grey), Rgb565(23, 47, 23));
}

// A block of four zeros contains no pixel, so such a case demands that the whole surface stays 0.
struct FillCase {
  bool rgb565;
  int32_t x, y, w, h;
  uint32_t colour;
  // Destination block changed, [x0, x1) x [y0, y1), and its new value.
  int32_t x0, y0, x1, y1;
  uint16_t value;
};

// Colour bytes drop their low bits to fit the format: 0x28 is 40, which gives 5 in five bits and
// 10 in six, hence 0x2945 and 0x14A5. The alpha byte blends over the 0 already there, so 0x80
// leaves half of white, 15 and 31. The rectangle is cut to the 30 by 12 surface: x = -10 with
// width 20 fills columns 0 to 9.
TEST_F(SpriteblitBlend, Fill) {
  const FillCase cases[] = {
      {true, 0, 0, 1, 1, 0xFF282828, 0, 0, 1, 1, 0x2945},
      {false, 0, 0, 1, 1, 0xFF282828, 0, 0, 1, 1, 0x14A5},
      {true, -10, 2, 20, 3, 0xFF282828, 0, 2, 10, 5, 0x2945},
      {true, 25, 10, 20, 20, 0xFF282828, 25, 10, 30, 12, 0x2945},
      {true, 3, 3, 0, 5, 0xFF282828, 0, 0, 0, 0, 0},
      {true, 3, 3, 5, -1, 0xFF282828, 0, 0, 0, 0, 0},
      {true, 30, 0, 5, 5, 0xFF282828, 0, 0, 0, 0, 0},
      {true, 0, -5, 5, 5, 0xFF282828, 0, 0, 0, 0, 0},
      {true, 0, 0, 30, 12, 0x00FFFFFF, 0, 0, 30, 12, 0},
      {true, 1, 1, 2, 2, 0x80FFFFFF, 1, 1, 3, 3, Rgb565(15, 31, 15)},
  };
  for (const FillCase& c : cases) {
    fv_CheckMMX_Bit16(c.rgb565 ? 1 : 0);
    Surface dst(30, 12, 0);
    fv_Clipper_Alpha_Fill(30, 12, dst.Pixels(), dst.Pitch(), c.x, c.y, c.w, c.h, c.colour, 0);
    for (int32_t y = 0; y < 12; ++y)
      for (int32_t x = 0; x < 30; ++x) {
        const bool inside = x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1;
        ASSERT_EQ(dst.At(x, y), inside ? c.value : 0)
            << c.x << "," << c.y << " at " << x << "," << y;
      }
    EXPECT_TRUE(dst.GuardsIntact());
  }
}

}  // namespace
