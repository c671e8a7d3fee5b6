/*
 * Checks the 24 by 24 emblems held as 288 bytes of packed 4-bit palette indexes: reading and
 * setting single pixels, drawing to a raw 16-bit buffer or a surface, and loading and saving
 * files. The drawing tests first paint the target with a marker colour, so a pixel still holding
 * it was left alone. They share the global EnsignPalette, which the fixture fills before each test
 * and zeroes after it. The colour list test at the end needs no fixture.
 */
#include "media/emblems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/files.h"
#include "tools/program_folder.h"

namespace {

constexpr uint16_t Fill = 0x1111;

TEnsign Filled(uint8_t byte) {
  TEnsign e;
  e.fill(byte);
  return e;
}

// A target buffer with a margin after each row, so that a pitch in bytes
// is exercised.
struct Buffer {
  // Members initialise in declaration order, and the size of pixels is computed from pitchPixels,
  // so pitchPixels has to stay declared before it.
  int32_t width, height, pitchPixels;
  std::vector<uint16_t> pixels;
  Buffer(int32_t w, int32_t h)
      : width(w), height(h), pitchPixels(w + 3), pixels(size_t(pitchPixels) * h, Fill) {}
  uint16_t At(int32_t x, int32_t y) const { return pixels[size_t(y) * pitchPixels + x]; }
  void Draw(const TEnsign& e, int32_t x, int32_t y) {
    // The pitch is passed in bytes, two per pixel: a width of 40 gives 43 pixels, so 86 bytes.
    DrawEnsignToBuffer(width, height, e, pixels.data(), pitchPixels * 2, x, y);
  }
};

class Emblems : public ::testing::Test {
 protected:
  void SetUp() override { InitEnsignPalette(); }
  void TearDown() override { EnsignPalette.fill(0); }
};

TEST_F(Emblems, PixelsGoColumnByColumnHighHalfFirst) {
  TEnsign e = Filled(0);
  e[0] = 0x4F;
  EXPECT_EQ(GetEnsignPixel(e, 0), 4);
  EXPECT_EQ(GetEnsignPixel(e, 1), 15);

  SetEnsignPixel(e, 1, 0x07);
  EXPECT_EQ(e[0], 0x47);
  SetEnsignPixel(e, 0, 0x0A);
  EXPECT_EQ(e[0], 0xA7);
  SetEnsignPixel(e, 575, 0x0C);
  EXPECT_EQ(e[287], 0x0C);
  // Only the low four bits of the value are kept: 0xF3 stores 3 in the high half, and the 0xC of
  // pixel 575 beside it survives, giving 0x3C.
  SetEnsignPixel(e, 574, 0xF3);
  EXPECT_EQ(e[287], 0x3C);

  // Indexes outside 0 to 575 are ignored when set and read as 0.
  const TEnsign before = e;
  SetEnsignPixel(e, -1, 5);
  SetEnsignPixel(e, 576, 5);
  EXPECT_EQ(e, before);
  EXPECT_EQ(GetEnsignPixel(e, 576), 0);
  EXPECT_EQ(GetEnsignPixel(e, -1), 0);

  Buffer b(40, 40);
  b.Draw(e, 0, 0);
  EXPECT_EQ(b.At(0, 0), EnsignPalette[10]);
  EXPECT_EQ(b.At(0, 1), EnsignPalette[7]);
  EXPECT_EQ(b.At(23, 23), EnsignPalette[12]);  // pixel 575: column 23, row 23
  EXPECT_EQ(b.At(23, 22), EnsignPalette[3]);
}

TEST_F(Emblems, TransparentAndSolidEmblems) {
  Buffer clear(30, 30);
  // Index 15 is the transparent one, so bytes of 0xFF leave the target as it was.
  clear.Draw(Filled(0xFF), 2, 2);
  for (uint16_t p : clear.pixels) ASSERT_EQ(p, Fill);

  Buffer solid(30, 30);
  solid.Draw(Filled(0x00), 2, 3);
  for (int32_t y = 0; y < 30; ++y)
    for (int32_t x = 0; x < 30; ++x) {
      // Index 0 is a drawn colour, not a gap. The unequal offsets 2 and 3 would show x and y being
      // swapped.
      const bool inside = x >= 2 && x < 26 && y >= 3 && y < 27;
      ASSERT_EQ(solid.At(x, y), inside ? 0x8000 : Fill) << x << "," << y;
    }
  // The margin past each row stays untouched.
  for (int32_t y = 0; y < 30; ++y)
    for (int32_t x = 30; x < solid.pitchPixels; ++x)
      ASSERT_EQ(solid.pixels[size_t(y) * solid.pitchPixels + x], Fill);
}

TEST_F(Emblems, NothingIsDrawnBeforeThePaletteIsFilled) {
  // SetUp has already filled the palette, so it is emptied again here.
  EnsignPalette.fill(0);
  Buffer b(24, 24);
  b.Draw(Filled(0x12), 0, 0);
  for (uint16_t p : b.pixels) ASSERT_EQ(p, Fill);
}

TEST_F(Emblems, ClippedAtEveryEdge) {
  // Each column gets the index of its number modulo 15, so the columns that
  // show tell where the cut fell.
  TEnsign e = Filled(0);
  // The modulo keeps indexes at 14 or below, so no column is transparent and each visible pixel
  // must change.
  for (int32_t x = 0; x < 24; ++x)
    for (int32_t y = 0; y < 24; ++y) SetEnsignPixel(e, x * 24 + y, uint8_t(x % 15));
  struct Case {
    int32_t x, y;
  };
  for (const Case c : {Case{-10, 0}, Case{30, 5}, Case{5, -20}, Case{-30, 0}, Case{10, 30}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    Buffer b(40, 36);
    b.Draw(e, c.x, c.y);
    for (int32_t y = 0; y < b.height; ++y)
      for (int32_t x = 0; x < b.width; ++x) {
        // Maps a target pixel back to the emblem: drawn at x = -10, target column 0 shows emblem
        // column 10.
        const int32_t ex = x - c.x, ey = y - c.y;
        const bool inside = ex >= 0 && ex < 24 && ey >= 0 && ey < 24;
        ASSERT_EQ(b.At(x, y), inside ? EnsignPalette[size_t(ex % 15)] : Fill) << x << "," << y;
      }
    // At x = 30 the emblem runs past the width of 40; clipping by the pitch instead would put
    // columns 10 to 12 in this margin.
    for (int32_t y = 0; y < b.height; ++y)
      for (int32_t x = b.width; x < b.pitchPixels; ++x)
        ASSERT_EQ(b.pixels[size_t(y) * b.pitchPixels + x], Fill);
  }
}

TEST_F(Emblems, DrawsOntoASurfaceItCanLock) {
  TDirectDrawSurface surface;
  surface.SetSize(24, 24);
  surface.Fill(Fill);
  TEnsign e = Filled(0xFF);
  SetEnsignPixel(e, 0, 1);
  SetEnsignPixel(e, 24 * 23 + 5, 14);
  DrawEnsign(e, &surface, 0, 0);
  EXPECT_EQ(surface.Pixel(0, 0), 0xf800);
  EXPECT_EQ(surface.Pixel(23, 5), 0xffff);
  EXPECT_EQ(surface.Pixel(1, 0), Fill);

  // Moves emblem column 23, row 5 to the surface's corner.
  DrawEnsign(e, &surface, -23, -5);
  EXPECT_EQ(surface.Pixel(0, 0), 0xffff);

  uint16_t* bits = nullptr;
  int32_t pitch = 0;
  ASSERT_TRUE(surface.Lock(bits, pitch));
  // While the test holds the lock, the draw leaves the surface unchanged.
  DrawEnsign(Filled(0x00), &surface, 0, 0);
  surface.Unlock();
  EXPECT_EQ(surface.Pixel(5, 5), Fill);
  DrawEnsign(Filled(0x00), nullptr, 0, 0);
}

TEST_F(Emblems, FilesHoldTheBytesAsTheyAre) {
  ProgramFolder folder;
  TEnsign e = Filled(0);
  // 7 is odd, so 288 steps go through all 256 byte values, line ends and zero included.
  for (size_t i = 0; i < e.size(); ++i) e[i] = uint8_t(i * 7);
  folder.MakeFolder("Ensign");
  SaveEnsign(AppPath + "Ensign\\army.ens", e);
  EXPECT_EQ(folder.Read("Ensign/army.ens"), std::string(e.begin(), e.end()));

  TEnsign loaded = Filled(0xAA);
  EXPECT_TRUE(LoadEnsign(AppPath + "ENSIGN\\Army.ENS", loaded));
  EXPECT_EQ(loaded, e);

  // Bytes past the first 288 are ignored.
  folder.Write("long.ens", std::string(300, '\x5A'));
  EXPECT_TRUE(LoadEnsign(AppPath + "long.ens", loaded));
  EXPECT_EQ(loaded, Filled(0x5A));

  // A missing file returns false and leaves the emblem untouched, whereas one a single byte short
  // throws.
  const TEnsign kept = loaded;
  EXPECT_FALSE(LoadEnsign(AppPath + "missing.ens", loaded));
  EXPECT_EQ(loaded, kept);

  folder.Write("short.ens", std::string(287, '\x01'));
  EXPECT_THROW(LoadEnsign(AppPath + "short.ens", loaded), EFileError);

  EXPECT_THROW(SaveEnsign(AppPath + "no\\such\\folder\\x.ens", e), EFileError);
}

TEST(ColourLists, ListAndTextColours) {
  EXPECT_EQ(ColorByIndex(0), 0x0000);
  EXPECT_EQ(ColorByIndex(2), 0xfd70);
  EXPECT_EQ(ColorByIndex(47), 0x4809);
  EXPECT_EQ(ColorByIndex(53), 0x59a0);
  // Index 53 is the last with a colour; those tested beyond it give 0, the same value as index 0.
  EXPECT_EQ(ColorByIndex(54), 0);
  EXPECT_EQ(ColorByIndex(255), 0);

  InitTextColors();
  const std::array<uint16_t, 11> expected{0xfe31, 0xffb3, 0xc6f3, 0x8653, 0x6e7e, 0x8e27,
                                          0xffff, 0xf800, 0xf4a3, 0xff80, 0xfc00};
  EXPECT_EQ(TextColors, expected);
}

}  // namespace
