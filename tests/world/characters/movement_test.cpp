/*
 * Drives characters by advancing the fixture's clock and calling the movement methods directly, so
 * each distance and frame follows from a known number of ticks. UpdateMove works out a step,
 * ApplyStep adds it to the position, and the tests of whole moves use Step. Other tests cover
 * speed by map, frame timing, the jump arc and the local player at the screen edge.
 */
#include <gtest/gtest.h>

#include "tests/world/characters/world_fixture.h"
#include "world/characters/players.h"
#include "world/player/player.h"

namespace {
class Movement : public WorldTest {
 protected:
  // Another player standing at a world point.
  TPlayers& Walker(int32_t x, int32_t y) {
    // Replaces the walker of an earlier call, so references returned before are no longer valid.
    walker_ = std::make_unique<TPlayers>(3);
    walker_->PlaceAt(x, y);
    return *walker_;
  }
  std::unique_ptr<TPlayers> walker_;
};

// At 0.16 per tick, 100 ticks cover 16 units. The way to (30, 10) is about 31.6 long, which gives
// 15.18 by 5.06, cut to 15 and 5.
TEST_F(Movement, StepsBySpeedAndElapsedTicks) {
  TPlayers& h = Walker(0, 0);
  h.SetWalkTarget(30, 10);
  clock_->Advance(100);
  h.THuman::UpdateMove();
  EXPECT_EQ(h.StepX, 15);
  EXPECT_EQ(h.StepY, 5);
  h.ApplyStep();
  EXPECT_EQ(h.X, 15);
  EXPECT_EQ(h.Y, 5);
  EXPECT_EQ(h.ScreenX, 15);
  EXPECT_FALSE(h.Idle);
}

TEST_F(Movement, StraightUpMovesOnlyVertically) {
  TPlayers& h = Walker(100, 100);
  h.SetWalkTarget(100, 50);
  clock_->Advance(100);
  h.Step();
  EXPECT_EQ(h.X, 100);
  EXPECT_EQ(h.Y, 84);
}

TEST_F(Movement, ArrivalSnapsAndRests) {
  for (const bool riding : {false, true}) {
    TPlayers& h = Walker(0, 0);
    h.RidingMount = riding ? 1 : 0;
    h.Jumping = 1;
    // The target is 10 away and the step 16, so the walker must stop on the target instead of
    // passing it.
    h.SetWalkTarget(10, 0);
    clock_->Advance(100);
    h.Step();
    EXPECT_EQ(h.X, 10);
    EXPECT_EQ(h.Y, 0);
    EXPECT_TRUE(h.Idle);
    EXPECT_EQ(h.Action, riding ? 18 : 8);
    EXPECT_EQ(h.Jumping, 0);
  }
}

TEST_F(Movement, WaypointsAreWalkedInTurn) {
  TPlayers& h = Walker(0, 0);
  h.WaypointCount = 3;
  // Entries count from 1. No leg is longer than 10, so one step of 16 finishes each.
  h.Waypoints[1] = {0, 0};
  h.Waypoints[2] = {10, 0};
  h.Waypoints[3] = {10, 10};
  for (int k = 0; k < 3; ++k) {
    clock_->Advance(100);
    h.Step();
  }
  EXPECT_EQ(h.X, 10);
  EXPECT_EQ(h.Y, 10);
  EXPECT_EQ(h.WaypointIndex, 3);
  EXPECT_TRUE(h.Idle);
}

TEST_F(Movement, SceneModeAndSpeedByMapNumber) {
  struct Case {
    uint16_t map;
    uint8_t mode;
    double speed;
  };
  for (const Case& c :
       {Case{12000, 0, 0.128}, Case{12801, 3, 0.16}, Case{10801, 1, 0.16}, Case{12501, 2, 0.16},
        Case{12601, 2, 0.16}, Case{12804, 2, 0.16}, Case{12001, 1, 0.16}}) {
    // The mode comes from the local player's map, not from a field of the character itself.
    Player->MapNo = c.map;
    THuman h;
    EXPECT_EQ(h.SetSceneMode(), c.mode) << c.map;
    EXPECT_DOUBLE_EQ(h.Speed, c.speed) << c.map;
  }
}

TEST_F(Movement, AnimationIntervalsByState) {
  struct Case {
    bool idle;
    uint8_t action;
    uint32_t interval;
  };
  for (const Case& c : {Case{true, 8, 230}, Case{false, 0, 100}, Case{true, 38, 110}}) {
    THuman h;
    h.Idle = c.idle;
    h.Action = c.action;
    h.FrameCount = 4;
    h.FrameTime = clock_->Tick();
    // One tick short of the interval the frame must hold; the next tick turns it. 255 as second
    // argument forces no frame.
    clock_->Advance(c.interval - 1);
    EXPECT_EQ(h.NextFrame(1, 255), 1) << c.interval;
    clock_->Advance(1);
    EXPECT_EQ(h.NextFrame(1, 255), 2) << c.interval;
    EXPECT_EQ(h.NextFrame(3, 7), 7) << "a forced frame wins";
  }
}

TEST_F(Movement, AFallStaysDownOutsideAFight) {
  for (const uint8_t fight : {0, 1}) {
    THuman h;
    h.Pose = 27;
    h.FrameCount = 4;
    h.FightState = fight;
    clock_->Advance(1000);
    // Frame 3 is the last of 4: it holds with FightState 0 and wraps to 0 otherwise.
    EXPECT_EQ(h.NextFrame(3, 255), fight == 0 ? 3 : 0);
  }
}

TEST_F(Movement, JumpLiftsMostAtMidSpan) {
  struct Case {
    int32_t distance;
    int32_t lift;
  };
  for (const Case& c : {Case{100, 83}, Case{0, 0}, Case{200, 0}}) {
    THuman h;
    h.X = 0;
    // With X at 0 this is the distance still to go: 200 at take-off, 0 on landing.
    h.TargetX = c.distance;
    h.ScreenY = 300;
    h.Jumping = 1;
    h.JumpSpan = 200;
    h.ApplyJumpArc();
    EXPECT_EQ(h.JumpLift, c.lift) << c.distance;
    EXPECT_EQ(h.ScreenY, 300 - c.lift);
  }
}

TEST_F(Movement, TheLocalPlayerStaysAtTheScreenEdgeWhileTheViewCannotScroll) {
  Player->PlaceAt(795, 300);
  Player->SetWalkTarget(900, 300);
  clock_->Advance(100);
  Player->Step();
  // A free step would have reached 811.
  EXPECT_EQ(Player->ScreenX, 795);
  clock_->Advance(100);
  Player->UpdateMove();
  EXPECT_EQ(Player->X, 795) << "the world position follows the screen position";
}
}  // namespace
