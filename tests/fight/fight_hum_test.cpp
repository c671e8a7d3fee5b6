// The fighter's point helpers at the field's cells, its move step on the fake clock, the leap,
// and where its information box is written on the headless display.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "media/text_system.h"
#include "platform/display.h"
#include "platform/text_output.h"
#include "platform/thai_break.h"
#include "tests/fight/fighter_fixture.h"
#include "world/player/player.h"

namespace {
constexpr uint16_t HumMonster = 7101;

class FighterPoints : public FighterTest {
 protected:
  void SetUp() override {
    FighterTest::SetUp();
    Npcs({Monster(HumMonster)});
    Field();
    own_ = PlaceOwn(2, 2);
    enemy_ = PlaceMonster(HumMonster, 1, 2);
    ASSERT_EQ(own_, 0);
    ASSERT_EQ(enemy_, 1);
  }
  int32_t own_ = -1;
  int32_t enemy_ = -1;
};

TEST_F(FighterPoints, TheCellsGiveThePointsOfTheTable) {
  const TFightHum& own = At(own_);
  const TFightHum& enemy = At(enemy_);
  ASSERT_EQ(own.X, 540);
  ASSERT_EQ(own.Y, 420);
  ASSERT_EQ(enemy.X, 273);
  ASSERT_EQ(enemy.Y, 281);
  struct TCase {
    const char* name;
    TPoint got;
    TPoint want;
  };
  const TCase cases[] = {
      {"forward 75, side 1", own.GetOffsetPoint(1, 75), {473, 385}},
      {"forward 75, side 2", enemy.GetOffsetPoint(1, 75), {340, 316}},
      {"back 75: R = (67, 35)", own.GetOffsetPoint(2, 75), {607, 455}},
      {"across 75: C = (67, 33)", own.GetOffsetPoint(3, 75), {473, 453}},
      {"across the other way 75", own.GetOffsetPoint(4, 75), {607, 387}},
      {"back 35: R = (31, 16)", own.GetOffsetPoint(2, 35), {571, 436}},
      {"across 35: C = (31, 15)", own.GetOffsetPoint(3, 35), {509, 435}},
      {"back 15: R = (13, 7)", own.GetOffsetPoint(2, 15), {553, 427}},
      {"across 15: C = (13, 7)", own.GetOffsetPoint(3, 15), {527, 427}},
      {"side 2 across 35", enemy.GetOffsetPoint(3, 35), {304, 266}},
      {"the own cell, forward", own.GetCellOffsetPoint(1, 75), {473, 385}},
      {"a grid cell, direction 0", own.GetGridOffsetPoint(0, 0, 0, 75), {340, 180}},
      {"a grid cell, direction 0, any distance", own.GetGridOffsetPoint(0, 0, 0, 999), {340, 180}},
      {"a grid cell of the other side by the own row",
       own.GetGridOffsetPoint(1, 2, 1, 75),
       {206, 246}},
      {"free across 10", own.GetFreeOffsetPoint(3, 10), {527, 427}},
      {"free across 100, the same", own.GetFreeOffsetPoint(3, 100), {527, 427}},
      {"free forward 75", own.GetFreeOffsetPoint(1, 75), {473, 385}},
      {"toward a point, cut at the distance", own.GetPointToward(540, 320, 40), {540, 380}},
      {"toward a point nearer than the distance", own.GetPointToward(500, 420, 100), {500, 420}},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(c.got.X, c.want.X) << c.name;
    EXPECT_EQ(c.got.Y, c.want.Y) << c.name;
  }
}

// The cast point steps aside while other fighters are heading to it: (31, -15), then
// (-31, 15), then (62, -30).
TEST_F(FighterPoints, TheCastPointTakesTheFirstCandidateNobodyHeadsTo) {
  const std::vector<TPoint> candidates = {{473, 385}, {504, 370}, {442, 400}, {535, 355}};
  std::vector<int32_t> walkers;
  for (const uint8_t column : {0, 1, 3}) walkers.push_back(PlaceMonster(HumMonster, 0, column));
  for (size_t i = 0; i < candidates.size(); ++i) {
    const TPoint p = At(own_).GetCastPoint();
    EXPECT_EQ(p.X, candidates[i].X) << "candidate " << i;
    EXPECT_EQ(p.Y, candidates[i].Y) << "candidate " << i;
    if (i < walkers.size()) At(walkers[i]).WalkTo(p.X, p.Y, true);
  }
  const TPoint enemyCast = At(enemy_).GetCastPoint();
  EXPECT_EQ(enemyCast.X, 340);
  EXPECT_EQ(enemyCast.Y, 316);
}

// 100 px right and 10 down at 0.36 px per ms, 30 ms a frame: the longer axis takes 11 px a
// frame, the shorter one 1 while it lies ten times shorter, and the fighter is on its target in
// the frame in which the step covers what is left on both axes.
TEST_F(FighterPoints, TheMoveStepFollowsTheTickCount) {
  TFightHum& own = At(own_);
  own.WalkTo(640, 430, false);
  EXPECT_EQ(own.MoveMode, 1);
  for (int32_t frame = 1; frame <= 8; ++frame) {
    Frame(own);
    EXPECT_EQ(own.X, 540 + 11 * frame) << "frame " << frame;
    EXPECT_EQ(own.Y, 420 + frame) << "frame " << frame;
    EXPECT_EQ(own.ScreenX, own.X);
    EXPECT_FALSE(own.Idle) << "frame " << frame;
  }
  Frame(own);
  EXPECT_EQ(own.X, 639);
  EXPECT_FALSE(own.Idle);
  Frame(own);
  EXPECT_EQ(own.X, 640);
  EXPECT_EQ(own.Y, 430);
  EXPECT_TRUE(own.Idle);
}

TEST_F(FighterPoints, ALeapToItsOwnPointIsNoLeap) {
  TFightHum& own = At(own_);
  own.RunTo(own.X, own.Y, true);
  EXPECT_EQ(own.MoveMode, 2);
  EXPECT_EQ(own.Jumping, 0);
  own.RunTo(own.X - 100, own.Y, true);
  EXPECT_EQ(own.Jumping, 1);
  EXPECT_EQ(own.JumpSpan, 100);
  for (int32_t frame = 0; frame < 20 && own.Jumping; ++frame) Frame(own);
  EXPECT_EQ(own.Jumping, 0);
  EXPECT_EQ(own.X, 440);
}

TEST_F(FighterPoints, AJumpIsThereAtOnceAndFacesAlongItsLine) {
  TFightHum& own = At(own_);
  own.JumpToFacing(300, 300, 200, 300);
  EXPECT_EQ(own.X, 300);
  EXPECT_EQ(own.TargetY, 300);
  EXPECT_EQ(own.MoveMode, 3);
  // Group 16 has two directions: looking left is direction 0.
  EXPECT_EQ(own.Pose, 16);
  own.JumpToFacing(300, 300, 400, 300);
  EXPECT_EQ(own.Pose, 17);
}

// The information box on the headless display: white text left of a fighter on row 3 in
// columns 0 and 1, right of it elsewhere.
class FighterInfoBox : public FighterTest {
 protected:
  void SetUp() override {
    FighterTest::SetUp();
    Form1->DXDraw1->Initialize();
    Form1->BreakHandle = InitTEBreak();
    InitTextSystem(*Form1->DXDraw1);
    ASSERT_TRUE(TextRenderer);
    Field();
  }
  void TearDown() override {
    FreeTextSystem();
    CloseTEBreak(Form1->BreakHandle);
    Form1->BreakHandle = nullptr;
    FighterTest::TearDown();
  }
  // The white pixels of the back surface left and right of x, within 200 px.
  std::pair<int32_t, int32_t> WhiteAround(int32_t x, int32_t y) {
    TDirectDrawSurface& back = *Form1->DXDraw1->Surface();
    const uint16_t white = TextPixel(MapTextColor(65535), false);
    std::pair<int32_t, int32_t> n{0, 0};
    for (int32_t py = y - 50; py < y + 10; ++py)
      for (int32_t px = x - 200; px < x + 200; ++px) {
        if (px < 0 || px >= 800 || py < 0 || py >= 600 || back.Pixel(px, py) != white) continue;
        (px < x ? n.first : n.second) += 1;
      }
    return n;
  }
};

TEST_F(FighterInfoBox, RowThreeColumnOneIsWrittenLeftColumnTwoRight) {
  struct TCase {
    uint8_t column;
    bool left;
  };
  for (const TCase c : {TCase{0, true}, TCase{1, true}, TCase{2, false}, TCase{4, false}}) {
    Field();
    Form1->DXDraw1->Surface()->Fill(0);
    const int32_t place = PlaceOwn(3, c.column);
    ASSERT_EQ(place, 0);
    TFightHum& own = At(place);
    own.DrawInfoBox();
    const auto [left, right] = WhiteAround(own.ScreenX, own.ScreenY);
    if (c.left) {
      EXPECT_GT(left, 50) << "column " << int(c.column);
      EXPECT_EQ(right, 0) << "column " << int(c.column);
    } else {
      EXPECT_EQ(left, 0) << "column " << int(c.column);
      EXPECT_GT(right, 50) << "column " << int(c.column);
    }
  }
}

// After the second rebirth the first line names the class after the element ("/" and the class
// name): the line grows to the right; before it, and without a class, it stays the element.
TEST_F(FighterInfoBox, TheSecondRebirthAddsTheClassNameToTheElement) {
  struct TCase {
    uint8_t stage, career;
    bool longer;
  };
  const auto lineOneWidth = [this](uint8_t stage, uint8_t career) {
    Field();
    Form1->DXDraw1->Surface()->Fill(0);
    Player->Element = 1;
    Player->CartKind = stage;
    Player->Career = career;
    TFightHum& own = At(PlaceOwn(2, 2));
    own.DrawInfoBox();
    // The rightmost white pixel of the band of line 1 (y - 35 .. y - 21).
    TDirectDrawSurface& back = *Form1->DXDraw1->Surface();
    const uint16_t white = TextPixel(MapTextColor(65535), false);
    int32_t right = 0;
    for (int32_t py = own.ScreenY - 35; py < own.ScreenY - 21; ++py)
      for (int32_t px = own.ScreenX; px < 800; ++px)
        if (py >= 0 && back.Pixel(px, py) == white) right = std::max(right, px);
    return right - own.ScreenX;
  };
  const int32_t plain = lineOneWidth(0, 0);
  ASSERT_GT(plain, 30) << "the element name is not drawn";
  for (const TCase c : {TCase{1, 1, false}, TCase{2, 0, false}, TCase{2, 1, true},
                        TCase{2, 4, true}, TCase{2, 5, false}}) {
    const int32_t width = lineOneWidth(c.stage, c.career);
    if (c.longer)
      EXPECT_GT(width, plain + 20) << "stage " << int(c.stage) << " class " << int(c.career);
    else
      EXPECT_EQ(width, plain) << "stage " << int(c.stage) << " class " << int(c.career);
  }
  Player->CartKind = 0;
  Player->Career = 0;
}
}  // namespace
