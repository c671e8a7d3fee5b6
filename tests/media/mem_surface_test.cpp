/*
 * Checks the 16-bit memory surface: how SetSize lays out its pixel block, pitch and tiles, and how
 * the two colour tests answer inside and outside the picture. Small surfaces with known pixels are
 * enough, since the answers depend only on position, size and stored colour.
 */
#include "media/mem_surface.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// A 3 x 2 surface whose pixel (x, y) holds 10 y + x + 1.
class Surface3x2 : public ::testing::Test {
 protected:
  void SetUp() override {
    pic.SetSize(3, 2);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) pic.Pixels[y * 3 + x] = uint16_t(10 * y + x + 1);
  }
  Tdq_PlainPic pic;
};

TEST_F(Surface3x2, IsColorIsTrueOutsideAndComparesInside) {
  // Outside the picture the answer is true whatever the colour, so a caller needs no bounds check
  // of its own. INT32_MIN covers the far end of the range.
  struct Case {
    int32_t x, y;
    uint16_t colour;
    bool expected;
  } cases[] = {
      {-1, 0, 0, true}, {0, -1, 0, true},        {3, 0, 0, true}, {0, 2, 0, true},
      {3, 2, 7, true},  {INT32_MIN, 0, 0, true}, {0, 0, 1, true}, {0, 0, 2, false},
      {2, 1, 13, true}, {2, 1, 12, false},       {1, 0, 2, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pic.IsColor(c.x, c.y, c.colour), c.expected) << c.x << "," << c.y;
}

TEST_F(Surface3x2, IsColorCheckerComparesOnlyOddSquares) {
  // A square is odd when x + y is odd: (1, 0) and (2, 1) are compared, while (0, 0) and (1, 1)
  // answer true even for 999.
  struct Case {
    int32_t x, y;
    uint16_t colour;
    bool expected;
  } cases[] = {
      {0, 0, 999, true},  {1, 0, 2, true},   {1, 0, 999, false},
      {2, 1, 999, false}, {1, 1, 999, true}, {0, 1, 11, true},
      {-1, 0, 999, true}, {3, 0, 999, true}, {0, 2, 999, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pic.IsColorChecker(c.x, c.y, c.colour), c.expected) << c.x << "," << c.y;
}

TEST(MemSurface, ByteSizeAndPitchFollowTheSize) {
  Tdq_PlainPic pic;
  EXPECT_EQ(pic.GetByteSize(), 0) << "no size yet";
  EXPECT_TRUE(pic.IsColor(0, 0, 5)) << "a surface without pixels has no inside";
  pic.SetSize(10, 17);
  // 10 x 17 pixels of 2 bytes; the pitch counts bytes, not pixels.
  EXPECT_EQ(pic.GetByteSize(), 340);
  EXPECT_EQ(pic.Pitch, 20);
  EXPECT_TRUE(pic.OwnsPixels);
  pic.SetSize(4, 0);
  EXPECT_EQ(pic.GetByteSize(), 0);
  // A negative width is stored as 0, so no negative byte size can come out.
  pic.SetSize(-3, 5);
  EXPECT_EQ(pic.Width, 0);
  EXPECT_EQ(pic.GetByteSize(), 0);
}

TEST(MemSurface, SecondSetSizeReplacesTheBlock) {
  Tdq_PlainPic pic;
  pic.SetSize(8, 8);
  pic.Pixels[63] = 1;
  pic.SetSize(2, 3);
  // The new block is the only one: writing all of it stays inside (the
  // sanitizer build would see a write past a 6-pixel block).
  for (int i = 0; i < 6; ++i) pic.Pixels[i] = 7;
  EXPECT_EQ(pic.GetByteSize(), 12);
  EXPECT_EQ(pic.Pitch, 4);
}

TEST(MemSurface, TileLayoutFollowsTheSizeOnlyWhenKept) {
  Tdq_PlainPic plain;
  plain.SetSize(5, 6);
  EXPECT_EQ(plain.Tiles, nullptr);

  Tdq_PlainPic tiled;
  // The flag must be set before SetSize, which builds the tile layout along with the pixels.
  tiled.HasTiles = true;
  tiled.SetSize(5, 6);
  ASSERT_NE(tiled.Tiles, nullptr);
  EXPECT_EQ(tiled.Tiles->Bounds, (TRect{0, 0, 5, 6}));
  tiled.SetSize(70, 3);
  EXPECT_EQ(tiled.Tiles->Bounds, (TRect{0, 0, 70, 3}));
}

TEST(MemSurface, OptionsAreStoredOnly) {
  Tdq_PlainPic pic;
  pic.SetOptionA(true);
  pic.SetOptionB(0xBEEF);
  EXPECT_TRUE(pic.OptionA);
  EXPECT_EQ(pic.OptionB, 0xBEEF);
}

TEST(MemSurface, ForeignBlockIsReadNotOwned) {
  // The array lives on the stack, so the view must not free it. A pitch of 4 bytes is 2 pixels,
  // which makes (1, 1) the fourth entry.
  uint16_t block[4] = {1, 2, 3, 4};
  Tdq_MemSur view;
  view.Width = 2;
  view.Height = 2;
  view.Pitch = 4;
  view.Pixels = block;
  EXPECT_EQ(view.GetByteSize(), 8);
  EXPECT_TRUE(view.IsColor(1, 1, 4));
  EXPECT_FALSE(view.OwnsPixels);
}

}  // namespace
