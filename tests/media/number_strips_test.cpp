/*
 * Draws numbers and letter texts from strips of single-coloured cells and compares the whole
 * screen with the rectangles expected. The fixture builds the strips, registers them as a pack,
 * sets PicDB and then loads the picture tables, in that order. Every test runs twice, once drawing
 * into the software buffer and once onto the display surface, and the helpers hide which of the
 * two is read. A colour in the wrong place, or a digit missing or cut, fails the comparison.
 */
#include "media/number_strips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "media/picture_store.h"
#include "platform/display.h"
#include "platform/files.h"
#include "tests/kit/software_store.h"
#include "tools/bmp_writer.h"
#include "tools/pack_writer.h"
#include "tools/program_folder.h"

namespace {

constexpr int32_t W = 800, H = 600;
constexpr uint16_t BackFill = 0x1111;
constexpr uint32_t KeyGreen = 0x00FF00;
constexpr uint32_t GapColour = 0xC0C0C0;

// One colour per character and strip, far from the key and from black.
uint32_t CellColour(int32_t strip, int32_t index) {
  return uint32_t(40 + index * 7) << 16 | uint32_t(60 + strip * 30) << 8 | 200;
}

// Cells side by side (digits) or one below the other (letters); the top
// left pixel of every cell is the key, and the columns between cells of a
// strip whose step is wider than its cell hold a colour no cell has.
std::vector<uint8_t> Strip(int32_t tag, int32_t cells, int32_t cellW, int32_t cellH, int32_t step,
                           bool vertical) {
  // Ten digits with cells of 10 and a step of 11 make a strip 110 pixels wide, where column 10 of
  // each step is a gap. A wrong cut brings the gap colour onto the screen.
  BmpPicture bmp;
  bmp.width = vertical ? cellW : step * cells;
  bmp.height = vertical ? cellH * cells : cellH;
  for (int32_t y = 0; y < bmp.height; ++y)
    for (int32_t x = 0; x < bmp.width; ++x) {
      const int32_t cell = vertical ? y / cellH : x / step;
      const int32_t cx = vertical ? x : x % step, cy = vertical ? y % cellH : y;
      uint32_t colour = CellColour(tag, cell);
      if (cx >= cellW) colour = GapColour;
      if (cx == 0 && cy == 0) colour = KeyGreen;
      bmp.pixels.push_back(colour);
    }
  return EncodeBmp(bmp);
}

struct Placed {
  TRect rect;
  uint16_t colour;
};

class Strips : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    StartSoftwareStore(draw, store, buffer, BackFill);
    // The first argument marks the strip in its colours: 5 and 9 equal the strip numbers given to
    // DrawNumber, while 20, 21 and 22 stand for the letter strips.
    folder.Write("pic\\images.Bmg", EncodePack({{"Number_MR.bmp", Strip(5, 10, 12, 15, 12, false)},
                                                {"Number_MR2.bmp", Strip(9, 10, 10, 12, 11, false)},
                                                {"Word_LR.bmp", Strip(20, 26, 27, 36, 27, true)},
                                                {"Word_SR.bmp", Strip(21, 26, 24, 39, 24, true)},
                                                {"Word_LD.bmp", Strip(22, 26, 27, 36, 27, true)}}));
    store.RegisterPack(AppPath + "pic\\images.Bmg");
    PicDB = &store;
    // The tables are filled from the store, so PicDB must be set and the pack registered before
    // this.
    LoadNumberPictures();
    LoadWordPictures();
    draw.Surface()->Fill(BackFill);
  }
  void TearDown() override {
    PicDB = nullptr;
    // The tables are global too; -1 keeps a later test from using picture numbers of a store that
    // is gone.
    NumberPictures.fill(-1);
    WordPictures.fill(-1);
  }

  bool Software() const { return GetParam(); }
  uint16_t At(int32_t x, int32_t y) const {
    return Software() ? buffer[size_t(y) * W + size_t(x)] : draw.Surface()->Pixel(x, y);
  }
  uint16_t Colour(int32_t tag, int32_t index) const {
    const uint32_t c = CellColour(tag, index);
    return BitmapColour(uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 0);
  }
  // Every pixel of the screen: inside a placed rectangle its colour (the
  // pixels scaled from the key in the cell's corner may keep the
  // background), elsewhere the background.
  void ExpectExactly(const std::vector<Placed>& placed) {
    std::vector<uint16_t> expected(size_t(W) * H, BackFill);
    std::vector<uint8_t> corner(expected.size(), 0);
    for (const Placed& p : placed)
      for (int32_t y = p.rect.Top; y < p.rect.Bottom; ++y)
        for (int32_t x = p.rect.Left; x < p.rect.Right; ++x) {
          expected[size_t(y) * W + size_t(x)] = p.colour;
          // The key is a single pixel of the cell. Enlarged from 12 x 15 to 32 x 41 it covers at
          // most 3 x 3 pixels, so that corner may show either colour.
          corner[size_t(y) * W + size_t(x)] = x < p.rect.Left + 3 && y < p.rect.Top + 3;
        }
    const std::vector<uint16_t> got = Pixels();
    for (size_t i = 0; i < got.size(); ++i) {
      if (got[i] == expected[i] || (corner[i] && got[i] == BackFill)) continue;
      FAIL() << "at " << i % W << "," << i / W << ": " << got[i] << " not " << expected[i];
    }
  }
  std::vector<uint16_t> Pixels() {
    if (Software()) return buffer;
    std::vector<uint16_t> out(size_t(W) * H);
    uint16_t* bits = nullptr;
    int32_t pitch = 0;
    EXPECT_TRUE(draw.Surface()->Lock(bits, pitch));
    // The pitch is in bytes and a surface row may be longer than the screen is wide, so rows are
    // copied one at a time, W pixels each.
    for (int32_t y = 0; y < H; ++y)
      std::copy(bits + size_t(y) * size_t(pitch / 2), bits + size_t(y) * size_t(pitch / 2) + W,
                out.begin() + size_t(y) * W);
    draw.Surface()->Unlock();
    return out;
  }
  void ExpectNothing() { ExpectExactly({}); }

  ProgramFolder folder;
  TDXDraw draw;
  TPx_CachePicDB store;
  std::vector<uint16_t> buffer;
};

TRect Cell(int32_t left, int32_t top, int32_t width, int32_t height) {
  return TRect{left, top, left + width, top + height};
}

TEST_P(Strips, CentredNumberWithoutItsSign) {
  // Three digits of 12 make 36, half of which is taken off 100: the first starts at 82. The minus
  // sign draws nothing and takes no room.
  DrawNumber(100, 50, -305, 5, 2, true, Software());
  ExpectExactly({{Cell(82, 50, 12, 14), Colour(5, 3)},
                 {Cell(94, 50, 12, 14), Colour(5, 0)},
                 {Cell(106, 50, 12, 14), Colour(5, 5)}});
  // ExpectExactly accepts both colours in the corner, so the key pixel and its neighbour are
  // checked here exactly.
  EXPECT_EQ(At(82, 50), BackFill);
  EXPECT_EQ(At(83, 50), Colour(5, 3));
}

TEST_P(Strips, EverySizeHasItsCellAndCentringOffset) {
  struct Case {
    uint8_t size;
    int32_t width, height, centredLeft;
  };
  // Sizes 0 to 6 move left by half the run, sizes 7 to 9 by all of it: two digits of 20 start at
  // 400 - 20 = 380 in size 4, but at 400 - 40 = 360 in size 8.
  const Case cases[] = {{0, 4, 6, 396},   {1, 8, 10, 392},  {2, 12, 14, 388}, {3, 16, 17, 384},
                        {4, 20, 27, 380}, {5, 26, 35, 374}, {6, 32, 41, 368}, {7, 12, 15, 376},
                        {8, 20, 28, 360}, {9, 10, 12, 380}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.size));
    for (const bool centre : {false, true}) {
      // Both targets are wiped, or the digits of the previous case would count as errors.
      buffer.assign(buffer.size(), BackFill);
      draw.Surface()->Fill(BackFill);
      DrawNumber(400, 100, 47, 5, c.size, centre, Software());
      const int32_t left = centre ? c.centredLeft : 400;
      ExpectExactly({{Cell(left, 100, c.width, c.height), Colour(5, 4)},
                     {Cell(left + c.width, 100, c.width, c.height), Colour(5, 7)}});
    }
  }
}

TEST_P(Strips, DigitsCutByTheScreenEdgeAreLeftOut) {
  // The third digit would cover 789 to 801, one pixel past the edge, so it is dropped whole.
  DrawNumber(765, 10, 123, 5, 2, false, Software());
  ExpectExactly({{Cell(765, 10, 12, 14), Colour(5, 1)}, {Cell(777, 10, 12, 14), Colour(5, 2)}});

  // At -5 the 9 is cut and dropped, and the 8 at 7 is drawn. The other two calls miss by one row,
  // at the top and at 587 + 14 = 601. The digits drawn before are still on the screen.
  DrawNumber(-5, 100, 98, 5, 2, false, Software());
  DrawNumber(100, -1, 98, 5, 2, false, Software());
  DrawNumber(100, 587, 98, 5, 2, false, Software());
  ExpectExactly({{Cell(765, 10, 12, 14), Colour(5, 1)},
                 {Cell(777, 10, 12, 14), Colour(5, 2)},
                 {Cell(7, 100, 12, 14), Colour(5, 8)}});
}

TEST_P(Strips, NarrowStripsStepElevenButCutTen) {
  // In the strip the cells are 11 apart, on the screen 10.
  DrawNumber(0, 0, 901, 9, 9, false, Software());
  ExpectExactly({{Cell(0, 0, 10, 12), Colour(9, 9)},
                 {Cell(10, 0, 10, 12), Colour(9, 0)},
                 {Cell(20, 0, 10, 12), Colour(9, 1)}});
}

TEST_P(Strips, OutOfRangeArgumentsAndMissingPicturesDrawNothing) {
  DrawNumber(10, 10, 5, 13, 2, false, Software());
  DrawNumber(10, 10, 5, 5, 10, false, Software());
  DrawNumber(10, 10, 5, 0, 2, false, Software());  // "Number_sr" is not in the store
  DrawLetterText(10, 10, "Ab", 5, 1.0f, 30, 0, false, Software());
  DrawLetterText(10, 10, "Ab", 4, 1.0f, 30, 0, false, Software());
  DrawLetterText(10, 10, "b", 2, 1.0f, 30, 0, false, Software());  // no "Word_SD"
  ExpectNothing();
  // The tables still hold the numbers loaded in SetUp, so the drawing must check the store pointer
  // itself.
  PicDB = nullptr;
  DrawNumber(10, 10, 5, 5, 2, false, Software());
  DrawLetterText(10, 10, "A", 0, 1.0f, 30, 0, false, Software());
  ExpectNothing();
}

TEST_P(Strips, TheSmallestValueKeepsAllItsDigits) {
  // The magnitude 2147483648 does not fit into int32_t, so plain negation would overflow.
  DrawNumber(0, 0, std::numeric_limits<int32_t>::min(), 5, 0, false, Software());
  std::vector<Placed> placed;
  const std::string digits = "2147483648";
  for (size_t i = 0; i < digits.size(); ++i)
    placed.push_back({Cell(int32_t(i) * 4, 0, 4, 6), Colour(5, digits[i] - '0')});
  ExpectExactly(placed);
}

TEST_P(Strips, LettersTakeTheirStripAndStep) {
  // The space and the 1 draw nothing but take their step, so B, the fifth character, lands at 100
  // + 4 x 30 and 100 + 4 x 5. The small z comes from a strip of its own with another cell size.
  DrawLetterText(100, 100, "Az 1B", 0, 1.0f, 30, 5, false, Software());
  ExpectExactly({{Cell(100, 100, 27, 36), Colour(20, 0)},
                 {Cell(130, 105, 24, 39), Colour(21, 25)},
                 {Cell(220, 120, 27, 36), Colour(20, 1)}});
}

TEST_P(Strips, WithoutAStepTheFirstLetterEndsOnTop) {
  // All three letters share one place, so Q must be drawn after R and S to cover them.
  DrawLetterText(200, 200, "QRS", 2, 1.0f, 0, 0, false, Software());
  ExpectExactly({{Cell(200, 200, 27, 36), Colour(22, 'Q' - 'A')}});
}

TEST_P(Strips, ScaledLettersRoundHalfToEven) {
  // 27 x 0.4 = 10.8 gives 11, and 36 x 0.4 = 14.4 gives 14.
  DrawLetterText(10, 10, "Z", 0, 0.4f, 0, 0, false, Software());
  DrawLetterText(100, 10, "z", 0, 0.5f, 0, 0, false, Software());  // 12 x 19.5 -> 12 x 20
  DrawLetterText(200, 10, "A", 0, 0.5f, 0, 0, false, Software());  // 13.5 x 18 -> 14 x 18
  ExpectExactly({{Cell(10, 10, 11, 14), Colour(20, 25)},
                 {Cell(100, 10, 12, 20), Colour(21, 25)},
                 {Cell(200, 10, 14, 18), Colour(20, 0)}});
}

TEST_P(Strips, CentringHalvesTheRunTowardZero) {
  // The run counts a step after the last letter as well: 3 x 30 = 90 and 3 x 25 = 75, whose half
  // 37.5 becomes 37.
  DrawLetterText(300, 300, "ABC", 0, 1.0f, 30, 25, true, Software());
  // The run ends at (90, 75): every letter moves by (-45, -37).
  ExpectExactly({{Cell(255, 263, 27, 36), Colour(20, 0)},
                 {Cell(285, 288, 27, 36), Colour(20, 1)},
                 {Cell(315, 313, 27, 36), Colour(20, 2)}});

  buffer.assign(buffer.size(), BackFill);
  draw.Surface()->Fill(BackFill);
  DrawLetterText(300, 300, "AB", 0, 1.0f, -31, 0, true, Software());
  // dx ends at -62: moved by +31.
  ExpectExactly({{Cell(331, 300, 27, 36), Colour(20, 0)}, {Cell(300, 300, 27, 36), Colour(20, 1)}});
}

TEST_P(Strips, LettersOffTheScreenAreLeftOutWhole) {
  // B would cover 780 to 807 and C the rows 580 to 616, both past the screen.
  DrawLetterText(760, 0, "AB", 0, 1.0f, 20, 0, false, Software());
  DrawLetterText(0, 580, "C", 0, 1.0f, 0, 0, false, Software());
  ExpectExactly({{Cell(760, 0, 27, 36), Colour(20, 0)}});
}

INSTANTIATE_TEST_SUITE_P(Targets, Strips, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Software" : "Surface"; });

}  // namespace
