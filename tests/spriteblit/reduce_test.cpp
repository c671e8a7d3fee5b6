// Scaling blits: the source pixel under each destination pixel's centre.
#include <gtest/gtest.h>

#include <vector>

#include "spriteblit/spriteblit.h"
#include "tests/spriteblit/surface.h"

namespace {

// Differs from each pixel Numbered makes, the smallest being 0x101, and from key 0, so a pixel
// still holding it was not drawn.
constexpr uint16_t kFill = 0x0007;

class SpriteblitReduce : public testing::Test {
 protected:
  // Key 0 is what the keyed tests below rely on.
  void SetUp() override { fv_Init(0); }
  void TearDown() override { fv_Free(); }
};

// Source pixel (x, y) holds 0x100 * (y + 1) + x + 1.
Surface Numbered(int32_t w, int32_t h) {
  Surface s(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) s.At(x, y) = static_cast<uint16_t>(0x100 * (y + 1) + x + 1);
  return s;
}

// One axis scaled from source to destination pixels; picked[i] is the source index expected at
// destination index i.
struct AxisCase {
  int32_t source, destination;
  std::vector<int32_t> picked;
};

// The index is floor((i + 0.5) * source / destination): for 10 to 4 the centres fall at 1.25,
// 3.75, 6.25 and 8.75, giving 1, 3, 6, 8.
const AxisCase kAxisCases[] = {
    {10, 4, {1, 3, 6, 8}},
    {3, 7, {0, 0, 1, 1, 1, 2, 2}},
    {5, 5, {0, 1, 2, 3, 4}},
    {1, 3, {0, 0, 0}},
    {7, 1, {3}},
};

TEST_F(SpriteblitReduce, PicksTheColumnsAndRowsUnderTheCentres) {
  for (const AxisCase& c : kAxisCases) {
    const Surface src = Numbered(c.source + 2, c.source + 1);
    Surface dst(c.destination + 3, c.destination + 2, kFill);
    // Left and top differ in both rectangles, so swapped axes or a dropped offset would pick other
    // pixels.
    const fv_Rect srcRect{2, 1, 2 + c.source, 1 + c.source};
    const fv_Rect dstRect{1, 2, 1 + c.destination, 2 + c.destination};
    fv_Reduce_Blt(dst.Pixels(), src.Pixels(), dst.Pitch(), src.Pitch(), &dstRect, &srcRect);
    for (int32_t y = 0; y < dst.Height(); ++y)
      for (int32_t x = 0; x < dst.Width(); ++x) {
        const bool inside = x >= 1 && x < 1 + c.destination && y >= 2 && y < 2 + c.destination;
        // The square case uses one table for both axes; it is indexed only inside the rectangle,
        // where x - 1 and y - 2 are in range.
        const uint16_t expected = inside ? src.At(2 + c.picked[x - 1], 1 + c.picked[y - 2]) : kFill;
        ASSERT_EQ(dst.At(x, y), expected)
            << c.source << "->" << c.destination << " at " << x << "," << y;
      }
    EXPECT_TRUE(dst.GuardsIntact());
  }
}

TEST_F(SpriteblitReduce, KeyedScalingLeavesKeyPixelsOut) {
  Surface src = Numbered(6, 2);
  src.At(1, 0) = 0;
  src.At(4, 1) = 0;
  Surface dst(6, 2, kFill);
  // Equal rectangles map each pixel to itself, leaving only the key to decide.
  const fv_Rect r{0, 0, 6, 2};
  fv_Reduce_ColorKey_Blt(dst.Pixels(), src.Pixels(), dst.Pitch(), src.Pitch(), &r, &r);
  for (int32_t y = 0; y < 2; ++y)
    for (int32_t x = 0; x < 6; ++x)
      EXPECT_EQ(dst.At(x, y), src.At(x, y) == 0 ? kFill : src.At(x, y)) << x << "," << y;

  // A source of nothing but key, enlarged, must leave the whole destination alone.
  const Surface zeros(4, 4, 0);
  Surface untouched(9, 9, kFill);
  const fv_Rect from{0, 0, 4, 4}, to{0, 0, 9, 9};
  fv_Reduce_ColorKey_Blt(untouched.Pixels(), zeros.Pixels(), untouched.Pitch(), zeros.Pitch(), &to,
                         &from);
  for (int32_t y = 0; y < 9; ++y) EXPECT_EQ(untouched.Row(y), std::vector<uint16_t>(9, kFill));
}

TEST_F(SpriteblitReduce, EmptyRectanglesDrawNothing) {
  const Surface src = Numbered(4, 4);
  const fv_Rect full{0, 0, 4, 4};
  // Zero width, zero height, then right before left and bottom before top.
  const fv_Rect empties[] = {{1, 1, 1, 3}, {1, 1, 3, 1}, {3, 1, 1, 3}, {1, 3, 3, 1}};
  for (auto reduce : {&fv_Reduce_Blt, &fv_Reduce_ColorKey_Blt}) {
    for (const fv_Rect& e : empties) {
      Surface dst(4, 4, kFill);
      reduce(dst.Pixels(), src.Pixels(), dst.Pitch(), src.Pitch(), &e, &full);
      // Each empty rectangle is tried on both sides, as destination and as source.
      reduce(dst.Pixels(), src.Pixels(), dst.Pitch(), src.Pitch(), &full, &e);
      for (int32_t y = 0; y < 4; ++y) EXPECT_EQ(dst.Row(y), std::vector<uint16_t>(4, kFill));
      EXPECT_TRUE(dst.GuardsIntact());
    }
  }
}

}  // namespace
