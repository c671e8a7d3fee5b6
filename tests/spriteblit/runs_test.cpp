// Run-length sprites through the exports: the capacity, the records the
// encoder writes, what an honest encoding draws (exactly what the colour-key
// blit draws of its source) and what a lying one draws; what the addition of
// a sprite makes of each pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "spriteblit/blit_set.h"
#include "spriteblit/spriteblit.h"
#include "tests/spriteblit/surface.h"

namespace {

using spriteblit::Path;
using Words = std::vector<uint16_t>;

struct Encoded {
  int32_t result = 0;
  Words runs;
  std::vector<uint32_t> rowOffsets;
};

Encoded Encode(const Surface& src, uint32_t capacity) {
  Encoded e;
  e.runs.assign(capacity, 0);
  e.rowOffsets.assign(static_cast<size_t>(src.Height()), 0);
  e.result = fv_Runs_Encode(src.Pixels(), src.Pitch(), src.Width(), src.Height(), e.runs.data(),
                            capacity, e.rowOffsets.data());
  if (e.result >= 0) e.runs.resize(static_cast<size_t>(e.result));
  return e;
}

Surface SpriteOf(const std::vector<Words>& rows) {
  Surface s(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()));
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x)
      s.At(static_cast<int32_t>(x), static_cast<int32_t>(y)) = rows[y][x];
  return s;
}

class SpriteblitRuns : public testing::Test {
 protected:
  void TearDown() override { fv_Free(); }
};

TEST_F(SpriteblitRuns, MaxWordsCoversTheWorstRowAndRefusesBadSizes) {
  struct Case {
    int32_t width, height;
    uint32_t expected;
  };
  // A row of w pixels needs at most w + 1 + 2 * ((w + 1) / 2) words.
  const Case cases[] = {
      {1, 1, 4},
      {2, 1, 5},
      {3, 2, 16},
      {80, 120, 161 * 120},
      {0, 5, 0},
      {5, 0, 0},
      {-1, 5, 0},
      {5, -1, 0},
      {65535, 1, 131072},
      {65536, 1, 0},
      {1, 65535, 4 * 65535},
      {1, 65536, 0},
      {65535, 32767, 4294836224u},
      {65535, 32768, 0},
      {INT32_MAX, 1, 0},
      {1, INT32_MAX, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(fv_Runs_MaxWords(c.width, c.height), c.expected) << c.width << " x " << c.height;
}

TEST_F(SpriteblitRuns, EncodesEachRowAsItsRunsOfNonKeyPixels) {
  struct Case {
    uint32_t key;
    std::vector<Words> rows;
    Words runs;
    std::vector<uint32_t> offsets;
  };
  const Case cases[] = {
      // Key 0: two runs, each its row, its start, its length and its pixels.
      {0, {{0, 0, 5, 6, 0, 7}}, {0, 2, 2, 5, 6, 0, 5, 1, 7}, {0}},
      // A row of nothing but key (its offset is where the next row's runs
      // begin), a row without key, one run at x = 0.
      {0, {{0, 0, 0}, {1, 2, 3}, {9, 0, 0}}, {1, 0, 3, 1, 2, 3, 2, 0, 1, 9}, {0, 0, 6}},
      // A last row of key: its offset is the end of the words.
      {0, {{1, 0}, {0, 0}}, {0, 0, 1, 1}, {0, 4}},
      // Another key: 0 is then an opaque pixel like any other.
      {0x0842, {{0x0842, 0, 0x0842, 4}}, {0, 1, 1, 0, 0, 3, 1, 4}, {0}},
      // Three runs with one and two key pixels between them, 18 pixels in
      // all: one keyed span, its key after its length, its key pixels kept.
      {0,
       {{1, 2, 3, 4, 5, 0, 6, 7, 8, 9, 10, 0, 0, 11, 12, 13, 14, 15}},
       {0, 0, 0x8000 | 18, 0, 1, 2, 3, 4, 5, 0, 6, 7, 8, 9, 10, 0, 0, 11, 12, 13, 14, 15},
       {0}},
      // Runs eight key pixels apart join a span, nine apart do not; two
      // runs alone, however long, and a chain of fewer than 16 pixels stay
      // plain runs; a span starts at its first run.
      {7,
       {{7, 1, 2, 7, 7, 7, 7, 7, 7, 7, 7, 3, 4, 7, 5, 6, 8, 9, 7, 7},
        {1, 2, 7, 7, 7, 7, 7, 7, 7, 7, 7, 3, 4, 7, 5, 6, 8, 9, 7, 7},
        {1, 2, 3, 4, 5, 6, 8, 9, 7, 1, 2, 3, 4, 5, 6, 8, 9, 1, 2, 3},
        {1, 7, 2, 7, 1, 2, 3, 4, 5, 6, 8, 9, 1, 2, 3, 7, 7, 7, 7, 7}},
       {0, 1, 0x8000 | 17, 7, 1, 2,  7, 7,  7, 7, 7,  7, 7, 7, 3, 4, 7, 5, 6, 8, 9, 1,
        0, 2, 1,           2, 1, 11, 2, 3,  4, 1, 14, 4, 5, 6, 8, 9, 2, 0, 8, 1, 2, 3,
        4, 5, 6,           8, 9, 2,  9, 11, 1, 2, 3,  4, 5, 6, 8, 9, 1, 2, 3, 3, 0, 1,
        1, 3, 2,           1, 2, 3,  4, 11, 1, 2, 3,  4, 5, 6, 8, 9, 1, 2, 3},
       {0, 21, 38, 63}},
  };
  for (const Case& c : cases) {
    fv_Init(c.key);
    const Surface src = SpriteOf(c.rows);
    const Encoded e = Encode(src, fv_Runs_MaxWords(src.Width(), src.Height()));
    EXPECT_EQ(e.result, static_cast<int32_t>(c.runs.size())) << c.key;
    EXPECT_EQ(e.runs, c.runs) << c.key;
    EXPECT_EQ(e.rowOffsets, c.offsets) << c.key;
  }
}

// The worst rows (alternating pixels, the last two opaque in an even width)
// need exactly the capacity; any less is refused with nothing written past
// it, and bad sizes or missing buffers are refused.
TEST_F(SpriteblitRuns, EncodeNeverWritesPastItsCapacity) {
  fv_Init(0);
  for (int32_t width = 1; width <= 9; ++width) {
    Surface src(width, 3);
    for (int32_t y = 0; y < 3; ++y)
      for (int32_t x = 0; x < width; ++x)
        if (x % 2 == 0 || x == width - 1) src.At(x, y) = 0x1234;
    const Encoded full = Encode(src, fv_Runs_MaxWords(width, 3));
    ASSERT_EQ(full.result, static_cast<int32_t>(fv_Runs_MaxWords(width, 3))) << width;
    const uint32_t used = static_cast<uint32_t>(full.result);
    for (uint32_t capacity = 0; capacity < used; ++capacity) {
      Words runs(used + 4, 0xBEEF);
      std::vector<uint32_t> offsets(3);
      EXPECT_EQ(fv_Runs_Encode(src.Pixels(), src.Pitch(), width, 3, runs.data(), capacity,
                               offsets.data()),
                -1)
          << width << " " << capacity;
      for (uint32_t i = capacity; i < runs.size(); ++i)
        ASSERT_EQ(runs[i], 0xBEEF) << width << " " << capacity << " word " << i;
    }
    EXPECT_EQ(Encode(src, used).result, full.result) << width;
  }
  Surface src(4, 2);
  Words runs(64);
  std::vector<uint32_t> offsets(2);
  EXPECT_EQ(fv_Runs_Encode(src.Pixels(), src.Pitch(), 0, 2, runs.data(), 64, offsets.data()), -1);
  EXPECT_EQ(fv_Runs_Encode(src.Pixels(), src.Pitch(), 4, -2, runs.data(), 64, offsets.data()), -1);
  EXPECT_EQ(fv_Runs_Encode(nullptr, src.Pitch(), 4, 2, runs.data(), 64, offsets.data()), -1);
  EXPECT_EQ(fv_Runs_Encode(src.Pixels(), src.Pitch(), 4, 2, nullptr, 64, offsets.data()), -1);
  EXPECT_EQ(fv_Runs_Encode(src.Pixels(), src.Pitch(), 4, 2, runs.data(), 64, nullptr), -1);
}

// Seeded random sprites of every key share, placed across all four edges of
// the destination: the runs draw what the colour-key blit draws of the
// source, and nothing outside the destination.
TEST_F(SpriteblitRuns, DrawsWhatTheColourKeyBlitDrawsOfTheSource) {
  std::mt19937 rnd(35);
  auto in = [&rnd](int32_t lo, int32_t hi) {
    return std::uniform_int_distribution<int32_t>(lo, hi)(rnd);
  };
  for (int i = 0; i < 600; ++i) {
    const uint16_t key = i % 2 ? 0 : static_cast<uint16_t>(rnd());
    fv_Init(key);
    const int32_t w = in(1, 90), h = in(1, 12);
    const int keyShare = in(0, 100);
    Surface src(w, h);
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x)
        src.At(x, y) = in(0, 99) < keyShare ? key : static_cast<uint16_t>(rnd());
    const Encoded e = Encode(src, fv_Runs_MaxWords(w, h));
    ASSERT_GE(e.result, 0);
    const int32_t dstW = in(1, 100), dstH = in(1, 14);
    const int32_t dstX = in(-w - 1, dstW), dstY = in(-h - 1, dstH);
    Surface expected(dstW, dstH, 0x7777), actual(dstW, dstH, 0x7777);
    const fv_Rect whole{0, 0, w, h};
    fv_Clipper_ColorKey_Blt(dstW, dstH, expected.Pixels(), src.Pixels(), expected.Pitch(),
                            src.Pitch(), dstX, dstY, &whole);
    fv_Clipper_Runs_Blt(dstW, dstH, actual.Pixels(), actual.Pitch(), dstX, dstY, w, h,
                        e.runs.data(), static_cast<uint32_t>(e.runs.size()), e.rowOffsets.data());
    const std::string where = "case " + std::to_string(i) + ": " + std::to_string(w) + "x" +
                              std::to_string(h) + " at " + std::to_string(dstX) + "," +
                              std::to_string(dstY) + " on " + std::to_string(dstW) + "x" +
                              std::to_string(dstH);
    for (int32_t y = 0; y < dstH; ++y) ASSERT_EQ(actual.Row(y), expected.Row(y)) << where;
    ASSERT_TRUE(actual.GuardsIntact()) << where;
  }
}

// A record that lies draws what it truly holds and nothing past the sprite's
// width, the rows drawn, the destination or the words it was given.
TEST_F(SpriteblitRuns, LyingRecordsDrawOnlyWhatTheyHoldInsideTheSprite) {
  struct Case {
    const char* what;
    Words runs;
    uint32_t words;  // of runs, as told to the blit
    uint32_t offset;
    Words expected;  // the 8 x 1 destination
  };
  // The 4 x 2 sprite lies at (2, -1): only its row 1 is drawn, and the walk
  // starts at that row's offset.
  const uint16_t o = 0x7777;
  const Case cases[] = {
      {"honest", {1, 1, 2, 5, 6}, 5, 0, {o, o, o, 5, 6, o, o, o}},
      {"run past the width", {1, 2, 5, 1, 2, 3, 4, 5}, 8, 0, {o, o, o, o, 1, 2, o, o}},
      {"start past the width", {1, 0, 1, 1, 1, 9, 1, 2}, 8, 0, {o, o, 1, o, o, o, o, o}},
      {"a run left of one cut at the width",
       {1, 3, 2, 1, 2, 1, 0, 1, 3},
       9,
       0,
       {o, o, 3, o, o, 1, o, o}},
      {"runs that overlap", {1, 0, 2, 1, 2, 1, 1, 2, 3, 4}, 10, 0, {o, o, 1, 3, 4, o, o, o}},
      {"a row below ends the walk",
       {1, 0, 1, 1, 2, 1, 1, 2, 1, 2, 1, 3},
       12,
       0,
       {o, o, 1, o, o, o, o, o}},
      {"a row above ends the walk",
       {1, 0, 1, 1, 0, 1, 1, 2, 1, 2, 1, 3},
       12,
       0,
       {o, o, 1, o, o, o, o, o}},
      {"the largest row", {1, 0, 1, 1, 0xFFFF, 1, 1, 2}, 8, 0, {o, o, 1, o, o, o, o, o}},
      {"length past the words", {1, 0, 9, 1, 2, 3}, 6, 0, {o, o, 1, 2, 3, o, o, o}},
      {"words cut inside a run", {1, 0, 3, 1, 2, 3}, 5, 0, {o, o, 1, 2, o, o, o, o}},
      {"words cut inside a run's head", {1, 0, 1, 1, 1, 2}, 6, 0, {o, o, 1, o, o, o, o, o}},
      {"an offset at the second run", {1, 0, 1, 7, 1, 1, 1, 8}, 8, 4, {o, o, o, 8, o, o, o, o}},
      {"an offset inside a run", {1, 0, 1, 7, 1, 1, 1, 8}, 8, 3, {o, o, o, o, o, o, o, o}},
      {"offset past the words", {1, 0, 1, 1}, 4, 4, {o, o, o, o, o, o, o, o}},
      {"offset far past the words", {1, 0, 1, 1}, 4, 0xFFFFFFFFu, {o, o, o, o, o, o, o, o}},
      {"no words", {}, 0, 0, {o, o, o, o, o, o, o, o}},
      {"largest start and length", {1, 0xFFFF, 0xFFFF, 1, 2}, 5, 0, {o, o, o, o, o, o, o, o}},
      {"a run of no pixels", {1, 0, 0, 1, 1, 1, 9}, 7, 0, {o, o, o, 9, o, o, o, o}},
      // A run that reaches the last word given, or one past it.
      {"a full row ending at the words", {1, 0, 4, 1, 2, 3, 4}, 7, 0, {o, o, 1, 2, 3, 4, o, o}},
      {"a full row one word past them", {1, 0, 4, 1, 2, 3, 4}, 6, 0, {o, o, 1, 2, 3, o, o, o}},
      // Keyed spans: the pixels of their key are left, whatever the key
      // the blit was given; one without its key, or cut, draws what it holds.
      {"a keyed span", {1, 0, 0x8004, 9, 1, 9, 2, 3}, 8, 0, {o, o, 1, o, 2, 3, o, o}},
      {"a keyed span of key 0", {1, 1, 0x8003, 0, 0, 5, 0}, 7, 0, {o, o, o, o, 5, o, o, o}},
      {"a keyed span past the width",
       {1, 2, 0x8004, 9, 1, 9, 2, 3},
       8,
       0,
       {o, o, o, o, 1, o, o, o}},
      {"a keyed span without its key", {1, 0, 0x8002}, 3, 0, {o, o, o, o, o, o, o, o}},
      {"a keyed span cut", {1, 0, 0x8004, 9, 1, 9}, 6, 0, {o, o, 1, o, o, o, o, o}},
      {"the largest keyed span", {1, 0, 0xFFFF, 9, 1, 2}, 6, 0, {o, o, 1, 2, o, o, o, o}},
  };
  for (const Case& c : cases) {
    // Row 0's offset is never read: the sprite's row 0 is not drawn.
    const uint32_t offsets[] = {0xFFFFFFFFu, c.offset};
    // The words given, in an allocation of just that many, so that a read
    // past them is caught by the address sanitiser.
    std::vector<uint16_t> runs(c.runs.begin(), c.runs.begin() + c.words);
    Surface dst(8, 1, o);
    fv_Clipper_Runs_Blt(8, 1, dst.Pixels(), dst.Pitch(), 2, -1, 4, 2, runs.data(), c.words,
                        offsets);
    EXPECT_EQ(dst.Row(0), c.expected) << c.what;
    EXPECT_TRUE(dst.GuardsIntact()) << c.what;
    // Every path this processor runs walks the record alike, not only the
    // one the export picked.
    for (const Path path : {Path::Scalar, Path::Sse2, Path::Avx2, Path::Avx512}) {
      if (!spriteblit::Runs(path)) continue;
      Surface drawn(8, 1, o);
      spriteblit::BlitsFor(path).Clipper_Runs_Blt(spriteblit::Config{}, 8, 1, drawn.Pixels(),
                                                  drawn.Pitch(), 2, -1, 4, 2, runs.data(), c.words,
                                                  offsets);
      EXPECT_EQ(drawn.Row(0), c.expected) << c.what << " on " << spriteblit::PathName(path);
      EXPECT_TRUE(drawn.GuardsIntact()) << c.what << " on " << spriteblit::PathName(path);
    }
  }
}

// Each opaque pixel added channel by channel, Cd + (Cs * level) div 32 held
// at the channel's maximum, in both formats; the key pixels beside it stay.
TEST_F(SpriteblitRuns, AddsEachOpaquePixelHeldAtTheChannelsMaximum) {
  struct Case {
    const char* what;
    bool is565;
    uint16_t dst, src;
    uint32_t level;
    uint16_t expected;
  };
  const Case cases[] = {
      {"the whole source at level 32", true, 0x0000, 0xFFFF, 32, 0xFFFF},
      {"half of it at 16", true, 0x8410, 0x8410, 16, 0xC618},
      {"the highlight's 17", true, 0x0000, 0xFFFF, 17, 0x8430},
      {"every channel held, nothing carried", true, 0x7BEF, 0xFFFF, 32, 0xFFFF},
      {"red held alone", true, 0xF800, 0x0821, 32, 0xF821},
      {"level 0 adds nothing", true, 0x1234, 0xFFFF, 0, 0x1234},
      {"above 32 counts as 32", true, 0x0000, 0x0841, 1000, 0x0841},
      {"only the low 16 bits count", true, 0x0000, 0xFFFF, 0x10010, 0x7BEF},
      {"555: the whole source", false, 0x0000, 0x7FFF, 32, 0x7FFF},
      {"555: held at 31", false, 0x3DEF, 0x7FFF, 32, 0x7FFF},
      {"555: the highlight's 17", false, 0x0000, 0x7FFF, 17, 0x4210},
  };
  for (const Case& c : cases) {
    fv_Init(0);
    fv_CheckMMX_Bit16(c.is565 ? 1 : 0);
    const Surface src = SpriteOf({{0, c.src, 0}});
    const Encoded e = Encode(src, fv_Runs_MaxWords(3, 1));
    ASSERT_GE(e.result, 0) << c.what;
    Surface dst(3, 1, c.dst);
    fv_Clipper_Runs_Add_Blt(3, 1, dst.Pixels(), dst.Pitch(), 0, 0, 3, 1, e.runs.data(),
                            static_cast<uint32_t>(e.runs.size()), e.rowOffsets.data(), c.level);
    EXPECT_EQ(dst.Row(0), (Words{c.dst, c.expected, c.dst})) << c.what;
    EXPECT_TRUE(dst.GuardsIntact()) << c.what;
  }
  fv_CheckMMX_Bit16(0);
}

}  // namespace
