// The fight-state animations frame by frame on the fake clock: what each state does to the
// pose, the shake point and the six points the world draws the ghosts and trails from, and how
// states 5, 6 and 7 end by themselves.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/main_window.h"
#include "core/wire_transport.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/fight_manage.h"
#include "tests/fight/fighter_fixture.h"

namespace {
constexpr uint16_t StateMonster = 7201;

class FighterStates : public FighterTest {
 protected:
  void SetUp() override {
    FighterTest::SetUp();
    Npcs({Monster(StateMonster)});
    Field();
    own_ = PlaceOwn(2, 2);
    enemy_ = PlaceMonster(StateMonster, 1, 2);
    ASSERT_EQ(own_, 0);
    ASSERT_EQ(enemy_, 1);
  }
  TFightHum& Own() { return At(own_); }
  void Frames(int32_t place, int32_t n, uint32_t ms = FrameMs) {
    for (int32_t i = 0; i < n; ++i) {
      clock_->Advance(ms);
      At(place).Frame();
    }
  }
  static std::array<TWaypoint, 6> Trail(const TFightHum& h) { return h.AfterImages; }
  int32_t own_ = -1;
  int32_t enemy_ = -1;
};

bool Same(const TWaypoint& a, TPoint b) {
  return a.X == b.X && a.Y == b.Y;
}

// Spinning turns every 80 ms: over the eight directions of the standing group, over the two of
// the ready group.
TEST_F(FighterStates, StateOneSpinsEvery80Ms) {
  Own().SetFightState(1);
  std::vector<uint8_t> poses;
  for (int32_t i = 0; i < 7; ++i) {
    Frames(own_, 1);
    poses.push_back(Own().Pose);
  }
  EXPECT_EQ(poses, (std::vector<uint8_t>{17, 17, 17, 16, 16, 16, 17}));
  Own().SetAction(8);
  const int32_t from = THuman::PoseDirection(Own().Pose);
  std::vector<uint8_t> standing, want;
  for (int32_t i = 1; i <= 8; ++i) {
    Frames(own_, 1, 80);
    standing.push_back(Own().Pose);
    want.push_back(uint8_t(8 + (from + i) % 8));
  }
  EXPECT_EQ(standing, want);
}

// Shaking alternates every 80 ms between the position and the point 12 px back.
TEST_F(FighterStates, StateTwoShakesBetweenThePositionAndTwelvePixelsBack) {
  Own().SetFightState(2);
  EXPECT_EQ(Own().ShakeX, 540);
  std::vector<TPoint> points;
  for (int32_t i = 0; i < 4; ++i) {
    Frames(own_, 1, 80);
    points.push_back({Own().ShakeX, Own().ShakeY});
  }
  const std::vector<TPoint> want = {{540, 420}, {551, 426}, {540, 420}, {551, 426}};
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(points[i].X, want[i].X) << i;
    EXPECT_EQ(points[i].Y, want[i].Y) << i;
  }
}

// The trail of state 3 follows a walking fighter every 30 px; entering state 3 again clears it.
TEST_F(FighterStates, StateThreeTrailsEveryThirtyPixelsAndClearsOnAgain) {
  Own().SetFightState(3);
  Own().AnimateTrail(true);
  for (const TWaypoint& p : Trail(Own())) EXPECT_TRUE(Same(p, {540, 420}));
  Own().WalkTo(340, 420, false);
  std::vector<int32_t> heads;
  for (int32_t i = 0; i < 6; ++i) {
    Frames(own_, 1);
    heads.push_back(Own().AfterImages[0].X);
  }
  // 11 px a frame: the head moves on in the frames at 33 and 66 px.
  EXPECT_EQ(heads, (std::vector<int32_t>{540, 540, 507, 507, 507, 474}));
  EXPECT_EQ(Own().AfterImages[1].X, 507);
  EXPECT_EQ(Own().AfterImages[2].X, 540);
  Own().SetFightState(3);
  for (const TWaypoint& p : Trail(Own())) EXPECT_TRUE(Same(p, {0, 0}));
}

// The ghost ahead moves out 2 px every 20 ms from 15 px to 57 px, along the row toward the other
// side.
TEST_F(FighterStates, StateFourPutsTheGhostAheadUpToFiftySevenPixels) {
  Own().SetFightState(4);
  Own().AnimateGhostAhead(true);
  Frames(own_, 1, 20);
  EXPECT_EQ(Own().EffectCounter, 1);
  EXPECT_TRUE(Same(Own().AfterImages[1], {525, 412}));  // 17 px: (15, 8)
  EXPECT_TRUE(Same(Own().AfterImages[0], {540, 420}));
  Frames(own_, 30, 20);
  EXPECT_EQ(Own().EffectCounter, 21);
  EXPECT_TRUE(Same(Own().AfterImages[1], {489, 394}));  // 57 px: (51, 26)
}

// The split toward a cell 120 px away: h = 60 and q = 20; both ghosts on the base at the first
// tick, q apart at ticks 2..6, 2q at ticks 7..13, and the 14th tick ends the state.
TEST_F(FighterStates, StateFiveSplitsTowardTheCellAndEndsOnItsFourteenthTick) {
  Own().JumpTo(420, 420, false);
  Own().SetFightState(5);
  Own().AnimateSplit(true, 2, 2);
  struct TTick {
    int32_t first, last, apart;
  };
  for (const TTick t : {TTick{1, 1, 0}, TTick{2, 6, 20}, TTick{7, 13, 40}}) {
    for (int32_t tick = t.first; tick <= t.last; ++tick) {
      Frames(own_, 1, 40);
      ASSERT_EQ(Own().EffectState, 5) << "tick " << tick;
      EXPECT_TRUE(Same(Own().AfterImages[1], {480 + t.apart, 420})) << "tick " << tick;
      EXPECT_TRUE(Same(Own().AfterImages[2], {480 - t.apart, 420})) << "tick " << tick;
    }
  }
  Frames(own_, 1, 30);
  EXPECT_EQ(Own().EffectState, 5) << "no tick before 40 ms";
  Frames(own_, 1, 10);
  EXPECT_EQ(Own().EffectState, 0);
}

// The dash back: the ghost runs 50 px back along the row and home again at 0.24 px per ms, and
// then the fighter stands at home with the state over.
TEST_F(FighterStates, StateSixDashesBackAndHome) {
  Own().SetFightState(6);
  bool reachedAim = false;
  int32_t frames = 0;
  while (Own().EffectState == 6 && frames < 40) {
    Frames(own_, 1);
    ++frames;
    if (Same(Own().AfterImages[1], {584, 443})) reachedAim = true;
    EXPECT_LE(Own().AfterImages[1].X, 584);
  }
  EXPECT_TRUE(reachedAim);
  EXPECT_EQ(Own().EffectState, 0);
  // 2 x 50 px at 7 px a frame, and the frame that sees the ghost home.
  EXPECT_GE(frames, 15);
  EXPECT_LE(frames, 18);
  EXPECT_EQ(Own().X, 540);
  EXPECT_EQ(Own().Y, 420);
}

// Another fighter's escape takes it off the field once its image has risen 300 px: 1250 ms at
// 0.24 px per ms.
TEST_F(FighterStates, StateSevenOfAnotherFighterRemovesItAfterThreeHundredPixels) {
  At(enemy_).SetFightState(7);
  EXPECT_EQ(At(enemy_).Action, 26);
  EXPECT_EQ(FCtrl->DispatchHold, 0);
  Frames(enemy_, 41);
  ASSERT_TRUE(At(enemy_).InUse());
  EXPECT_EQ(At(enemy_).AfterImages[1].Y, 281 - 295);
  Frames(enemy_, 1);
  EXPECT_FALSE(At(enemy_).InUse());
  EXPECT_EQ(Occupant(1, 2), -1);
  EXPECT_EQ(FCtrl->DispatchHold, 0);
  EXPECT_EQ(Player->FightState, 1);
}

// The own character's escape holds the server's messages, and once it has risen ends the fight
// for the client: the exit transition with the field's closing as its end.
TEST_F(FighterStates, StateSevenOfTheOwnCharacterEndsTheFight) {
  Own().SetFightState(7);
  EXPECT_EQ(FCtrl->DispatchHold, 4);
  Frames(own_, 41);
  EXPECT_EQ(FCtrl->DispatchHold, 4);
  EXPECT_EQ(Player->FightState, 1);
  Frames(own_, 1);
  EXPECT_EQ(FCtrl->DispatchHold, 3);
  EXPECT_EQ(Player->FightState, 0);
  EXPECT_EQ(FCtrl->HideHumans, 1);
  EXPECT_EQ(Form1->TransKind, 2);
  EXPECT_TRUE(At(own_).InUse());
  // Risen, it stays where it is.
  Frames(own_, 5);
  EXPECT_EQ(At(own_).AfterImages[1].Y, 420 - 300);
  // The end of the transition closes the field and lets the messages flow again.
  FightManage = new TFightManage;
  Form1->Transition();
  EXPECT_EQ(FightField, nullptr);
  EXPECT_EQ(FCtrl->DispatchHold, 0);
  delete FightManage;
  FightManage = nullptr;
}

TEST_F(FighterStates, StateEightLiesDown) {
  At(enemy_).SetFightState(8);
  EXPECT_EQ(At(enemy_).Action, 26);
}

TEST_F(FighterStates, StateNineDoesNothing) {
  Own().SetFightState(9);
  const uint8_t pose = Own().Pose;
  const auto trail = Trail(Own());
  Frames(own_, 20);
  EXPECT_EQ(Own().Pose, pose);
  EXPECT_EQ(Own().X, 540);
  for (size_t k = 0; k < trail.size(); ++k)
    EXPECT_TRUE(Same(Own().AfterImages[k], {trail[k].X, trail[k].Y})) << k;
  EXPECT_EQ(Own().EffectState, 9);
}

// The long trail of a knocked-off fighter follows it every 60 px, and arrival clears the
// knock-off.
TEST_F(FighterStates, StateTenTrailsEverySixtyPixelsAndArrivalEndsTheKnockOff) {
  Own().KnockOff = 1;
  Own().WalkTo(340, 420, false);
  Own().SetFightState(10);
  std::vector<int32_t> heads;
  for (int32_t i = 0; i < 6; ++i) {
    Frames(own_, 1);
    heads.push_back(Own().AfterImages[0].X);
    EXPECT_EQ(Own().KnockOff, 1);
  }
  EXPECT_EQ(heads, (std::vector<int32_t>{540, 540, 540, 540, 540, 474}));
  Frames(own_, 20);
  EXPECT_TRUE(Own().Idle);
  EXPECT_EQ(Own().KnockOff, 0);
}
}  // namespace
