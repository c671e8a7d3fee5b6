/*
 * Plays a small strip of coloured frames through TLight and checks the frames chosen, the pixels
 * drawn, and the movement, fading, trail and orbit state. The fixture puts the strip into a
 * picture store, points the global PicDB at it and lets the light draw into a plain 16-bit buffer.
 * Time passes only when a test advances the fake clock, so a test advances it first and then calls
 * Draw or Update to see the effect.
 */
#include <gtest/gtest.h>

#include <vector>

#include "media/light.h"
#include "media/picture_store.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/files.h"
#include "tests/kit/software_store.h"
#include "tools/bmp_writer.h"
#include "tools/pack_writer.h"
#include "tools/program_folder.h"

namespace {

constexpr int32_t W = 800;
constexpr int32_t FrameH = 4, Frames = 6, StripW = 8;

class Light : public ::testing::Test {
 protected:
  void SetUp() override {
    StartSoftwareStore(draw, store, buffer, 0);
    BmpPicture strip;
    strip.width = StripW;
    strip.height = FrameH * Frames;
    // Each row gets its own colour, so a pixel tells which row of which frame was drawn. The step
    // adds 8 to the byte at bit 16, which runs from 0x20 to 0xD8 over the 24 rows and never
    // carries over.
    for (int32_t y = 0; y < strip.height; ++y)
      for (int32_t x = 0; x < StripW; ++x)
        strip.pixels.push_back(0x203040u + uint32_t(y) * 0x80000u);
    folder.Write("pic\\lights.Bmg", EncodePack({{"L5.bmp", EncodeBmp(strip)}}));
    store.RegisterPack(AppPath + "pic\\lights.Bmg");
    PicDB = &store;
  }
  // The store is a member of the fixture and dies with it, so the global pointer must not outlive
  // the test.
  void TearDown() override { PicDB = nullptr; }
  // The frame number of the frame drawn last.
  int32_t DrawnFrame() const { return light.SrcRect.Top / FrameH + 1; }
  uint16_t At(int32_t x, int32_t y) const { return buffer[size_t(y) * W + size_t(x)]; }
  void Start(uint8_t first, uint8_t last, uint8_t mode, bool loop) {
    light.Start(5, 100, first, last, Frames, mode, 100, 100, 255, loop, 0, 0, 0, 0, 1);
  }

  TFakeClock clock;
  ProgramFolder folder;
  TDXDraw draw;
  TPx_CachePicDB store;
  std::vector<uint16_t> buffer;
  TLight light;
};

TEST_F(Light, PlaysItsRangeAtTheIntervalForwardAndBackward) {
  struct Case {
    uint8_t first, last;
    std::vector<int32_t> frames;
  };
  // A first frame above the last one plays backward, 6, 5, 4.
  for (const Case& c : {Case{1, 4, {1, 2, 3, 4}}, Case{6, 4, {6, 5, 4}}}) {
    Start(c.first, c.last, 0, false);
    EXPECT_EQ(light.Width, StripW);
    EXPECT_EQ(light.FrameHeight, FrameH);
    std::vector<int32_t> seen;
    for (size_t i = 0; i < c.frames.size(); ++i) {
      EXPECT_TRUE(light.Draw(true));
      // The frame is noted at the first draw of the round, because the draw that finds the
      // interval over still shows the old frame and then moves on.
      seen.push_back(DrawnFrame());
      clock.Advance(60);
      EXPECT_TRUE(light.Draw(true)) << "no frame is due before the interval";
      EXPECT_EQ(DrawnFrame(), seen.back());
      // 60 + 41 = 101 ms, just past the interval of 100.
      clock.Advance(41);
      // The draw that passes the last frame reports the end.
      EXPECT_EQ(light.Draw(true), i + 1 < c.frames.size());
    }
    EXPECT_EQ(seen, c.frames);
    // After the end, further draws return true again and hold the last frame.
    EXPECT_TRUE(light.Draw(true));
    EXPECT_EQ(DrawnFrame(), c.frames.back());
  }
}

TEST_F(Light, LoopStartsAgainAndPlayOnceEnds) {
  Start(1, 2, 0, true);
  for (int i = 0; i < 2; ++i) {
    light.Draw(true);
    clock.Advance(101);
  }
  // This draw shows frame 2 and then wraps the index to 0, so frame 1 appears one draw later.
  EXPECT_TRUE(light.Draw(true));
  EXPECT_EQ(DrawnFrame(), 2);
  EXPECT_EQ(light.FrameIndex, 0);
  light.Draw(true);
  EXPECT_EQ(DrawnFrame(), 1);

  // In mode 2 the draw that passes the last frame still returns true; the end shows in Active and
  // Mode, which go back to 0.
  Start(1, 2, 2, false);
  light.Draw(true);
  clock.Advance(101);
  light.Draw(true);
  clock.Advance(101);
  EXPECT_TRUE(light.Draw(true));
  EXPECT_EQ(light.Active, 0);
  EXPECT_EQ(light.Mode, 0);
}

TEST_F(Light, DrawsNothingAtOrBeforeTheOriginOrWhenIdle) {
  struct Case {
    int32_t x, y;
    bool drawn;
  };
  // Both coordinates must be 0 or less for the draw to be left out. With the offset of 10, a
  // picture at (0, 0) would cover rows 6 to 9 and be partly visible, so the empty buffer proves
  // the rule and not the clipping.
  for (const Case& c :
       {Case{0, 0, false}, Case{-5, -3, false}, Case{0, 5, true}, Case{10, -2, true}}) {
    std::fill(buffer.begin(), buffer.end(), 0);
    light.Start(5, 100, 1, 1, Frames, 0, c.x, c.y, 255, false, 10, 0, 0, 0, 1);
    EXPECT_TRUE(light.Draw(true));
    EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 0) != ptrdiff_t(buffer.size()), c.drawn)
        << c.x << "," << c.y;
  }
  light.Active = 0;
  light.X = light.Y = 100;
  std::fill(buffer.begin(), buffer.end(), 0);
  EXPECT_TRUE(light.Draw(true));
  EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 0), ptrdiff_t(buffer.size()));
}

TEST_F(Light, DrawsCentredOnXWithItsBottomAtY) {
  light.Start(5, 100, 2, 2, Frames, 0, 200, 150, 255, false, 3, 0, 0, 0, 1);
  light.Draw(true);
  // The offset of 3 moves the picture down: left is 196 and top is 149. Frame 2 starts at strip
  // row 4, which is pixel 32.
  const int32_t left = 200 - StripW / 2, top = 150 - FrameH + 3;
  EXPECT_EQ(At(left, top), store.Bitmaps[0].Pixels[size_t(FrameH) * StripW]);
  EXPECT_EQ(At(left + StripW - 1, top + FrameH - 1),
            store.Bitmaps[0].Pixels[size_t(2 * FrameH) * StripW - 1]);
  EXPECT_EQ(At(left - 1, top), 0);
  EXPECT_EQ(At(left, top + FrameH), 0);
}

TEST_F(Light, StraightMoveStepsAlongTheLongerAxisAndSnapsOntoItsTarget) {
  // The way is 200 across and 40 down. At 0.36 pixels per ms, 50 ms give 18 pixels along x, the
  // longer axis.
  light.Start(5, 100, 1, 1, Frames, 3, 100, 100, 255, false, 0, 300, 140, 0.36, 1);
  clock.Advance(50);
  light.Update();
  EXPECT_EQ(light.X, 118);
  EXPECT_EQ(light.Y, 104);  // 18 x 40 / 200, rounded
  EXPECT_EQ(light.GroundX, 118);
  // 10 pixels remain and the step is 18, so the light lands on the target instead of passing it.
  light.X = 290;
  light.Y = 130;
  clock.Advance(50);
  light.Update();
  EXPECT_EQ(light.X, 300);
  EXPECT_EQ(light.Y, 140);
  EXPECT_TRUE(light.Arrived);
  EXPECT_NE(light.Active, 0);
  // Arriving and ending are two updates: the first sets Arrived, the next one switches the light
  // off.
  clock.Advance(50);
  light.Update();
  EXPECT_EQ(light.Active, 0);
  EXPECT_EQ(light.Mode, 0);
}

TEST_F(Light, ArcRisesHighestHalfwayAndComesBackToTheGroundLine) {
  struct Case {
    uint8_t direction;
    int32_t lift;
  };
  for (const Case& c : {Case{1, -83}, Case{2, 83}, Case{0, 0}}) {
    light.Start(5, 100, 1, 1, Frames, 4, 100, 300, 255, false, 0, 300, 300, 1.0, c.direction);
    EXPECT_EQ(light.Distance, 200);
    // DrawShadow leaves the lifted position in Y and the ground value in SavedY, so the test puts
    // Y back by hand; Draw does that itself.
    light.DrawShadow();
    EXPECT_EQ(light.Y, 300) << "on the ground at the start";
    light.Y = light.SavedY;
    // 100 ms at 1.0 pixel per ms is half of the distance of 200, where the lift is greatest.
    clock.Advance(100);
    light.Update();
    ASSERT_EQ(light.GroundX, 200);
    light.DrawShadow();
    EXPECT_EQ(light.Y, 300 + c.lift);
    light.Y = light.SavedY;
    EXPECT_TRUE(light.Draw(true));
    EXPECT_EQ(light.Y, 300) << "the lift holds for one draw only";
  }
}

TEST_F(Light, FadeRunsTowardsItsTargetWithinTheLevels) {
  light.Start(5, 100, 1, 1, Frames, 0, 100, 100, 200, false, 0, 0, 0, 0, 1);
  light.SetFade(0, 10, 3);
  EXPECT_FALSE(light.Fading);
  light.SetFade(255, -10, 3);
  EXPECT_FALSE(light.Fading);
  // 200 - 30 x 10 would be -100; the target is held at 1.
  light.SetFade(200, -10, 30);
  EXPECT_TRUE(light.Fading);
  EXPECT_EQ(light.FadeTarget, 1);
  light.Update();
  EXPECT_EQ(light.Alpha, 190);
  for (int i = 0; i < 30; ++i) light.Update();
  EXPECT_EQ(light.Alpha, 1);
  EXPECT_FALSE(light.Fading);

  light.SetFade(100, 20, 2);
  EXPECT_EQ(light.FadeTarget, 140);
  light.Update();
  light.Update();
  EXPECT_FALSE(light.Fading) << "reaching the target ends the fade";
  EXPECT_EQ(light.Alpha, 140);

  // Alpha 255 stays as it is: neither the start value 100 nor the steps reach it.
  light.Alpha = 255;
  light.SetFade(100, 20, 2);
  light.Update();
  EXPECT_EQ(light.Alpha, 255) << "an opaque effect is not faded";
}

TEST_F(Light, KeepsAtMostFourAfterImagesAndDrawsThem) {
  light.Start(5, 100, 1, 1, Frames, 0, 100, 100, 255, true, 0, 0, 0, 0, 1);
  light.SetTrail(9, 50, -20);
  EXPECT_EQ(light.TrailCount, 4);
  for (int32_t i = 0; i < 6; ++i) {
    clock.Advance(50);
    light.X = 100 + 20 * i;
    light.Draw(true);
  }
  // Points 1..4 hold the four positions before the newest.
  for (int32_t i = 1; i <= 4; ++i) EXPECT_EQ(light.TrailPoints[size_t(i)].X, 100 + 20 * (5 - i));
  std::fill(buffer.begin(), buffer.end(), 0);
  // The light moves out of the sampled columns, so what is counted there can only be after-images.
  // They stand 20 apart and are 8 wide, so they don't overlap.
  light.X = 500;
  light.DrawTrail();
  int32_t images = 0;
  for (int32_t x = 0; x < 300; x += 20) images += At(x - StripW / 2 + 2, 100 - FrameH + 1) != 0;
  EXPECT_EQ(images, 4);
}

TEST_F(Light, OrbitsAndJitterChangeOnlyTheDrawnPosition) {
  light.Start(5, 100, 1, 1, Frames, 0, 200, 200, 255, true, 0, 0, 0, 0, 1);
  light.SetOrbit(90, 90, 30, 100);
  // At 90 degrees the radius of 30 points down the screen, y + 30.
  light.OrbitStep();
  EXPECT_EQ(light.X, 200);
  EXPECT_EQ(light.Y, 230);
  light.X = light.SavedX;
  light.Y = light.SavedY;
  clock.Advance(100);
  light.Draw(true);
  EXPECT_EQ(light.OrbitAngle, 180);
  EXPECT_EQ(light.X, 200);
  EXPECT_EQ(light.Y, 200);
  // 300 - 700 = -400, and the remainder by 360 is -40.
  light.OrbitAngle = 300;
  light.OrbitAngleStep = -700;
  clock.Advance(100);
  light.Draw(true);
  EXPECT_EQ(light.OrbitAngle, -40) << "the remainder keeps the sign of the sum";

  light.SetJitter(5, 3);
  for (int i = 0; i < 20; ++i) {
    // The limits are exclusive: 5 allows -4 to 4, and 3 allows -2 to 2.
    light.JitterStep();
    EXPECT_LT(std::abs(light.JitterX), 5);
    EXPECT_LT(std::abs(light.JitterY), 3);
  }
  light.SetJitter(0, 0);
  light.JitterStep();
  EXPECT_EQ(light.JitterX, 0);
  EXPECT_EQ(light.JitterY, 0);
}

TEST_F(Light, MissingPictureOrNoRowsDrawsNothing) {
  light.StartByName("nowhere", 100, 1, 1, 1, 0, 100, 100, 255, false, 0, 0, 0, 0, 1);
  EXPECT_EQ(light.PictureIndex, -1);
  EXPECT_EQ(light.Width, 0);
  EXPECT_EQ(light.FrameHeight, 0);
  // The result reports the end of the animation, not whether anything was drawn, so it is true
  // here too.
  EXPECT_TRUE(light.Draw(true));
  light.Start(5, 100, 1, 1, 0, 0, 100, 100, 255, false, 0, 0, 0, 0, 1);
  EXPECT_EQ(light.FrameHeight, 0);
  EXPECT_TRUE(light.Draw(true));
  EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 0), ptrdiff_t(buffer.size()));
}

}  // namespace
