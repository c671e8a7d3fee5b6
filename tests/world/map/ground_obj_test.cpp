// Ground objects as a map loads them from Data\Wem.MMG and the bitmap
// packs: the picture rules by pixel, the record's fields, the frames on the
// fake clock and the drawing into the target buffer.
#include "world/map/ground_obj.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/frame_globals.h"
#include "media/wmg_data.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "spriteblit/spriteblit.h"
#include "tests/ui/ui_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/mmg_writer.h"
#include "tools/pack_writer.h"
#include "tools/wem_writer.h"
#include "world/map/map.h"

namespace {

constexpr int32_t W = 800, H = 600;
// Fills the buffer before each test; a pixel that still has this value was not drawn on.
constexpr uint16_t Untouched = 0x1234;

// Drops each channel's low bits and packs the rest: (0x40, 0x80, 0xC0) becomes 8, 32 and 24,
// together 0x4418.
uint16_t Rgb565(uint32_t r, uint32_t g, uint32_t b) {
  return uint16_t(r >> 3 << 11 | g >> 2 << 5 | b >> 3);
}
// Green keeps five bits here, one fewer than above, and the top bit stays 0.
uint16_t Rgb555(uint32_t r, uint32_t g, uint32_t b) {
  return uint16_t(r >> 3 << 10 | g >> 3 << 5 | b >> 3);
}

// Gives PicDB a target buffer that the test can read, and the ground objects a package and a
// picture pack written for the test. Pictures and package have to be in place before Load, which
// fills the object's pixels.
class GroundObjects : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    buffer_.assign(size_t(W) * H, Untouched);
    PicDB->SetTargetBuffer(buffer_.data());
    // A global that drives the animation; each test starts it from 0 and sets it by hand.
    FrameTime = 0;
  }
  // WemMmg and Rgb555Display are globals that tests change, so both are put back. The target
  // buffer is detached because buffer_ goes away with the fixture.
  void TearDown() override {
    delete WemMmg;
    WemMmg = nullptr;
    Rgb555Display = 0;
    PicDB->SetTargetBuffer(nullptr);
    UiTest::TearDown();
  }
  // The pictures in a pack of their own, registered after the fixture's.
  void WritePictures(const std::vector<PackMember>& pictures) {
    folder.Write("pic\\images2.Bmg", EncodePack(pictures));
    PicDB->RegisterPack(AppPath + "pic\\images2.Bmg");
  }
  void WriteWem(const std::vector<uint8_t>& package) {
    folder.Write("Data\\Wem.MMG", package);
    // The package of an earlier call is freed first, so a test may write several; objects loaded
    // from it before keep their own pixels.
    delete WemMmg;
    WemMmg = new THx_WmgData(AppPath + "Data\\Wem.MMG");
  }
  // The number becomes the record's name, 7 giving "7.wem", and WriteWem must have run before. The
  // light is 0xRRGGBB.
  void Load(TGroundObj& object, uint32_t number, uint32_t light = 0) {
    object.LoadWem(AppPath + "Data\\" + std::to_string(number) + ".wem", light);
  }
  // No bounds check: x must be below W and y below H, neither negative.
  uint16_t At(int32_t x, int32_t y) const { return buffer_[size_t(y) * W + size_t(x)]; }

  std::vector<uint16_t> buffer_;
};

// One row per rule of the conversion: the picture is 2 x 2, its top-left
// pixel the one tested, the others grey.
struct PixelRule {
  const char* name;
  uint16_t depth;
  bool topDown;
  // Both this colour and the light are 0xRRGGBB; the light is added channel by channel.
  uint32_t rgb;
  uint32_t light;
  bool rgb555;
  uint16_t expected;
};

void PrintTo(const PixelRule& r, std::ostream* os) {
  *os << r.name;
}

class PictureRules : public GroundObjects, public ::testing::WithParamInterface<PixelRule> {};

TEST_P(PictureRules, EachPixelIsStoredByTheRule) {
  const PixelRule& r = GetParam();
  BmpPicture picture;
  picture.width = 2;
  picture.height = 2;
  picture.bitCount = r.depth;
  picture.topDown = r.topDown;
  // With 8 bits the pixels are palette indexes: entry 1 is the tested colour and entry 0 the grey,
  // which gives the same picture as the branch below.
  if (r.depth == 8) {
    picture.palette = {0x808080, r.rgb};
    picture.pixels = {1, 0, 0, 0};
  } else {
    picture.pixels = {r.rgb, 0x808080, 0x808080, 0x808080};
  }
  WritePictures({{"501.bmp", EncodeBmp(picture)}});
  WriteWem(WemPackage({{7, {501, 0, 0, 1, 0, 2, 2, 255, 0}}}));
  // Must be set before Load, because the pixels are converted to the display's format while
  // loading.
  Rgb555Display = r.rgb555 ? 1 : 0;
  TGroundObj object;
  Load(object, 7, r.light);
  ASSERT_TRUE(object.HasPixels);
  ASSERT_EQ(object.PixelWidth, 2);
  ASSERT_EQ(object.PixelHeight, 2);
  EXPECT_EQ(object.Pixels[0], r.expected);
  // The grey has 0x80 in every channel, so light 0x140000 makes its red 0x94 and leaves the
  // others. Checking it shows that the rule for the tested pixel does not spill over to its
  // neighbour.
  const uint32_t g = std::min<uint32_t>(255, 0x80 + (r.light >> 8 & 0xFF));
  const uint32_t red = std::min<uint32_t>(255, 0x80 + (r.light >> 16 & 0xFF));
  const uint32_t b = std::min<uint32_t>(255, 0x80 + (r.light & 0xFF));
  EXPECT_EQ(object.Pixels[1], r.rgb555 ? Rgb555(red, g, b) : Rgb565(red, g, b))
      << "the grey neighbour, row by row";
}

// A stored 0 is the transparent key, and pure green becomes it whatever the light. Black must
// therefore not end up as 0: very dark colours get blue 8, so black is stored as 0x0001 and (3, 5,
// 7) as (3, 5, 8). Light comes on top and stops at 255: red 0xFA + 0x14 would be 0x10E. The near
// black keeps its raised blue when lit, with red 0x03 + 0x10 = 0x13.
INSTANTIATE_TEST_SUITE_P(
    Rules, PictureRules,
    ::testing::Values(
        PixelRule{"plain24", 24, false, 0x4080C0, 0, false, Rgb565(0x40, 0x80, 0xC0)},
        PixelRule{"topDown24", 24, true, 0x4080C0, 0, false, Rgb565(0x40, 0x80, 0xC0)},
        PixelRule{"plain8", 8, false, 0x4080C0, 0, false, Rgb565(0x40, 0x80, 0xC0)},
        PixelRule{"topDown8", 8, true, 0x4080C0, 0, false, Rgb565(0x40, 0x80, 0xC0)},
        PixelRule{"nearBlack", 24, false, 0x030507, 0, false, Rgb565(3, 5, 8)},
        PixelRule{"nearBlackLit", 24, false, 0x030507, 0x100000, false, Rgb565(0x13, 5, 8)},
        PixelRule{"black8", 8, false, 0x000000, 0, false, Rgb565(0, 0, 8)},
        PixelRule{"green", 24, false, 0x00FF00, 0x202020, false, 0},
        PixelRule{"green8", 8, true, 0x00FF00, 0x202020, false, 0},
        PixelRule{"lightClamps", 24, false, 0xFA0A0A, 0x140000, false, Rgb565(255, 10, 10)},
        PixelRule{"lightEachChannel", 24, false, 0x102030, 0x010203, false,
                  Rgb565(0x11, 0x22, 0x33)},
        PixelRule{"rgb555", 24, false, 0xF8F8F8, 0, true, Rgb555(0xF8, 0xF8, 0xF8)},
        PixelRule{"rgb555Lit", 8, false, 0x102030, 0x080808, true, Rgb555(0x18, 0x28, 0x38)},
        PixelRule{"rgb555Green", 24, true, 0x00FF00, 0, true, 0}),
    [](const ::testing::TestParamInfo<PixelRule>& info) { return std::string(info.param.name); });

// The record's numbers are, in order: picture, ValueC, baseline in cells, frame count, interval,
// width, height, alpha and layer. The baseline of 4 cells becomes 80 pixels, at 20 a cell.
TEST_F(GroundObjects, TheRecordGivesTheFramesLayerAndDepth) {
  BmpPicture picture;
  picture.width = 30;
  picture.height = 40;
  picture.pixels.assign(30 * 40, 0x405060);
  WritePictures({{"900.bmp", EncodeBmp(picture)}});
  // The record's own size is replaced by the picture's.
  WriteWem(WemPackage({{3, {900, 17, 4, 4, 150, 99, 99, 128, 3}}}));
  TGroundObj object;
  Load(object, 3);
  EXPECT_TRUE(object.Loaded);
  EXPECT_EQ(object.PictureName, "900");
  EXPECT_EQ(object.ValueC, 17);
  EXPECT_EQ(object.Baseline, 80) << "cells into pixels";
  EXPECT_EQ(object.FrameCount, 4);
  EXPECT_EQ(object.FrameInterval, 150);
  EXPECT_EQ(object.Width, 30);
  EXPECT_EQ(object.Height, 40);
  EXPECT_EQ(object.SrcWidth, 30);
  // The picture holds its frames one below the other: 40 / 4 = 10 rows each.
  EXPECT_EQ(object.SrcHeight, 10);
  EXPECT_EQ(object.Alpha, 128);
  EXPECT_EQ(object.Layer, 3);
  object.Top = 200;
  // Top plus baseline less the argument: 200 + 80 - 50.
  EXPECT_EQ(object.DepthKey(50), 230);
}

// Two flags tell how far a load came: Loaded means that the record was accepted, HasPixels that
// its picture was read as well. A bad picture costs only the second, a bad record both.
TEST_F(GroundObjects, WhatCannotBeReadLeavesTheObjectOut) {
  BmpPicture picture;
  picture.width = picture.height = 4;
  picture.pixels.assign(16, 0x405060);
  std::vector<uint8_t> sixteen = EncodeBmp(picture);
  // Changes only the depth field, so the rest of the file is still that of a valid bitmap.
  PutBmpU16(sixteen, BmpBitCountField, 16);
  WritePictures({{"1.bmp", EncodeBmp(picture)}, {"16.bmp", sixteen}});
  const std::vector<uint8_t> record = EncodeWem({1, 0, 0, 1, 0, 4, 4, 255, 0});
  std::vector<uint8_t> data = EncodeWem({16, 0, 0, 1, 0, 4, 4, 255, 0});
  const std::vector<uint8_t> noFrames = EncodeWem({1, 0, 0, 0, 0, 4, 4, 255, 0});
  const std::vector<uint8_t> lost = EncodeWem({2, 0, 0, 1, 0, 4, 4, 255, 0});
  // The order matters: records are 21 bytes long, and the offsets 0, 21, 42 and 63 below expect
  // 16, no frames, lost picture and good record in turn.
  data.insert(data.end(), noFrames.begin(), noFrames.end());
  data.insert(data.end(), lost.begin(), lost.end());
  data.insert(data.end(), record.begin(), record.end());
  // The last entry starts 10 bytes before the file's end.
  const uint32_t size = uint32_t(data.size() + 5 * 29 + 2);
  // The size counts four records, 84 bytes, five directory entries of 29 and 2 more bytes: 231.
  // The last entry thus starts at 221, with 10 of its 21 bytes left.
  std::vector<MmgDirEntry> entries;
  for (const auto& [name, offset] :
       {std::pair{"16.wem", 0u}, std::pair{"0.wem", 21u}, std::pair{"2.wem", 42u},
        std::pair{"1.wem", 63u}, std::pair{"short.wem", size - 10}}) {
    MmgDirEntry e;
    e.name = name;
    e.offset = offset;
    e.size = 21;
    entries.push_back(e);
  }
  WriteWem(MmgFile(data, entries));

  TGroundObj fine;
  Load(fine, 1);
  EXPECT_TRUE(fine.Loaded);
  EXPECT_TRUE(fine.HasPixels);

  TGroundObj deep;
  Load(deep, 16);
  EXPECT_TRUE(deep.Loaded);
  EXPECT_FALSE(deep.HasPixels) << "16 bits per pixel are not read";

  TGroundObj none;
  Load(none, 0);
  EXPECT_FALSE(none.Loaded) << "no frames";

  TGroundObj missing;
  Load(missing, 2);
  EXPECT_TRUE(missing.Loaded);
  EXPECT_FALSE(missing.HasPixels) << "no pack holds picture 2";

  TGroundObj unlisted;
  Load(unlisted, 5);
  EXPECT_FALSE(unlisted.Loaded) << "not the package's first record";
  EXPECT_TRUE(unlisted.PictureName.empty());

  TGroundObj cut;
  // Called directly, because Load can only build names from numbers.
  cut.LoadWem(AppPath + "Data\\short.wem", 0);
  EXPECT_FALSE(cut.Loaded);

  // A reused object does not keep the picture of the record before.
  Load(fine, 2);
  // The object had pixels from record 1; the count below shows that drawing it now writes none of
  // them.
  EXPECT_FALSE(fine.HasPixels);
  fine.Draw();
  EXPECT_EQ(std::count(buffer_.begin(), buffer_.end(), Untouched), W * H);
}

// Four frames of 10 x 5, each of its own colour, one key pixel in each.
class GroundFrames : public GroundObjects {
 protected:
  // Only red changes, in steps of 0x20, so the four frames stay distinct after the low bits are
  // dropped.
  static uint32_t FrameColour(int32_t frame) { return 0x204060 + uint32_t(frame) * 0x200000; }
  // Stacks the frames into one strip, 10 x 20 for four, with the key in the bottom right corner of
  // each. The record gives a frame interval of 100 ms.
  void WriteStrip(uint8_t alpha, uint8_t frames = 4) {
    BmpPicture picture;
    picture.width = 10;
    picture.height = 5 * frames;
    for (int32_t y = 0; y < picture.height; ++y)
      for (int32_t x = 0; x < 10; ++x)
        picture.pixels.push_back(x == 9 && y % 5 == 4 ? 0x00FF00 : FrameColour(y / 5));
    WritePictures({{"77.bmp", EncodeBmp(picture)}});
    WriteWem(WemPackage({{1, {77, 0, 0, frames, 100, 10, uint16_t(5 * frames), alpha, 0}}}));
  }
  uint16_t Frame(int32_t frame) const {
    const uint32_t c = FrameColour(frame);
    return Rgb565(c >> 16 & 0xFF, c >> 8 & 0xFF, c & 0xFF);
  }
  // Which frame was drawn at screen (x, y).
  int32_t Shown(int32_t x, int32_t y) const {
    // Compares with the plain colours, so a blended, transparent or untouched pixel gives -1 as
    // well.
    for (int32_t f = 0; f < 4; ++f)
      if (At(x, y) == Frame(f)) return f;
    return -1;
  }
};

TEST_F(GroundFrames, FramesRunInOrderOnceTheirTimeHasPassed) {
  WriteStrip(255);
  std::set<int32_t> starts;
  for (uint32_t seed : {1u, 0x12345678u, 0x9ABCDEF0u, 0x55555555u, 0xCAFEBABEu, 0x31415926u}) {
    SetRandSeed(seed);
    TGroundObj object;
    Load(object, 1);
    ASSERT_TRUE(object.Loaded);
    // The same seed again, so that Random(3) repeats the number the load drew. This holds only
    // while loading draws no other random number before it.
    SetRandSeed(seed);
    const int32_t start = Random(3);
    EXPECT_EQ(object.CurrentFrame, start) << "a random start among the first three";
    starts.insert(start);

    // Draw shows the current frame and only then moves on: this draw still gives the start frame,
    // and the one at 1030 gives the next.
    FrameTime = 1000;
    object.Draw();  // the first draw changes the frame at once
    EXPECT_EQ(Shown(0, 0), start);
    std::vector<int32_t> frames;
    for (uint32_t t = 1030; t <= 1500; t += 30) {
      FrameTime = t;
      object.Draw();
      frames.push_back(Shown(0, 0));
    }
    // A change comes with the first frame tick more than 100 ms after the
    // last one: after the draws at 1120, 1240, 1360 and 1480.
    std::vector<int32_t> expected;
    // The draws are 30 ms apart, so 1090 is only 90 ms after the change at 1000 and 1120 is the
    // first past 100. Each frame therefore shows four times, and step 4 is the start frame again.
    for (const int32_t step : {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4})
      expected.push_back((start + step) % 4);
    EXPECT_EQ(frames, expected) << "seed " << seed;
  }
  EXPECT_GT(starts.size(), 1u) << "the seeds give different starts";
}

TEST_F(GroundFrames, OneFrameNeverChanges) {
  WriteStrip(255, 1);
  TGroundObj object;
  Load(object, 1);
  // Every pass is 300 ms on, well past the interval, so a change would be due each time if there
  // were a second frame.
  for (uint32_t t = 0; t < 2000; t += 300) {
    FrameTime = t;
    object.Draw();
    EXPECT_EQ(object.CurrentFrame, 0);
    EXPECT_EQ(Shown(0, 0), 0);
  }
}

TEST_F(GroundFrames, DrawnAtTheMapPlaceThroughTheViewWithTheKeyOrTheLight) {
  WriteStrip(255);
  TMap map(&draw, AppPath);
  Map = &map;
  map.OffsetX = 40;
  map.OffsetY = 20;
  TGroundObj keyed;
  Load(keyed, 1);
  // Replaces the random start, so that the expected colour is known.
  keyed.CurrentFrame = 2;
  keyed.SetPosition(300, 200);
  keyed.SetView(100, 50);
  // Not past the 100 ms interval, so the frame does not move on and both draws show frame 2.
  FrameTime = 50;
  keyed.Draw();
  // Map (300, 200) less the view, plus the offset.
  EXPECT_EQ(At(240, 170), Frame(2));
  EXPECT_EQ(At(249, 173), Frame(2));
  EXPECT_EQ(At(249, 174), Untouched) << "the key pixel";
  EXPECT_EQ(At(250, 170), Untouched);
  EXPECT_EQ(At(240, 175), Untouched) << "one frame only";

  // Off the screen's corner: clipped, nothing outside written.
  keyed.SetView(345, 30);
  // The left edge is now 300 - 345 + 40 = -5 and the top 200 - 30 + 20 = 190, so only the frame's
  // last five columns are on the screen.
  keyed.Draw();
  EXPECT_EQ(At(0, 190), Frame(2));
  // The map is a local object and must not stay in the global. Without a map no offset is added,
  // so the next object lands at 0 + 500 and 0 + 400.
  Map = nullptr;

  WriteStrip(128);
  TGroundObj lit;
  Load(lit, 1);
  lit.CurrentFrame = 0;
  lit.SetPosition(0, 0);
  // A copy of the buffer as it is now, drawn on by the blitter itself. Comparing the whole buffers
  // at the end shows both the blend and that nothing else was written.
  std::vector<uint16_t> expected(buffer_);
  const fv_Rect frame{0, 0, 10, 5};
  // The row lengths are in bytes, two per pixel: W * 2 for the screen and 20 for the ten-pixel
  // strip.
  fv_Clipper_LightAlpha_ColorKey_Blt(W, H, expected.data(), lit.Pixels.data(), W * 2, 20, 500, 400,
                                     &frame, 128);
  lit.SetView(-500, -400);
  lit.Draw();
  EXPECT_EQ(At(500, 400), expected[size_t(400) * W + 500]);
  EXPECT_NE(At(500, 400), Frame(0)) << "blended, not copied";
  EXPECT_EQ(buffer_, expected);
}

}  // namespace
