// The group volleys on the effect bench: the city wall's stones over a whole side and how they
// turn, the ice shards' slots at an edge, the ice swords by each fighter's side, the toothed
// ball's shake, god water and the mana refill by area kind (and god water's own operations taken
// over by an effect that pours it otherwise), the fire twister's strides, the shooting stars' fan
// and the flattened fighters, the thunder fire's scatter, and the war elephants' stampede.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "fight/attack.h"
#include "fight/effect_makers.h"
#include "fight/effects/a_horse.h"
#include "fight/effects/city_wall.h"
#include "fight/effects/cold_adularia.h"
#include "fight/effects/effect_steps.h"
#include "fight/effects/fire_twister.h"
#include "fight/effects/god_water.h"
#include "fight/effects/shooting_star_shell.h"
#include "fight/effects/super_refill_mana.h"
#include "fight/effects/thunder_fire.h"
#include "fight/effects/toothed_ball.h"
#include "fight/effects/war_elephant.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "tests/fight/effect_bench_fixture.h"
#include "tests/kit/pixel565.h"

namespace {
class GroupVolleys : public EffectBench {
 protected:
  void SetUp() override {
    EffectBench::SetUp();
    ASSERT_NO_FATAL_FAILURE(Stand());
    caster_ = PlaceAt(2, 2);
  }
  TFightHum& At(int32_t place) { return *FightField->Fighter(place); }
  std::vector<int32_t> Side(int firstRow) const {
    std::vector<int32_t> out;
    for (int r = firstRow; r < firstRow + 2; ++r)
      for (int c = 0; c < 5; ++c) out.push_back(PlaceAt(r, c));
    return out;
  }
  std::vector<uint8_t> SharesOn(int32_t place) {
    const TFightHum& f = At(place);
    std::vector<uint8_t> out;
    for (const THitCall& h : AppliedHits())
      if (h.Row == f.Row && h.Column == f.Column) out.push_back(h.Second);
    return out;
  }
  size_t SoundsOn(int32_t place, uint8_t phase, uint8_t step) const {
    const TFightHum& f = *FightField->Fighter(place);
    size_t n = 0;
    for (const THitCall& h : hits_)
      n += !h.Applied && h.Row == f.Row && h.Column == f.Column && h.First == phase &&
           h.Second == step;
    return n;
  }
  const TLight& Slot(size_t slot) { return *RunnerOf(caster_).Lights[slot]; }
  bool OnCell(int32_t place) {
    const TFightHum& f = At(place);
    const TPoint cell = f.GetCellPoint();
    return f.X == cell.X && f.Y == cell.Y;
  }
  int32_t caster_ = -1;
};

// Against a full side of ten the wall throws thirty stones and lands three shares of 3 on each
// fighter, putting every one back on its cell after each wave; each stone turns through the
// frames 2 to 6 as it comes down.
TEST_F(GroupVolleys, TheCityWallStonesAWholeSideInThreeWaves) {
  const std::vector<int32_t> side = Side(0);
  Queue(caster_, side, 20);
  TAttack& runner = RunnerOf(caster_);
  runner.StartSkill(169, PlaceAt(1, 2), 0);
  ASSERT_TRUE(runner.CityWall);
  TCityWall& wall = *runner.CityWall;
  EXPECT_EQ(wall.TargetCount, 10);
  std::set<const TLight*> thrown;
  std::vector<uint8_t> frames;
  size_t wavesSeen = 0;
  ASSERT_TRUE(TickUntil([&] {
    if (!runner.CityWall) return true;
    for (const auto& volley : wall.Stones)
      for (const auto& stone : volley)
        if (stone->Active != 0) thrown.insert(stone.get());
    const TLight& first = *wall.Stones[0][0];
    if (first.Active != 0) frames.push_back(first.FirstFrame);
    // After each wave's restore every fighter of the side stands on its cell again.
    const size_t waves = AppliedHits().size() / side.size();
    if ((wall.Step == 6 || wall.Step == 8) && waves > wavesSeen) {
      wavesSeen = waves;
      for (int32_t p : side) EXPECT_TRUE(OnCell(p)) << "place " << p << " after wave " << waves;
    }
    return false;
  }));
  EXPECT_EQ(thrown.size(), 30u);
  EXPECT_EQ(wavesSeen, 2u);
  for (int32_t p : side) EXPECT_EQ(SharesOn(p), (std::vector<uint8_t>{3, 3, 3})) << p;
  // The stone leaves on its start frame; from the next frame on its distance turns it.
  ASSERT_GT(frames.size(), 2u);
  EXPECT_EQ(frames.front(), 3);
  frames.erase(frames.begin());
  EXPECT_TRUE(std::is_sorted(frames.begin(), frames.end()));
  for (uint8_t f : frames) {
    EXPECT_GE(f, 2);
    EXPECT_LE(f, 6);
  }
  EXPECT_EQ(frames.back(), 6);
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

// With nobody on the far side the wall still throws (the caster strikes) and ends.
TEST_F(GroupVolleys, ACityWallWithNobodyToStoneStillThrowsAndEnds) {
  TAttack& runner = RunnerOf(caster_);
  runner.StartSkill(169, 200, 0);
  ASSERT_TRUE(runner.CityWall);
  EXPECT_EQ(runner.CityWall->TargetCount, 0);
  Tick();
  EXPECT_EQ(At(caster_).Action, 34);
  ASSERT_TRUE(TickUntil([&] { return runner.Number == 0; }));
  EXPECT_TRUE(AppliedHits().empty());
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

// At an edge column the ice shards find three fighters and light slots 2..4 and 6..8 only.
TEST_F(GroupVolleys, TheIceShardsAtAnEdgeColumnUseTheirCountsSlots) {
  const int32_t target = PlaceAt(1, 0);
  Queue(caster_, {target, PlaceAt(0, 0), PlaceAt(1, 1)}, 10);
  TAttack& runner = RunnerOf(caster_);
  runner.StartSkill(203, target, 0);
  ASSERT_TRUE(runner.ColdAdularia);
  EXPECT_EQ(runner.ColdAdularia->TargetCount, 3);
  ASSERT_TRUE(TickUntil([&] { return runner.Number == 0; }));
  std::set<size_t> slots;
  for (auto [p, s] : lights_)
    if (p == caster_) slots.insert(s);
  EXPECT_EQ(slots, (std::set<size_t>{1, 2, 3, 4, 6, 7, 8}));
  for (int32_t p : {target, PlaceAt(0, 0), PlaceAt(1, 1)})
    EXPECT_EQ(SharesOn(p), (std::vector<uint8_t>{3, 3, 3})) << p;
}

// Each ice sword comes from the side its fighter faces: from behind and above for an upper-side
// row, from below for a lower-side one, whichever side casts.
TEST_F(GroupVolleys, TheIceSwordsAimByEachFightersSide) {
  struct Case {
    int32_t Caster;
    int32_t Target;
    const char* Sword;
    int32_t DX;
    int32_t DY;
  };
  const Case cases[] = {{PlaceAt(2, 2), PlaceAt(1, 2), "L10307", -50, -30},
                        {PlaceAt(0, 1), PlaceAt(2, 1), "L10306", 30, 10},
                        {PlaceAt(0, 1), PlaceAt(0, 3), "L10307", -50, -30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Sword);
    ASSERT_NO_FATAL_FAILURE(Stand());
    caster_ = c.Caster;
    TAttack& runner = RunnerOf(c.Caster);
    runner.StartSkill(204, c.Target, 0);
    ASSERT_TRUE(TickUntil([&] { return Slot(4).Active != 0 || runner.Number == 0; }));
    const TFightHum& caster = At(c.Caster);
    EXPECT_EQ(Slot(4).PictureName, c.Sword);
    EXPECT_NEAR(Slot(4).X, caster.X + c.DX, 25);
    EXPECT_NEAR(Slot(4).Y, caster.Y + c.DY, 25);
    ASSERT_TRUE(TickUntil([&] { return runner.Number == 0; }));
  }
}

// The toothed ball shakes the field for 200 ms after its hit, and no longer.
TEST_F(GroupVolleys, TheToothedBallShakesTheFieldFor200Ms) {
  Queue(caster_, {PlaceAt(1, 2)}, 10);
  TAttack& runner = RunnerOf(caster_);
  runner.StartSkill(35, PlaceAt(1, 2), 0);
  uint32_t shaking = 0;
  ASSERT_TRUE(TickUntil([&] {
    shaking += FightField->ShakeScreen ? FrameMs : 0;
    return runner.Number == 0;
  }));
  EXPECT_NEAR(double(shaking), 200, 2 * FrameMs);
  EXPECT_EQ(SharesOn(PlaceAt(1, 2)), std::vector<uint8_t>{1});
}

// Area kind 0 pours on the target alone, as kind 1; kind 8 on its whole side, ten fighters with
// two pictures each; neither applies a share, the results land as the effect goes.
TEST_F(GroupVolleys, GodWaterAndTheRefillPourByTheirAreaKind) {
  for (uint16_t n : {63, 64}) {
    for (uint8_t kind : {0, 1, 8}) {
      SCOPED_TRACE(testing::Message() << n << " kind " << int(kind));
      ASSERT_NO_FATAL_FAILURE(Stand());
      const int32_t target = PlaceAt(1, 2);
      const std::vector<int32_t> side = Side(0);
      Queue(caster_, kind == 8 ? side : std::vector<int32_t>{target}, 10);
      TAttack& runner = RunnerOf(caster_);
      runner.StartSkill(n, target, kind);
      uint8_t count = 0;
      const std::array<std::unique_ptr<TLight>, GroupTargetsMax>*first = nullptr, *second = nullptr;
      if (n == 63) {
        ASSERT_TRUE(runner.SuperRefillMana);
        count = runner.SuperRefillMana->TargetCount;
        first = &runner.SuperRefillMana->FirstWave;
        second = &runner.SuperRefillMana->SecondWave;
      } else {
        ASSERT_TRUE(runner.GodWater);
        count = runner.GodWater->TargetCount;
        first = &runner.GodWater->FirstWave;
        second = &runner.GodWater->SecondWave;
      }
      EXPECT_EQ(count, kind == 8 ? 10 : 1);
      std::set<const TLight*> lit;
      ASSERT_TRUE(TickUntil([&] {
        if (runner.Number == 0) return true;
        for (const auto* wave : {first, second})
          for (const auto& l : *wave)
            if (l->Active != 0) lit.insert(l.get());
        return false;
      }));
      EXPECT_EQ(lit.size(), 2u * count);
      EXPECT_TRUE(AppliedHits().empty());
      Tick();
      EXPECT_EQ(Violations(), std::vector<std::string>{});
    }
  }
}

// An effect that pours god water its own way takes over its making, its step and its drawing:
// the runner makes it through its Create, steps it through its Run and draws it through its Draw.
class TPouringProbe : public TGodWater {
 public:
  static inline int Created = 0;
  static inline int Ran = 0;
  static inline uint8_t Kind = 0;
  void Create(int32_t caster, int32_t target, uint8_t areaKind) override {
    ++Created;
    Kind = areaKind;
    TGodWater::Create(caster, target, areaKind);
    Mark = std::make_unique<TLight>();
    TLightParams at;
    at.Interval = 100;
    at.X = 700;
    at.Y = 100;
    at.Loop = 1;
    StartOwnRow(*Mark, 9001, at);
  }
  void Run() override {
    if (++Ran >= 5) Finished = 1;
  }
  void Draw() override { Mark->Draw(true); }
  std::unique_ptr<TLight> Mark;
};
constexpr TEffectOps PouringProbeOps = CreatedOps<&TAttack::GodWater, TPouringProbe>;

TEST_F(GroupVolleys, AnEffectDerivedFromGodWaterIsMadeSteppedAndDrawnThroughItsOwnOperations) {
  ScopedEffect probe(64, &PouringProbeOps);
  TPouringProbe::Created = TPouringProbe::Ran = 0;
  TAttack& runner = RunnerOf(caster_);
  runner.StartSkill(64, PlaceAt(1, 2), 8);
  EXPECT_EQ(TPouringProbe::Created, 1);
  EXPECT_EQ(TPouringProbe::Kind, 8);
  ASSERT_NE(dynamic_cast<TPouringProbe*>(runner.GodWater), nullptr);
  EXPECT_EQ(runner.GodWater->TargetCount, 10);
  Tick();
  EXPECT_EQ(Shown().Pixel(700, 90), Rgb565(LightColours[0]));
  ASSERT_TRUE(TickUntil([&] { return runner.Number == 0; }));
  EXPECT_EQ(TPouringProbe::Ran, 5);
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

// 350 px from its target the fire walks four strides of 100 px, their pictures turning through
// slots 2-5 and 6-9, and applies no share of its own.
TEST_F(GroupVolleys, TheFireTwisterStridesToItsTarget) {
  const int32_t target = PlaceAt(1, 2);
  Queue(caster_, {target}, 10);
  TAttack& runner = RunnerOf(caster_);
  runner.StartSkill(95, target, 0);
  ASSERT_TRUE(runner.FireTwister);
  TFireTwister& fire = *runner.FireTwister;
  ASSERT_TRUE(TickUntil([&] { return fire.Step == 2; }));
  // The target stands 350 px off, as the server's field may have it.
  TFightHum& t = At(target);
  const TFightHum& c = At(caster_);
  t.X = t.TargetX = c.X + 350;
  t.Y = t.TargetY = c.Y;
  std::vector<int32_t> walked;
  ASSERT_TRUE(TickUntil([&] {
    if (!runner.FireTwister) return true;
    if (walked.empty() || walked.back() != fire.Walked) walked.push_back(fire.Walked);
    return false;
  }));
  EXPECT_EQ(walked, (std::vector<int32_t>{0, 100, 200, 300, 400}));
  EXPECT_EQ(SoundsOn(target, 1, 1), 5u);
  std::set<size_t> slots;
  for (auto [p, s] : lights_)
    if (p == caster_) slots.insert(s);
  EXPECT_EQ(slots, (std::set<size_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_TRUE(AppliedHits().empty());
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

// The shells aim at the target and 75 px along the row on either side, at speeds that land them
// together; the struck fighters flatten from full height to none in 600 ms and stand full again
// once the effect goes.
TEST_F(GroupVolleys, TheShootingStarsLandTogetherAndFlattenTheirFighters) {
  const int32_t target = PlaceAt(1, 2);
  const std::vector<int32_t> row{target, PlaceAt(1, 1), PlaceAt(1, 3)};
  Queue(caster_, row, 10);
  TAttack& runner = RunnerOf(caster_);
  runner.StartSkill(34, target, 0);
  ASSERT_TRUE(runner.ShootingStarShell);
  TShootingStarShell& shell = *runner.ShootingStarShell;
  const TPoint t = At(target).GetCellPoint();
  ASSERT_TRUE(TickUntil([&] { return shell.Step >= 4; }));
  EXPECT_EQ(shell.Aims[0], t);
  EXPECT_EQ(shell.Aims[1], (TPoint{t.X + 67, t.Y - 33}));
  EXPECT_EQ(shell.Aims[2], (TPoint{t.X - 67, t.Y + 33}));
  for (size_t k = 0; k < 3; ++k) EXPECT_EQ(Slot(k + 3).TargetX, shell.Aims[k].X) << k;
  // All three come down within two frames of each other.
  std::vector<uint32_t> landed(3, 0);
  uint32_t ms = 0, flatFrom = 0, flatAt = 0;
  ASSERT_TRUE(TickUntil([&] {
    ms += FrameMs;
    for (size_t k = 0; k < 3; ++k)
      if (!landed[k] && (Slot(k + 3).Arrived || Slot(k + 3).Mode != 4)) landed[k] = ms;
    const uint8_t height = At(target).EffectB;
    if (!flatFrom && height < FullHeight) flatFrom = ms;
    if (!flatAt && height == 0) flatAt = ms;
    return runner.Number == 0;
  }));
  EXPECT_LE(*std::max_element(landed.begin(), landed.end()) -
                *std::min_element(landed.begin(), landed.end()),
            2 * FrameMs);
  for (int32_t p : row) EXPECT_EQ(SharesOn(p), std::vector<uint8_t>{1}) << p;
  ASSERT_NE(flatAt, 0u);
  EXPECT_NEAR(double(flatAt - flatFrom), 540, 2 * FrameMs);
  for (int32_t p : row) EXPECT_EQ(At(p).EffectB, FullHeight) << p;
}

// With one fighter in the row only the centre shell flies, yet all three ground pictures play.
TEST_F(GroupVolleys, OneFighterInTheRowTakesOnlyTheCentreShell) {
  for (int c : {1, 3}) FightField->ResetFighter(PlaceAt(1, c));
  const int32_t target = PlaceAt(1, 2);
  Queue(caster_, {target}, 10);
  TAttack& runner = RunnerOf(caster_);
  runner.StartSkill(34, target, 0);
  ASSERT_TRUE(runner.ShootingStarShell);
  EXPECT_EQ(runner.ShootingStarShell->TargetCount, 1);
  std::set<size_t> shells;
  ASSERT_TRUE(TickUntil([&] {
    if (runner.ShootingStarShell && runner.ShootingStarShell->Step <= 4)
      for (size_t s : {3, 4, 5})
        if (Slot(s).Active != 0) shells.insert(s);
    return runner.Number == 0;
  }));
  EXPECT_EQ(shells, std::set<size_t>{3});
  for (size_t s : {6, 7, 8}) EXPECT_TRUE(lights_.count({caster_, s})) << s;
}

// The thunder throws the block's fighters about, but not the sealed one; the bolt strikes behind
// an inner-row target and in front of an outer-row one.
TEST_F(GroupVolleys, TheThunderFireThrowsOnlyUnsealedFightersAndStrikesByTheRow) {
  for (int row : {1, 0}) {
    SCOPED_TRACE(row);
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t target = PlaceAt(row, 1);
    TAttack& runner = RunnerOf(caster_);
    runner.StartSkill(96, target, 0);
    ASSERT_TRUE(runner.ThunderFire);
    TThunderFire& thunder = *runner.ThunderFire;
    EXPECT_EQ(thunder.TargetCount, 6);
    ASSERT_TRUE(TickUntil([&] { return thunder.Step == 6; }));
    const TPoint cell = At(target).GetCellPoint();
    if (row == 1)
      EXPECT_LT(thunder.Strike.Y, cell.Y);
    else
      EXPECT_GT(thunder.Strike.Y, cell.Y);
    for (size_t i = 0; i < thunder.TargetCount; ++i) {
      const TFightHum& f = At(thunder.Targets[i]);
      const TPoint home = f.GetCellPoint();
      const bool thrown = f.TargetX != home.X || f.TargetY != home.Y;
      EXPECT_EQ(thrown, f.SealByte == 0) << "place " << int(thunder.Targets[i]);
    }
    ASSERT_TRUE(TickUntil([&] { return runner.Number == 0; }));
    Tick();
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
}

// Seventeen elephants of NPC 31005: the lead slower and smaller, the stampede along its offsets;
// the trample sounds every frame for 350 ms, the side is struck as the second elephant passes its
// middle (before it has arrived), and the effect ends as the last one arrives.
TEST_F(GroupVolleys, TheWarElephantsStampedeOverTheTargetsSide) {
  struct Case {
    int32_t Caster;
    int32_t Target;
    int CentreRow;
    int Sign;
    TPoint Offset2;
    uint8_t Facing;
  };
  const Case cases[] = {{PlaceAt(2, 2), PlaceAt(1, 2), 3, -1, {300, 10}, 1},
                        {PlaceAt(0, 1), PlaceAt(2, 3), 0, 1, {10, -130}, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.CentreRow);
    ASSERT_NO_FATAL_FAILURE(Stand());
    caster_ = c.Caster;
    const std::vector<int32_t> side = Side(c.CentreRow == 3 ? 0 : 2);
    Queue(c.Caster, side, 10);
    TAttack& runner = RunnerOf(c.Caster);
    runner.StartSkill(37, c.Target, 0);
    ASSERT_TRUE(runner.WarElephant);
    TWarElephant& herd = *runner.WarElephant;
    for (size_t k = 0; k < TWarElephant::Mounts; ++k) {
      EXPECT_EQ(herd.Elephants[k]->Kind, 4) << k;
      EXPECT_EQ(herd.Elephants[k]->SpeedKind, 2) << k;
    }
    ASSERT_TRUE(TickUntil([&] { return herd.Step == 4; }));
    EXPECT_EQ(herd.Elephants[0]->SpeedKind, 3);
    EXPECT_EQ(herd.Elephants[0]->EffectA, 6);
    const TaHorse& second = *herd.Elephants[1];
    const TFightCell& cell = FightField->Cells[size_t(c.CentreRow)][2];
    const TPoint centre{cell.X, cell.Y};
    EXPECT_EQ(second.TargetX, centre.X + c.Sign * 763 + c.Offset2.X);
    EXPECT_EQ(second.TargetY, centre.Y + c.Sign * 396 + c.Offset2.Y);
    EXPECT_EQ(second.Pose, c.Facing);
    const size_t before = SoundsOn(c.Target, 1, 2);
    bool struckBeforeArriving = false;
    // The herd goes on the frame after the last elephant has arrived, not before.
    bool allArrived = false;
    ASSERT_TRUE(TickUntil([&] {
      if (!runner.WarElephant) return true;
      if (!struckBeforeArriving && !AppliedHits().empty()) struckBeforeArriving = !second.Idle;
      allArrived = std::all_of(herd.Elephants.begin(), herd.Elephants.end(),
                               [](const auto& e) { return e->Idle; });
      return false;
    }));
    EXPECT_TRUE(struckBeforeArriving);
    EXPECT_TRUE(allArrived);
    EXPECT_NEAR(double(SoundsOn(c.Target, 1, 2) - before), 350.0 / FrameMs, 2);
    for (int32_t p : side) EXPECT_EQ(SharesOn(p), std::vector<uint8_t>{1}) << p;
    Tick();
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
}
}  // namespace
