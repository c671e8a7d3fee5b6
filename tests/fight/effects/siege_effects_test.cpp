// The siege machines, walls, rolling stone, wrath and test shows on the bench: the rams' blows,
// the shooters' arrows and bolts as they fly and strike, the order the walls' pieces come in,
// the flames as they land, and what happens with targets off the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "fight/attack.h"
#include "fight/effect_table.h"
#include "fight/effects/bamboo_wall.h"
#include "fight/effects/brick_wall.h"
#include "fight/effects/repeat_bolt_car.h"
#include "fight/effects/wrath.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "tests/fight/effect_bench_fixture.h"

namespace {
constexpr uint16_t SiegeNumbers[] = {153, 154, 155, 156, 157, 159, 160, 161, 162,
                                     163, 164, 165, 166, 167, 168, 171, 256, 257};

class SiegeBench : public EffectBench {
 protected:
  // The hit calls made on a cell: applied ones with (pose, hits), sounded ones with (phase, step).
  std::vector<std::pair<int, int>> CallsOn(bool applied, int row, int column) const {
    std::vector<std::pair<int, int>> out;
    for (const THitCall& h : hits_)
      if (h.Applied == applied && h.Row == row && h.Column == column)
        out.emplace_back(h.First, h.Second);
    return out;
  }
  size_t AppliedCount() const {
    return size_t(
        std::count_if(hits_.begin(), hits_.end(), [](const THitCall& h) { return h.Applied; }));
  }
  // Steps the runner of the caster frame by frame until it is idle, calling see after each frame.
  template <class F>
  bool PlayWatching(uint16_t number, int32_t caster, int32_t target, F see) {
    RunnerOf(caster).StartSkill(number, target, 0);
    for (uint32_t ms = 0; ms <= EffectLimitMs; ms += FrameMs) {
      if (RunnerOf(caster).Number == 0) return true;
      Tick();
      see();
    }
    return false;
  }
  const TLight& Slot(int32_t caster, size_t slot) { return *RunnerOf(caster).Lights[slot]; }
};

TEST_F(SiegeBench, EveryMachineIsBuiltAndEndsCleanlyWhateverItsTargetIs) {
  for (uint16_t n : SiegeNumbers) {
    SCOPED_TRACE(n);
    for (int variant = 0; variant < OddTargets; ++variant) {
      SCOPED_TRACE(variant);
      ASSERT_NO_FATAL_FAILURE(PlaysCleanlyAtOddTarget(n, variant));
    }
  }
}

// The battering car strikes three times while its attack repeats, each blow applying the result
// with three hits under the plain hit sound; the knife car strikes once.
TEST_F(SiegeBench, ARamCountsItsBlows) {
  for (auto [n, blows, hits] : {std::tuple{153, 3, 3}, std::tuple{154, 1, 1}, std::tuple{159, 3, 3},
                                std::tuple{160, 1, 1}}) {
    SCOPED_TRACE(n);
    ASSERT_NO_FATAL_FAILURE(Stand());
    hits_.clear();
    const int32_t caster = PlaceAt(2, 2);
    const int32_t target = PlaceAt(1, 2);
    Queue(caster, {target}, 10);
    ASSERT_TRUE(Play(uint16_t(n), caster, target));
    Tick();
    const std::vector<std::pair<int, int>> each(size_t(blows), {30, hits});
    EXPECT_EQ(CallsOn(true, 1, 2), each);
    // The plain hit sound is for no cell: it plays no queued result.
    EXPECT_EQ(CallsOn(false, 255, 255).size(), size_t(blows));
    EXPECT_TRUE(CallsOn(false, 1, 2).empty());
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
}

// The arrow tower's first two arrows strike; the third only sounds.
TEST_F(SiegeBench, TheArrowTowerStrikesWithTwoOfItsThreeArrows) {
  ASSERT_NO_FATAL_FAILURE(Stand());
  const int32_t caster = PlaceAt(2, 2);
  const int32_t target = PlaceAt(1, 1);
  Queue(caster, {target}, 10);
  ASSERT_TRUE(Play(157, caster, target));
  EXPECT_EQ(CallsOn(true, 1, 1), (std::vector<std::pair<int, int>>{{30, 1}, {30, 1}}));
  EXPECT_EQ(CallsOn(false, 1, 1), (std::vector<std::pair<int, int>>{{1, 1}, {1, 1}, {1, 1}}));
  EXPECT_TRUE(lights_.count({caster, 6}) && lights_.count({caster, 7}) &&
              lights_.count({caster, 8}));
}

// Aimed at column 4 the repeating bolt car covers columns 2 to 4 of both enemy rows, whoever
// stands there, and strikes only the fighters it chose around the target.
TEST_F(SiegeBench, TheRepeatingBoltsCoverThreeColumnsAndStrikeTheChosenOnly) {
  ASSERT_NO_FATAL_FAILURE(Stand());
  const int32_t caster = PlaceAt(2, 2);
  const int32_t target = PlaceAt(1, 4);
  Queue(caster, {target}, 10);
  std::set<std::pair<int32_t, int32_t>> aims;
  ASSERT_TRUE(PlayWatching(161, caster, target, [&] {
    auto* car = dynamic_cast<TRepeatBoltCar*>(RunnerOf(caster).Current.get());
    if (!car) return;
    for (const auto& volley : car->Volleys)
      for (const auto& bolt : volley)
        if (bolt) aims.insert({bolt->TargetX, bolt->TargetY});
  }));
  std::set<std::pair<int32_t, int32_t>> cells;
  for (int r = 0; r < 2; ++r)
    for (int c = 2; c <= 4; ++c) {
      const TFightCell& cell = FightField->Cells[size_t(r)][size_t(c)];
      cells.insert({cell.X, cell.Y - 120});
    }
  EXPECT_EQ(aims, cells);
  std::set<std::pair<int, int>> struck;
  for (const THitCall& h : hits_)
    if (h.Applied) struck.insert({h.Row, h.Column});
  EXPECT_EQ(struck, (std::set<std::pair<int, int>>{{0, 3}, {0, 4}, {1, 3}, {1, 4}}));
  EXPECT_EQ(CallsOn(true, 1, 4), (std::vector<std::pair<int, int>>{{30, 2}, {30, 2}}));
}

// A bolt turns from rising to falling as it flies: frame 2 as it leaves, frame 6 as it comes down.
TEST_F(SiegeBench, ABoltShowsFrameTwoWhenLaunchedAndSixOnArrival) {
  ASSERT_NO_FATAL_FAILURE(Stand());
  const int32_t caster = PlaceAt(2, 2);
  const int32_t target = PlaceAt(1, 2);
  std::vector<uint8_t> frames;
  bool down = false;
  ASSERT_TRUE(PlayWatching(161, caster, target, [&] {
    auto* car = dynamic_cast<TRepeatBoltCar*>(RunnerOf(caster).Current.get());
    if (!car || down || !car->Volleys[0][0]) return;
    frames.push_back(car->Volleys[0][0]->FirstFrame);
    down = car->Volleys[0][0]->Active == 0;
  }));
  ASSERT_GE(frames.size(), 3u);
  // The frame it was started with, then the frames of its flight.
  EXPECT_EQ(frames[0], 3);
  EXPECT_EQ(frames[1], 2);
  EXPECT_EQ(frames.back(), 6);
  EXPECT_TRUE(std::is_sorted(frames.begin() + 1, frames.end()));
}

// The bricks are shown and fall in the order 5, 3, 1, 4, 2; each falls 100 px, slides 200 px right
// and 130 px further down, and crashes there.
TEST_F(SiegeBench, TheBricksFallSlideAndCrashInTheirOrder) {
  ASSERT_NO_FATAL_FAILURE(Stand());
  const int32_t caster = PlaceAt(0, 1);
  const int32_t target = PlaceAt(2, 2);
  std::vector<int> fallOrder;
  std::map<int, std::vector<std::pair<int32_t, int32_t>>> moves;
  std::map<int, std::pair<int32_t, int32_t>> crashes;
  ASSERT_TRUE(PlayWatching(166, caster, target, [&] {
    for (uint8_t k = 1; k <= 5; ++k) {
      const TLight& l = Slot(caster, size_t(4 + k));
      if (l.Active == 0) continue;
      const TPoint p = TBrickWall::BrickPoint(k);
      if (l.Mode == 3) {
        auto& m = moves[k];
        const std::pair<int32_t, int32_t> way{l.TargetX - p.X, l.TargetY - p.Y};
        if (m.empty() || m.back() != way) m.push_back(way);
        if (std::find(fallOrder.begin(), fallOrder.end(), k) == fallOrder.end())
          fallOrder.push_back(k);
      } else if (l.PictureName == "L10104") {
        crashes[k] = {l.X - p.X, l.Y - p.Y};
      }
    }
  }));
  EXPECT_EQ(fallOrder, (std::vector<int>{5, 3, 1, 4, 2}));
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(moves[k], (std::vector<std::pair<int32_t, int32_t>>{{0, 100}, {200, 230}}));
    EXPECT_EQ(crashes[k], (std::pair<int32_t, int32_t>{250, 280}));
  }
  // Each crash strikes the whole side once.
  EXPECT_EQ(CallsOn(true, 3, 0).size(), 5u);
}

// The rock wall strikes everyone of the target's side in every frame it rolls over them, and
// puts them back at their full height.
TEST_F(SiegeBench, TheRockWallStrikesTheWholeSideInEveryFrameItPasses) {
  ASSERT_NO_FATAL_FAILURE(Stand());
  const int32_t caster = PlaceAt(0, 1);
  const int32_t target = PlaceAt(2, 2);
  int struckFrames = 0;
  size_t seen = 0;
  ASSERT_TRUE(PlayWatching(165, caster, target, [&] {
    if (hits_.size() != seen) ++struckFrames;
    seen = hits_.size();
  }));
  EXPECT_GT(struckFrames, 1);
  const size_t perFighter = CallsOn(true, 2, 0).size();
  EXPECT_EQ(perFighter, size_t(struckFrames));
  for (int r = 2; r <= 3; ++r)
    for (int c = 0; c < 5; ++c) {
      EXPECT_EQ(CallsOn(true, r, c).size(), perFighter) << r << "," << c;
      EXPECT_EQ(CallsOn(false, r, c).size(), perFighter) << r << "," << c;
      EXPECT_EQ(FightField->Fighter(PlaceAt(r, c))->EffectB, 10);
    }
  EXPECT_TRUE(CallsOn(true, 1, 2).empty());
}

// The shoots rise in the order 6, 3, 9, 8, 4, 5, 7, 2, then in the order 6, 3, 5, 8, 2, 4, 9, 7,
// but a shoot still flying off is not raised again.
TEST_F(SiegeBench, TheBambooShootsRiseInTheirOrderAndNotWhileFlying) {
  ASSERT_NO_FATAL_FAILURE(Stand());
  const int32_t caster = PlaceAt(0, 1);
  const int32_t target = PlaceAt(2, 2);
  std::vector<int> rises;
  std::array<uint8_t, 10> was{};
  std::array<bool, 10> flightDone{};
  ASSERT_TRUE(PlayWatching(167, caster, target, [&] {
    for (uint8_t k = 2; k <= 9; ++k) {
      const TLight& l = Slot(caster, k);
      const uint8_t now = l.Active != 0 ? l.Mode : 0;
      if (now == 3) flightDone[k] = l.X == l.TargetX && l.Y == l.TargetY;
      if (now == 2 && was[k] != 2) {
        EXPECT_TRUE(was[k] != 3 || flightDone[k]) << "shoot " << int(k) << " rose while flying";
        const TPoint p = TBambooWall::ShootPoint(k);
        EXPECT_EQ(l.X, p.X);
        EXPECT_EQ(l.Y, p.Y);
        rises.push_back(k);
      }
      was[k] = now;
    }
  }));
  ASSERT_GE(rises.size(), 8u);
  EXPECT_EQ(std::vector<int>(rises.begin(), rises.begin() + 8),
            (std::vector<int>{6, 3, 9, 8, 4, 5, 7, 2}));
  const std::vector<int> second(rises.begin() + 8, rises.end());
  const std::vector<int> order{6, 3, 5, 8, 2, 4, 9, 7};
  // The second round raises those of its order that had landed, in that order.
  EXPECT_LT(second.size(), order.size());
  auto at = order.begin();
  for (int k : second) {
    at = std::find(at, order.end(), k);
    EXPECT_NE(at, order.end()) << k;
  }
}

// The big stone rolls down the middle column from row 0 to row 2 at a target on side 1, the
// other way at side 2; the main target's column on its side is struck besides every chosen one.
TEST_F(SiegeBench, TheBigStoneRollsTowardTheTargetsSideAndStrikesItsColumnTwice) {
  for (auto [from, to] :
       {std::pair{std::pair{0, 1}, std::pair{2, 2}}, std::pair{std::pair{2, 2}, std::pair{1, 2}}}) {
    ASSERT_NO_FATAL_FAILURE(Stand());
    hits_.clear();
    const int32_t caster = PlaceAt(from.first, from.second);
    const int32_t target = PlaceAt(to.first, to.second);
    const bool sideOne = FightField->Fighter(target)->Side == 1;
    std::pair<int32_t, int32_t> start{}, end{};
    ASSERT_TRUE(PlayWatching(168, caster, target, [&] {
      const TLight& stone = Slot(caster, 5);
      if (stone.Active != 0 && start == std::pair<int32_t, int32_t>{}) {
        start = {stone.X, stone.Y};
        end = {stone.TargetX, stone.TargetY};
      }
    }));
    const TFightCell& a = FightField->Cells[0][2];
    const TFightCell& b = FightField->Cells[2][2];
    const std::pair<int32_t, int32_t> rowZero{a.X, a.Y + 200}, rowTwo{b.X, b.Y + 200};
    EXPECT_EQ(start, sideOne ? rowZero : rowTwo);
    EXPECT_EQ(end, sideOne ? rowTwo : rowZero);
    const int first = to.first <= 1 ? 0 : 2;
    EXPECT_EQ(CallsOn(true, first, 2).size(), 2u);
    EXPECT_EQ(CallsOn(true, first + 1, 2).size(), 2u);
    EXPECT_EQ(CallsOn(true, first, 0).size(), 1u);
    EXPECT_EQ(CallsOn(true, 3 - first, 0).size(), 0u);
  }
}

// Each flame shows first at its own point, playing backwards, in the frame after its launch and
// 300 ms after the one before; the screen shakes from the first landing until the sparks.
TEST_F(SiegeBench, TheWrathsFlamesLandOneFrameAfterLaunchAndShakeTheScreen) {
  ASSERT_NO_FATAL_FAILURE(Stand());
  const int32_t caster = PlaceAt(0, 1);
  const int32_t target = PlaceAt(2, 2);
  std::array<int, 8> launched{}, landed{};
  int frame = 0, firstLanding = 0, stillAfter = 0, sparked = 0;
  bool shookThroughout = true;
  ASSERT_TRUE(PlayWatching(171, caster, target, [&] {
    ++frame;
    auto* w = dynamic_cast<TWrath*>(RunnerOf(caster).Current.get());
    if (!w) return;
    for (uint8_t k = 1; k <= 8; ++k) {
      const TLight& l = *w->Flames[k - 1];
      if (w->FlameStates[k - 1] == TWrath::Flying && launched[k - 1] == 0) launched[k - 1] = frame;
      if (w->FlameStates[k - 1] == TWrath::Landed && landed[k - 1] == 0) {
        landed[k - 1] = frame;
        const TPoint p = TWrath::FlamePoint(k);
        EXPECT_EQ(l.X, p.X);
        EXPECT_EQ(l.Y, p.Y);
        EXPECT_GT(l.FirstFrame, l.LastFrame) << "plays backwards";
        if (firstLanding == 0) firstLanding = frame;
      }
    }
    if (sparked == 0 && w->Sparks[0]->Active != 0) sparked = frame;
    if (firstLanding != 0 && sparked == 0 && FightField->ShakeScreen != 1) shookThroughout = false;
    if (sparked != 0 && FightField->ShakeScreen != 0) ++stillAfter;
  }));
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k + 1);
    ASSERT_NE(launched[size_t(k)], 0);
    EXPECT_EQ(landed[size_t(k)], launched[size_t(k)] + 1);
    if (k > 0) EXPECT_NEAR(landed[size_t(k)] - landed[size_t(k - 1)], 300 / int(FrameMs), 1);
  }
  EXPECT_TRUE(shookThroughout);
  EXPECT_NE(sparked, 0);
  EXPECT_EQ(stillAfter, 0);
}

// The rock giant's show ends once its first crack has played, the strike still held on its last
// frame; the single light's show lasts nine seconds.
TEST_F(SiegeBench, TheTestShowsEndWhenTheirTimeHasCome) {
  ASSERT_NO_FATAL_FAILURE(Stand());
  const int32_t caster = PlaceAt(2, 2);
  const int32_t target = PlaceAt(1, 2);
  bool strikeHeld = false;
  ASSERT_TRUE(PlayWatching(256, caster, target, [&] {
    if (RunnerOf(caster).Number == 0) return;
    const TLight& strike = Slot(caster, 1);
    strikeHeld = strike.Active != 0 && strike.FirstFrame == 4 && strike.LastFrame == 4 &&
                 Slot(caster, 3).Active == 0;
  }));
  EXPECT_TRUE(strikeHeld);
  EXPECT_TRUE(hits_.empty());

  ASSERT_NO_FATAL_FAILURE(Stand());
  uint32_t ms = 0;
  ASSERT_TRUE(PlayWatching(257, caster, target, [&] { ms += FrameMs; }));
  EXPECT_GE(ms, 9000u);
  EXPECT_LE(ms, 9000u + 3 * FrameMs);
  EXPECT_TRUE(hits_.empty());
}
}  // namespace
