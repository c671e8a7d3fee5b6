/*
 * Tests the clouds and sky lights that drift over the map. Build fills both lists from the map's
 * size and number, SetDirection and SetSpeed set the drift, and Process moves, wraps and draws one
 * frame. The tests overwrite single clouds or lights between these calls, so that one step has a
 * known result. Positions are kept in map coordinates, and the view is subtracted only for
 * drawing.
 */
#include "world/sky/cloud_manage.h"

#include <gtest/gtest.h>

#include <vector>

#include "media/light.h"
#include "tests/world/sky/sky_fixture.h"

namespace cloud_manage_test {
namespace {

using sky_test::Fill;

class Clouds : public sky_test::SkyTest {
 protected:
  void SetUp() override {
    SkyTest::SetUp();
    Own(CloudManage);
  }
  TPx_CloudManage& C() { return *CloudManage; }
  int32_t SkyLightCount() const {
    int32_t n = 0;
    for (const auto& s : CloudManage->SkyLights) n += s.Light ? 1 : 0;
    return n;
  }
};

// Whole squares are counted per axis and multiplied: 1199 x 600 gives 1 * 1, 599 x 1800 gives 0 *
// 3 and 1200 x 1199 gives 2 * 1. The last case, 20 * 20 = 400, stays built for the loops below.
TEST_F(Clouds, OneCloudPerWhole600PixelSquare) {
  struct Case {
    int32_t w, h, count;
  };
  for (const Case& c :
       {Case{1199, 600, 1}, Case{599, 1800, 0}, Case{1200, 1199, 2}, Case{12000, 12000, 400}}) {
    Map->Width = c.w;
    Map->Height = c.h;
    C().Build();
    EXPECT_EQ(C().CloudCount, c.count) << c.w << " x " << c.h;
    ASSERT_EQ(C().Clouds.size(), size_t(c.count));
    EXPECT_EQ(C().CloudLevel, 11);
  }
  // Column by column, each cloud within its square, shifted up and left by up to 125.
  for (int32_t col = 0; col < 20; ++col)
    for (int32_t row = 0; row < 20; ++row) {
      const TPx_CloudManage::TCloud& cloud = C().Clouds[size_t(col * 20 + row)];
      // Together with the two bounds this leaves five places per axis: -125, -75, -25, 25 and 75
      // from the square's corner.
      EXPECT_EQ((cloud.X + 125 - 600 * col) % 50, 0);
      EXPECT_GE(cloud.X, 600 * col - 125);
      EXPECT_LE(cloud.X, 600 * col + 75);
      EXPECT_GE(cloud.Y, 600 * row - 125);
      EXPECT_LE(cloud.Y, 600 * row + 75);
      EXPECT_GE(cloud.Picture, 0) << "one of cloud1 to cloud5";
      EXPECT_EQ(cloud.Width, 300);
      EXPECT_EQ(cloud.Height, 200);
    }
}

// A full turn has 256 directions: 0 is down, 64 right, 128 up and 192 left. At 32, speed 3 gives 3
// * 0.707 = 2.12, so 2 on each axis, and speed 1 gives 0.71, which rounds up to 1.
TEST_F(Clouds, DirectionAndSpeedGiveTheStepPerFrame) {
  struct Case {
    uint8_t direction;
    int32_t speed, dx, dy;
  };
  for (const Case& c : {Case{32, 3, 2, 2}, Case{32, 1, 1, 1}, Case{0, 3, 0, 3}, Case{64, 2, 2, 0},
                        Case{192, 3, -3, 0}, Case{128, 1, 0, -1}}) {
    C().Build();
    C().SetDirection(c.direction);
    // SetSpeed deals out speeds to the clouds, so it has to come before the loop that fixes them
    // by hand.
    C().SetSpeed(1);
    for (auto& cloud : C().Clouds) {
      cloud.Speed = c.speed;
      cloud.X = cloud.Y = 300;
    }
    C().Process();
    EXPECT_EQ(C().Clouds[0].X, 300 + c.dx) << int(c.direction) << " at " << c.speed;
    EXPECT_EQ(C().Clouds[0].Y, 300 + c.dy) << int(c.direction) << " at " << c.speed;
  }
  C().SetSpeed(3);
  for (const auto& cloud : C().Clouds) {
    EXPECT_GE(cloud.Speed, 1);
    EXPECT_LE(cloud.Speed, 3);
  }
}

TEST_F(Clouds, ACloudLeavingTheMapComesBackOnTheOtherSide) {
  C().Build();
  C().SetDirection(64);  // to the right
  TPx_CloudManage::TCloud& cloud = C().Clouds[0];
  cloud.Speed = 2;
  // 2398 + 2 reaches the map's width of 2400, and the cloud restarts fully outside the left edge.
  cloud.X = 2398;
  cloud.Y = 900;
  C().Process();
  EXPECT_EQ(cloud.X, -300) << "at minus its width";
  C().SetDirection(192);  // to the left
  // 2 - 2 = 0 already counts as having left on this side, and the cloud goes to 2400.
  cloud.X = 2;
  C().Process();
  EXPECT_EQ(cloud.X, 2400);
  C().SetDirection(0);  // downwards
  // 1799 + 2 passes the height of 1800, so the cloud returns at minus its own height.
  cloud.Y = 1799;
  C().Process();
  EXPECT_EQ(cloud.Y, -200);
}

TEST_F(Clouds, CloudsAddThemselvesOntoTheFrameWhereTheViewShowsThem) {
  C().Build();
  C().SetDirection(0);
  // With speed 0, Process draws without moving, and the places below stay exact.
  for (auto& cloud : C().Clouds) cloud.Speed = 0;
  TPx_CloudManage::TCloud& cloud = C().Clouds[0];
  cloud.X = 1100;
  cloud.Y = 600;
  Map->ViewX = 1000;
  Map->ViewY = 500;
  // The other clouds are pushed out of the view, since overlapping ones would add their brightness
  // too.
  for (size_t i = 1; i < C().Clouds.size(); ++i) C().Clouds[i].X = 5000;
  C().Process();
  EXPECT_GT(At(100, 100), Fill) << "added at the level 11 of 256";
  EXPECT_EQ(At(99, 100), Fill);
  EXPECT_EQ(At(100, 99), Fill);
  // The cloud starts at 1100 - 1000 = 100 and 600 - 500 = 100 and is 300 x 200, so its last pixel
  // is (399, 299).
  EXPECT_EQ(At(399, 299), At(100, 100));
  EXPECT_EQ(At(400, 300), Fill);
}

TEST_F(Clouds, AMapOfAnotherSceneModeDropsTheClouds) {
  C().Build();
  ASSERT_GT(C().CloudCount, 0);
  Player->SceneMode = 1;
  C().Process();
  EXPECT_EQ(C().CloudCount, 0);
  EXPECT_TRUE(C().Clouds.empty());
}

// Build creates the 16 lights on map 60000, and Process removes them once the player is on another
// map, without a new Build.
TEST_F(Clouds, SkyLightsLiveOnMap60000Only) {
  Player->MapNo = 12000;
  C().Build();
  EXPECT_EQ(SkyLightCount(), 0);
  Player->MapNo = 60000;
  C().Build();
  EXPECT_EQ(SkyLightCount(), 16);
  EXPECT_EQ(C().SkyLights[0].Light->Active, 0) << "record 0 is never started";
  for (size_t i = 1; i < 16; ++i) {
    const auto& s = C().SkyLights[i];
    EXPECT_NE(s.Light->Active, 0);
    const std::string& name = s.Light->PictureName;
    EXPECT_TRUE(name == "L10579" || name == "L10578" || name == "L10581") << name;
    EXPECT_EQ(s.Speed < 0, name == "L10578") << "the second picture drifts left";
    EXPECT_GE(std::abs(s.Speed), 1);
    EXPECT_LE(std::abs(s.Speed), 3);
    EXPECT_GE(s.X, 0);
    EXPECT_LT(s.X, 2400);
    EXPECT_LT(s.Y, 1800);
  }
  C().Process();
  EXPECT_EQ(SkyLightCount(), 16);
  Player->MapNo = 12000;
  C().Process();
  EXPECT_EQ(SkyLightCount(), 0);
  EXPECT_GT(C().CloudCount, 0) << "the clouds stay";
}

TEST_F(Clouds, SkyLightsWrapOnTheMapsOwnCoordinatesWhereverTheViewIs) {
  Player->MapNo = 60000;
  C().Build();
  Map->ViewX = 1600;
  Map->ViewY = 1200;
  auto& right = C().SkyLights[1];
  auto& left = C().SkyLights[2];
  right.Speed = 3;
  right.X = 2390;
  left.Speed = -2;
  left.X = 700;
  C().Process();
  EXPECT_EQ(right.X, 2393) << "still on the map, though its screen x is far left of 2400";
  EXPECT_EQ(right.Light->X, 2393 - 1600);
  EXPECT_EQ(left.X, 698) << "off the screen to the left, still on the map";
  // Three more steps of 3 lead from 2393 over 2396 and 2399 to 2402, past the width, so the light
  // wraps in the last one.
  for (int i = 0; i < 3; ++i) C().Process();
  EXPECT_EQ(right.X, -16) << "at minus the light's width";
  EXPECT_EQ(left.X, 692);
  EXPECT_GE(right.Y, 0);
  EXPECT_LT(right.Y, 1800);
  left.X = 2;
  C().Process();
  EXPECT_EQ(left.X, 2400);
}

}  // namespace
}  // namespace cloud_manage_test
