// The creatures on the field on the effect bench: the stone thrower's side, its stones landing
// together on the target's row and its victims looked up at each pass; the horses' dust marks
// and the charge that strikes the target's side once; the whirlwind that carries a sealed
// fighter up and down.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

#include "fight/attack.h"
#include "fight/effects/a_horse.h"
#include "fight/effects/army_horse.h"
#include "fight/effects/throw_stone.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/seal.h"
#include "media/light.h"
#include "tests/fight/effect_bench_fixture.h"
#include "tests/kit/pixel565.h"

namespace {
constexpr uint16_t ThrowStone = 18;
constexpr uint16_t ArmyHorse = 19;
constexpr uint16_t WhirlWindStatus = 108;

class Creatures : public EffectBench {
 protected:
  void SetUp() override {
    EffectBench::SetUp();
    ASSERT_NO_FATAL_FAILURE(Stand());
  }
};

struct SideCase {
  uint8_t action;
  uint8_t direction;
  // 1: the thrower stands on the caster's forward side (pose 0, offsets added).
  int side;
};

class ThrowerSides : public Creatures, public ::testing::WithParamInterface<SideCase> {};

TEST_P(ThrowerSides, FollowTheCastersPoseDirection) {
  const SideCase& s = GetParam();
  TFightHum* caster = FightField->Fighter(PlaceAt(2, 2));
  caster->SetAction(s.action);
  caster->Pose = uint8_t(s.action + s.direction);
  RunnerOf(PlaceAt(2, 2)).StartSkill(ThrowStone, PlaceAt(1, 2), 0);
  const TThrowStone* thrower = nullptr;
  ASSERT_TRUE(TickUntil([&] {
    thrower = RunnerOf(PlaceAt(2, 2)).ThrowStone;
    return thrower && thrower->Step >= 3;
  }));
  // 100 px along the row from the caster, 89 and 46 px on the two axes.
  const int32_t sign = s.side == 1 ? 1 : -1;
  EXPECT_EQ(thrower->Pose, s.side == 1 ? 0 : 1);
  EXPECT_EQ(thrower->WalkStart.X, caster->X + sign * 89);
  EXPECT_EQ(thrower->WalkStart.Y, caster->Y + sign * 46);
  EXPECT_EQ(thrower->WalkEnd.X, caster->X + sign * 67);
  EXPECT_EQ(thrower->WalkEnd.Y, caster->Y + sign * 35);
}

INSTANTIATE_TEST_SUITE_P(Rule, ThrowerSides,
                         ::testing::Values(SideCase{8, 0, 1}, SideCase{8, 3, 1}, SideCase{8, 4, 2},
                                           SideCase{8, 7, 2}, SideCase{0, 2, 1}, SideCase{16, 0, 1},
                                           SideCase{16, 1, 2}, SideCase{30, 0, 1},
                                           SideCase{30, 3, 2}));

TEST_F(Creatures, TheStonesFlyAtSpeedsInProportionToTheirWayAndStrikeTheOccupiedCellsOfTheRow) {
  // A target in column 0 has no left neighbour; its right neighbour leaves before the impact.
  const int32_t caster = PlaceAt(2, 2);
  const int32_t target = PlaceAt(1, 0);
  const int32_t right = PlaceAt(1, 1);
  Queue(caster, {target}, 10);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(ThrowStone, target, 0);
  ASSERT_TRUE(TickUntil([&] { return runner.ThrowStone && runner.ThrowStone->Step >= 4; }));
  // All three stones fly, also the one to the empty left of column 0, each at its speed: the
  // way from the thrower's stand to its point over the first stone's way, times 0.36.
  const TThrowStone& t = *runner.ThrowStone;
  const TFightHum* tf = FightField->Fighter(target);
  const std::array<TPoint, 3> points{TPoint{tf->X, tf->Y}, TPoint{tf->X + 67, tf->Y - 33},
                                     TPoint{tf->X - 67, tf->Y + 33}};
  const auto way = [&](TPoint p) {
    return std::lround(std::hypot(double(p.X) - t.WalkEnd.X, double(p.Y) - t.WalkEnd.Y));
  };
  for (size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const TLight& stone = *runner.Lights[6 + k];
    EXPECT_NE(stone.Active, 0);
    EXPECT_EQ(stone.TargetX, points[k].X);
    EXPECT_EQ(stone.TargetY, points[k].Y);
    EXPECT_NEAR(stone.Speed, 0.36 * way(points[k]) / way(points[0]), 1e-9);
  }
  FightField->ResetFighter(right);
  hits_.clear();
  ASSERT_TRUE(TickUntil([&] { return runner.Number == 0; }));
  // Only the target is struck: its neighbour left and column -1 does not exist.
  EXPECT_EQ(AppliedHits(), (std::vector<THitCall>{{true, caster, 1, 0, 30, 1}}));
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(Creatures, AHorseLaysADustMarkEveryFiftyPixelsAndNoneBeforeIt) {
  TaHorse horse;
  horse.MoveTime = GetTickCount();
  horse.Start(1, 600, 400, 100, 400);
  std::vector<TPoint> marks;
  while (!horse.Idle) {
    clock_->Advance(FrameMs);
    horse.UpdateMove();
    if (marks.empty() || marks.back().X != horse.Points[1].X) marks.push_back(horse.Points[1]);
  }
  // The first mark comes only once the horse is more than 50 px from the (0, 0) point 0, that
  // is at once; each later one more than 50 px after the last.
  ASSERT_GE(marks.size(), 8u);
  for (size_t i = 2; i < marks.size(); ++i) {
    EXPECT_GT(marks[i - 1].X - marks[i].X, 50) << i;
    EXPECT_LE(marks[i - 1].X - marks[i].X, 50 + 15) << i;
  }
  EXPECT_EQ(horse.X, 100);
  EXPECT_EQ(horse.Points[2].X - horse.Points[1].X, marks[marks.size() - 2].X - marks.back().X);
}

TEST_F(Creatures, AStraightDownMoveTakesTheWholeStepAndSnapsOntoTheDestination) {
  TaHorse horse;
  horse.Start(5, 300, 100, 300, 200);
  clock_->Advance(50);
  horse.UpdateMove();
  EXPECT_EQ(horse.X, 300);
  EXPECT_EQ(horse.Y, 124);
  EXPECT_FALSE(horse.Idle);
  clock_->Advance(200);
  horse.UpdateMove();
  EXPECT_EQ(horse.Y, 200);
  EXPECT_TRUE(horse.Idle);
}

TEST_F(Creatures, TheChargeStrikesEveryFighterOfTheTargetsSideOnceAndStillsTheScreen) {
  const int32_t caster = PlaceAt(2, 2);
  std::vector<int32_t> side;
  // The server reports no hit on the fallen fighter of (0, 4).
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < FieldColumns; ++c)
      if (FightField->Fighter(PlaceAt(r, c))->Hp != 0) side.push_back(PlaceAt(r, c));
  Queue(caster, side, 5);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(ArmyHorse, PlaceAt(1, 2), 0);
  bool shook = false;
  ASSERT_TRUE(TickUntil([&] {
    shook = shook || FightField->ShakeScreen != 0;
    return runner.Number == 0;
  }));
  EXPECT_TRUE(shook);
  std::map<std::pair<int, int>, int> struck;
  for (const THitCall& h : AppliedHits()) ++struck[{h.Row, h.Column}];
  // Every occupied cell is struck, the fallen fighter's too (it has nothing queued).
  EXPECT_EQ(struck.size(), 10u);
  for (auto [cell, n] : struck) {
    EXPECT_LT(cell.first, 2);
    EXPECT_EQ(n, 1) << cell.first << "," << cell.second;
  }
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(Creatures, TheChargeCutShortStillsTheScreenAndFreesItsHorses) {
  const int32_t caster = PlaceAt(0, 1);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(ArmyHorse, PlaceAt(2, 2), 0);
  ASSERT_TRUE(TickUntil([&] { return runner.ArmyHorse && runner.ArmyHorse->Step == 3; }));
  ASSERT_EQ(FightField->ShakeScreen, 1);
  runner.FreeCurrent();
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(Creatures, TheWhirlwindCarriesItsSealedFighterUpAndDownInFivePixelSteps) {
  const int32_t owner = PlaceAt(2, 1);
  TSeal& seal = *FightField->Seals[size_t(owner)];
  seal.Start(WhirlWindStatus);
  Tick();
  const TFightHum* f = FightField->Fighter(owner);
  EXPECT_EQ(f->SealByte, 2);
  EXPECT_EQ(f->RideFlag, 1);
  const int32_t base = f->GetCellPoint().Y;
  std::vector<int32_t> heights;
  for (int i = 0; i < 60 && heights.size() < 16; ++i) {
    Tick();
    const int32_t h = base - seal.Lights[6]->Y;
    if (heights.empty() || heights.back() != h) heights.push_back(h);
  }
  const std::vector<int32_t> expected{0, 5, 10, 15, 20, 25, 30, 35, 30, 25, 20, 15, 10, 5, 0, 5};
  EXPECT_EQ(heights, expected);
  seal.Start(11);
  Tick();
  EXPECT_EQ(f->RideFlag, 0);
  EXPECT_EQ(f->SealByte, 0);
  EXPECT_EQ(seal.Lights[6]->Active, 0);
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}
// The bench's figures are grey squares at their fighter's point: the one the whirlwind
// carries is drawn as high over its cell as the whirlwind stands.
TEST_F(Creatures, TheCarriedFighterIsDrawnAtTheWhirlwindsHeight) {
  const int32_t owner = PlaceAt(3, 1);
  const TFightHum& f = *FightField->Fighter(owner);
  const uint16_t grey = Rgb565(0x808080);
  // The lowest grey row of the fighter's column: its square hangs under its point on the bench,
  // clear of the square of the row above it.
  const auto bottom = [&]() {
    for (int32_t y = f.Y + 40; y >= f.Y - 30; --y)
      if (Shown().Pixel(f.X, y) == grey) return y;
    return -1;
  };
  TSeal& seal = *FightField->Seals[size_t(owner)];
  seal.Start(WhirlWindStatus);
  const int32_t base = f.GetCellPoint().Y;
  std::map<int32_t, int32_t> drawnAt;
  ASSERT_TRUE(TickUntil([&] {
    if (seal.Lights[6]->Active != 0) drawnAt[base - seal.Lights[6]->Y] = bottom();
    return drawnAt.size() == 8;
  }));
  ASSERT_GE(drawnAt[0], 0);
  for (auto [h, y] : drawnAt) EXPECT_EQ(y, drawnAt[0] - h) << h;
}
}  // namespace
