// Opaque and colour-key copies: clipping, row tails and the key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spriteblit/spriteblit.h"
#include "tests/spriteblit/surface.h"

namespace {

// These tests copy sources whose pixels are numbered into destinations filled with this value,
// then compare each pixel with the source position it should have come from. The numbered pixels
// start at 0x1000 and so never equal the fill, which lets an untouched pixel be told from a copied
// one. Each test runs once per pixel format with the same expected results, since a copy moves
// whole 16-bit pixels. Guard checks on the Surface destinations cover writes outside the image.
constexpr uint16_t kFill = 0x0001;

// Each source pixel tells where it came from.
Surface NumberedSource(int32_t w, int32_t h) {
  Surface s(w, h);
  // Pixel (3, 2) holds 0x1000 + 128 + 3 = 0x1083. Values are unique while the width is at most 64.
  // None is 0, the key set in SetUp, so the colour-key copy has to give the same result as the
  // opaque one.
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) s.At(x, y) = static_cast<uint16_t>(0x1000 + y * 64 + x);
  return s;
}

// The rectangle's right and bottom edges are exclusive, like x1 and y1.
struct ClipCase {
  const char* name;
  fv_Rect srcRect;
  int32_t dstX, dstY;
  // Destination block written, [x0, x1) x [y0, y1); empty when nothing is.
  int32_t x0, y0, x1, y1;
};

// In "top and left" the rectangle is 10 by 8, placed at (-2, -3), so 8 columns and 5 rows remain
// and destination (0, 0) takes source pixel (4, 4). In "far away" adding the width of 10 to the x
// position passes the 32-bit maximum; the sum must not wrap round into a visible place.
const ClipCase kClipCases[] = {
    {"left edge", {0, 0, 10, 10}, -3, 0, 0, 0, 7, 10},
    {"right edge", {0, 0, 10, 10}, 95, 0, 95, 0, 100, 10},
    {"top and left", {2, 1, 12, 9}, -2, -3, 0, 0, 8, 5},
    {"bottom edge", {0, 0, 4, 10}, 30, 15, 30, 15, 34, 20},
    {"inside", {3, 4, 8, 6}, 50, 7, 50, 7, 55, 9},
    {"whole width", {0, 0, 16, 2}, 84, 18, 84, 18, 100, 20},
    {"left of", {0, 0, 10, 10}, -10, 0, 0, 0, 0, 0},
    {"above", {0, 0, 10, 10}, 0, -10, 0, 0, 0, 0},
    {"right of", {0, 0, 10, 10}, 100, 0, 0, 0, 0, 0},
    {"below", {0, 0, 10, 10}, 0, 20, 0, 0, 0, 0},
    {"empty", {5, 5, 5, 8}, 0, 0, 0, 0, 0, 0},
    {"inverted", {8, 0, 2, 4}, 0, 0, 0, 0, 0, 0},
    {"far away", {0, 0, 10, 10}, INT32_MAX - 5, INT32_MIN + 5, 0, 0, 0, 0},
};

// The parameter is the format mode, 1 for RGB565 and 0 for RGB555. The key is 0 in every test
// here.
class SpriteblitCopy : public testing::TestWithParam<uint32_t> {
 protected:
  void SetUp() override {
    fv_CheckMMX_Bit16(GetParam());
    fv_Init(0);
  }
  void TearDown() override { fv_Free(); }
};

INSTANTIATE_TEST_SUITE_P(BothFormats, SpriteblitCopy, testing::Values(1u, 0u),
                         [](const auto& info) { return info.param ? "Rgb565" : "Rgb555"; });

using ClippedCopy = void (*)(int32_t, int32_t, uint16_t*, const uint16_t*, int32_t, int32_t,
                             int32_t, int32_t, const fv_Rect*);

TEST_P(SpriteblitCopy, ClipsToTheDestination) {
  const Surface src = NumberedSource(16, 16);
  for (ClippedCopy copy : {&fv_Clipper_Blt, &fv_Clipper_ColorKey_Blt}) {
    for (const ClipCase& c : kClipCases) {
      Surface dst(100, 20, kFill);
      copy(100, 20, dst.Pixels(), src.Pixels(), dst.Pitch(), src.Pitch(), c.dstX, c.dstY,
           &c.srcRect);
      for (int32_t y = 0; y < 20; ++y)
        for (int32_t x = 0; x < 100; ++x) {
          const bool written = x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1;
          // Clipping on the left or top must move the source start by the same amount, which this
          // checks by reading the source at the offset from the unclipped position.
          const uint16_t expected =
              written ? src.At(c.srcRect.left + x - c.dstX, c.srcRect.top + y - c.dstY) : kFill;
          ASSERT_EQ(dst.At(x, y), expected) << c.name << " at " << x << "," << y;
        }
      EXPECT_TRUE(dst.GuardsIntact()) << c.name;
    }
  }
}

TEST_P(SpriteblitCopy, WritesExactlyTheRectangleWidth) {
  const Surface src = NumberedSource(40, 2);
  // The widths lie on and around powers of two, so rows copied in blocks end in tails of different
  // lengths; 33, for one, leaves a single pixel after blocks of 8, 16 or 32.
  for (int32_t w : {1, 2, 3, 4, 5, 8, 9, 15, 16, 17, 33}) {
    for (ClippedCopy copy : {&fv_Clipper_Blt, &fv_Clipper_ColorKey_Blt}) {
      // Three spare columns on the right reveal a tail that runs on within the row, where the
      // guards would not notice it.
      Surface dst(w + 3, 2, kFill);
      // Starting at source column 1 makes the read begin one pixel into the row.
      const fv_Rect r{1, 0, 1 + w, 2};
      copy(w + 3, 2, dst.Pixels(), src.Pixels(), dst.Pitch(), src.Pitch(), 0, 0, &r);
      for (int32_t y = 0; y < 2; ++y) {
        for (int32_t x = 0; x < w; ++x) EXPECT_EQ(dst.At(x, y), src.At(x + 1, y)) << w;
        for (int32_t x = w; x < w + 3; ++x) EXPECT_EQ(dst.At(x, y), kFill) << w;
      }
      EXPECT_TRUE(dst.GuardsIntact()) << w;
    }
  }
}

// Buffers whose rows follow each other without a gap, as whole frames do.
TEST_P(SpriteblitCopy, CopiesBetweenGaplessBuffers) {
  for (int32_t w : {1, 7, 16, 33, 800}) {
    const int32_t h = 5;
    std::vector<uint16_t> src(static_cast<size_t>(w) * h), dst(src.size(), kFill);
    for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint16_t>(0x1000 + i);
    const fv_Rect all{0, 0, w, h};
    // Pitches are in bytes, so 2 * w means 16-bit rows with no padding. There are no guards here;
    // the vectors are compared whole.
    fv_Clipper_Blt(w, h, dst.data(), src.data(), 2 * w, 2 * w, 0, 0, &all);
    EXPECT_EQ(dst, src) << w;
    std::vector<uint16_t> copy(src.size(), kFill);
    fv_Normal_Blt(copy.data(), src.data(), 2 * w, 2 * w, 0, 0, &all);
    EXPECT_EQ(copy, src) << w;
    // Shifted down a row, the last source row falls off the destination.
    std::vector<uint16_t> shifted(src.size(), kFill);
    // The source rectangle still has all its rows, so clipping has to drop the last one. The first
    // destination row is not covered and keeps its fill.
    fv_Clipper_Blt(w, h, shifted.data(), src.data(), 2 * w, 2 * w, 0, 1, &all);
    EXPECT_EQ(std::vector<uint16_t>(shifted.begin() + w, shifted.end()),
              std::vector<uint16_t>(src.begin(), src.end() - w))
        << w;
    EXPECT_EQ(std::vector<uint16_t>(shifted.begin(), shifted.begin() + w),
              std::vector<uint16_t>(w, kFill))
        << w;
  }
}

TEST_P(SpriteblitCopy, KeyPixelsLeaveTheDestination) {
  struct KeyCase {
    std::vector<uint16_t> source, expected;
  };
  // Besides single key pixels among drawn ones, there is a long run of them between two drawn ends
  // and a row made of nothing else, so blocks that are wholly skipped are tested along with mixed
  // ones.
  const KeyCase cases[] = {
      {{0, 0, 0, 0}, {9, 9, 9, 9}},
      {{0, 5, 0, 7}, {9, 5, 9, 7}},
      {{3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4},
       {3, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 4}},
      {std::vector<uint16_t>(40, 0), std::vector<uint16_t>(40, 9)},
  };
  for (const KeyCase& c : cases) {
    const int32_t w = static_cast<int32_t>(c.source.size());
    Surface src(w, 1), dst(w, 1, 9);
    for (int32_t x = 0; x < w; ++x) src.At(x, 0) = c.source[x];
    const fv_Rect r{0, 0, w, 1};
    fv_Clipper_ColorKey_Blt(w, 1, dst.Pixels(), src.Pixels(), dst.Pitch(), src.Pitch(), 0, 0, &r);
    EXPECT_EQ(dst.Row(0), c.expected);
    EXPECT_TRUE(dst.GuardsIntact());
  }
}

// This copy is given no destination size, so the caller must choose a rectangle and position that
// fit.
TEST_P(SpriteblitCopy, NormalBltCopiesWithoutClippingAndSkipsEmptyRectangles) {
  const Surface src = NumberedSource(8, 8);
  {
    Surface dst(10, 10, kFill);
    // The rectangle is 5 by 3 and goes to (4, 5), filling columns 4 to 8 and rows 5 to 7. Each
    // destination pixel thus comes from two columns left and two rows up in the source.
    const fv_Rect r{2, 3, 7, 6};
    fv_Normal_Blt(dst.Pixels(), src.Pixels(), dst.Pitch(), src.Pitch(), 4, 5, &r);
    for (int32_t y = 0; y < 10; ++y)
      for (int32_t x = 0; x < 10; ++x) {
        const bool written = x >= 4 && x < 9 && y >= 5 && y < 8;
        EXPECT_EQ(dst.At(x, y), written ? src.At(x - 2, y - 2) : kFill) << x << "," << y;
      }
    EXPECT_TRUE(dst.GuardsIntact());
  }
  // In turn: no width, no height, right edge before left, bottom before top. An inverted rectangle
  // counts as empty.
  for (const fv_Rect& r :
       {fv_Rect{2, 3, 2, 6}, fv_Rect{2, 3, 7, 3}, fv_Rect{7, 3, 2, 6}, fv_Rect{2, 6, 7, 3}}) {
    Surface dst(10, 10, kFill);
    fv_Normal_Blt(dst.Pixels(), src.Pixels(), dst.Pitch(), src.Pitch(), 0, 0, &r);
    for (int32_t y = 0; y < 10; ++y) EXPECT_EQ(dst.Row(y), std::vector<uint16_t>(10, kFill));
    EXPECT_TRUE(dst.GuardsIntact());
  }
}

}  // namespace
