// The mounted charges and the dragon-king strike on the effect bench: where the knight rides from
// and on to on each side with its side's pictures, the horses of their NPC records, the back
// thrust mounted only for its rider and its three thrusts either way, a sealed target spun but not
// thrown, the thrusts' lights freed; the dragons' offsets and paths per side, the rain moving
// only as it is drawn, the shaking from the flight to the end of the bursts and a side of one
// played in full.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fight/attack.h"
#include "fight/effects/a_horse.h"
#include "fight/effects/back_thrust.h"
#include "fight/effects/dargon_king_strike.h"
#include "fight/effects/knight_strike.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "tests/fight/effect_bench_fixture.h"
#include "tools/npc_writer.h"

namespace {
constexpr uint16_t KnightStrike = 67;
constexpr uint16_t BackThrust = 211;
constexpr uint16_t DargonKingStrike = 100;

class ChargesAndDragonKing : public EffectBench {
 protected:
  // The horses' NPC records, each of its own look.
  void Prepare() override {
    EffectBench::Prepare();
    std::vector<NpcEntry> npcs;
    for (const auto& [id, look] : {std::pair{18005, 7}, std::pair{18020, 9}}) {
      NpcEntry e;
      e.npcId = uint16_t(id);
      e.name = "horse" + std::to_string(id);
      e.kind = 6;
      e.look = uint16_t(look);
      npcs.push_back(e);
    }
    const std::vector<uint8_t> file = NpcFile(npcs);
    folder_.Write("Data/Npc.Dat", std::string(file.begin(), file.end()));
  }
  void SetUp() override {
    EffectBench::SetUp();
    ASSERT_NO_FATAL_FAILURE(Stand());
    hits_.clear();
  }
  TFightHum& At(int32_t place) { return *FightField->Fighter(place); }
};

// A caster of the lower side (1) charges from C + (250, 110) and rides on to C - (230, 90) with
// the lower side's rider, dust and spark; one of the upper side from the other corner with its own.
TEST_F(ChargesAndDragonKing, TheKnightRidesFromItsSidesCornerThroughTheTargetAndOn) {
  struct Case {
    std::pair<int, int> From, To;
    TPoint Corner, RideOn;
    const char* Rider;
    const char* Dust;
    const char* Spark;
  };
  const Case cases[] = {
      {{2, 2}, {1, 2}, {250, 110}, {-230, -90}, "L10532", "L10534", "L10432"},
      {{0, 1}, {2, 2}, {-250, -160}, {230, 90}, "L10533", "L10535", "L10433"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Rider);
    ASSERT_NO_FATAL_FAILURE(Stand());
    hits_.clear();
    const int32_t caster = PlaceAt(k.From.first, k.From.second);
    const int32_t target = PlaceAt(k.To.first, k.To.second);
    Queue(caster, {target}, 10);
    RunnerOf(caster).StartSkill(KnightStrike, target, 0);
    TKnightStrike& knight = Playing<TKnightStrike>(caster);
    ASSERT_NE(knight.Horse, nullptr);
    EXPECT_EQ(knight.Horse->Id, 18020);
    EXPECT_EQ(knight.Horse->Kind, 3);
    EXPECT_EQ(knight.Horse->SpeedKind, 1);
    Tick();
    const TPoint c = At(target).GetCellPoint();
    EXPECT_EQ(At(caster).TargetX, c.X + k.Corner.X);
    EXPECT_EQ(At(caster).TargetY, c.Y + k.Corner.Y);
    ASSERT_TRUE(TickUntil([&] { return knight.Step == 3; }));
    EXPECT_EQ(SlotOf(caster, 4).PictureName, k.Rider);
    EXPECT_EQ(SlotOf(caster, 1).PictureName, k.Dust);
    EXPECT_EQ(knight.Horse->Moving, 1);
    ASSERT_TRUE(TickUntil([&] { return knight.Step == 6; }));
    EXPECT_EQ(At(caster).TargetX, c.X + k.RideOn.X);
    EXPECT_EQ(At(caster).TargetY, c.Y + k.RideOn.Y);
    EXPECT_EQ(SlotOf(caster, 9).PictureName, k.Spark);
    EXPECT_EQ(knight.Horse->TargetX, c.X + k.RideOn.X);
    // The impact comes once the spark has played, before the rider is through.
    ASSERT_TRUE(TickUntil([&] { return knight.ImpactDone == 1; }));
    EXPECT_EQ(knight.Step, 6);
    EXPECT_EQ(SharesOnCell(target), std::vector<uint8_t>{1});
    ASSERT_NO_FATAL_FAILURE(PlayOut(caster));
  }
}

// The back thrust rides only for its one rider (id 41048), on the horse of NPC record 18005, and
// thrusts three times mounted or on foot; on foot the three thrusts fall on three frames in a row.
TEST_F(ChargesAndDragonKing, TheBackThrustRidesOnlyForItsRiderAndThrustsThreeTimesEitherWay) {
  for (const bool mounted : {true, false}) {
    SCOPED_TRACE(mounted);
    ASSERT_NO_FATAL_FAILURE(Stand());
    hits_.clear();
    SeatAt(2, 1, mounted ? TBackThrust::MountedCaster : 9100);
    Resnapshot();
    const int32_t caster = PlaceAt(2, 1);
    const int32_t target = PlaceAt(1, 2);
    Queue(caster, {target}, 10);
    RunnerOf(caster).StartSkill(BackThrust, target, 0);
    TBackThrust& thrust = Playing<TBackThrust>(caster);
    EXPECT_EQ(thrust.Horse->Id, 18005);
    EXPECT_EQ(thrust.Horse->Kind, 1);
    const TPoint free = At(target).GetFreeOffsetPoint(1, 60);
    Tick();
    if (!mounted) {
      EXPECT_EQ(At(caster).TargetX, free.X);
      EXPECT_EQ(At(caster).TargetY, free.Y);
    }
    std::vector<int> thrustFrames;
    int frame = 0;
    int32_t seen = 0;
    bool rode = false;
    ASSERT_TRUE(TickUntil([&] {
      ++frame;
      rode = rode || thrust.Horse->Moving != 0;
      for (; seen < thrust.ThrustIndex; ++seen) thrustFrames.push_back(frame);
      return thrust.ThrustIndex == 3;
    }));
    EXPECT_EQ(rode, mounted);
    ASSERT_EQ(thrustFrames.size(), 3u);
    if (!mounted) EXPECT_EQ(thrustFrames.back() - thrustFrames.front(), 2);
    // Four lights for each thrust, each hitting the target once.
    for (size_t i = 0; i < thrust.Lights.size(); ++i)
      EXPECT_EQ(thrust.Lights[i] != nullptr, i < 12) << i;
    EXPECT_EQ(SharesOnCell(target), (std::vector<uint8_t>{1, 1, 1}));
    ASSERT_NO_FATAL_FAILURE(PlayOut(caster));
  }
}

// A target held by a seal is not thrown back, yet spins (fight state 1) and stands again (0); a
// free one is thrown back.
TEST_F(ChargesAndDragonKing, ABackThrustSpinsASealedTargetWithoutThrowingIt) {
  for (const auto& [cell, sealed] : {std::pair{std::pair{1, 0}, true}, {{1, 2}, false}}) {
    SCOPED_TRACE(sealed);
    ASSERT_NO_FATAL_FAILURE(Stand());
    hits_.clear();
    const int32_t caster = PlaceAt(2, 2);
    const int32_t target = PlaceAt(cell.first, cell.second);
    ASSERT_EQ(At(target).Sealed(), sealed);
    RunnerOf(caster).StartSkill(BackThrust, target, 0);
    TBackThrust& thrust = Playing<TBackThrust>(caster);
    const TPoint home = At(target).GetCellPoint();
    ASSERT_TRUE(TickUntil([&] { return At(target).EffectState == 1; }));
    EXPECT_EQ(At(target).TargetX != home.X, !sealed);
    ASSERT_TRUE(TickUntil([&] { return At(target).EffectState == 0; }));
    EXPECT_EQ(RunnerOf(caster).Number, BackThrust);
    EXPECT_GE(thrust.Step, 7);
    ASSERT_NO_FATAL_FAILURE(PlayOut(caster));
  }
}

// The thrusts' lights live until the effect goes, also when it is cut short.
TEST_F(ChargesAndDragonKing, TheThrustLightsAreFreedWithTheEffect) {
  const int32_t lights = LiveLights();
  const int32_t caster = PlaceAt(2, 2);
  RunnerOf(caster).StartSkill(BackThrust, PlaceAt(1, 2), 0);
  TBackThrust& thrust = Playing<TBackThrust>(caster);
  ASSERT_TRUE(TickUntil([&] { return thrust.ThrustIndex == 3; }));
  EXPECT_EQ(LiveLights(), lights + 12);
  RunnerOf(caster).StartSkill(11, PlaceAt(1, 2), 0);
  EXPECT_EQ(LiveLights(), lights);
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

// The dragons rise at their offsets from the caster's cast point and fly their paths, toward the
// upper left at the upper side and toward the lower right at the lower one.
TEST_F(ChargesAndDragonKing, TheDragonsRiseAndFlyAsTabledForEachSide) {
  struct Part {
    size_t Slot;
    TPoint Rise, To;
    double Speed;
  };
  struct Case {
    std::pair<int, int> From, To;
    std::vector<Part> Parts;
    const char* Body;
  };
  const Case cases[] = {
      {{2, 2},
       {1, 2},
       {{1, {-150, 40}, {-300, -40}, 0.2},
        {6, {30, -60}, {-180, -140}, 0.2},
        {8, {-130, -30}, {-260, -80}, 0.2},
        {9, {30, -60}, {-180, -140}, 0.2}},
       "L10541"},
      {{0, 1},
       {2, 2},
       {{1, {220, 20}, {370, 70}, 0.2},
        {3, {10, 120}, {100, 200}, 0.1},
        {6, {50, 120}, {160, 200}, 0.1},
        {7, {220, 20}, {430, 70}, 0.2}},
       "L10542"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Body);
    ASSERT_NO_FATAL_FAILURE(Stand());
    hits_.clear();
    const int32_t caster = PlaceAt(k.From.first, k.From.second);
    const int32_t target = PlaceAt(k.To.first, k.To.second);
    const TPoint cast = At(caster).GetCastPoint();
    RunnerOf(caster).StartSkill(DargonKingStrike, target, 0);
    ASSERT_NE(RunnerOf(caster).DargonKingStrike, nullptr);
    TDargonKingStrike& dk = *RunnerOf(caster).DargonKingStrike;
    EXPECT_EQ(dk.TargetCount, 10);
    ASSERT_TRUE(TickUntil([&] { return dk.Step == 3; }));
    EXPECT_EQ(SlotOf(caster, 5).PictureName, k.Body);
    for (const Part& p : k.Parts) {
      SCOPED_TRACE(p.Slot);
      EXPECT_EQ(SlotOf(caster, p.Slot).X, cast.X + p.Rise.X);
      EXPECT_EQ(SlotOf(caster, p.Slot).Y, cast.Y + p.Rise.Y);
    }
    ASSERT_TRUE(TickUntil([&] { return dk.Step == 4; }));
    for (const Part& p : k.Parts) {
      SCOPED_TRACE(p.Slot);
      EXPECT_EQ(SlotOf(caster, p.Slot).TargetX, cast.X + p.To.X);
      EXPECT_EQ(SlotOf(caster, p.Slot).TargetY, cast.Y + p.To.Y);
      EXPECT_DOUBLE_EQ(SlotOf(caster, p.Slot).Speed, p.Speed);
    }
    ASSERT_NO_FATAL_FAILURE(PlayOut(caster));
  }
}

// The rain moves as the effect draws it, not with the field's update; the shaking lasts from the
// dragons' flight until their last body has burst.
TEST_F(ChargesAndDragonKing, TheRainMovesOnlyAsItIsDrawnAndTheShakeLastsUntilTheBurstsEnd) {
  const int32_t caster = PlaceAt(2, 2);
  Queue(caster, {PlaceAt(1, 2)}, 10);
  RunnerOf(caster).StartSkill(DargonKingStrike, PlaceAt(1, 2), 0);
  TDargonKingStrike& dk = *RunnerOf(caster).DargonKingStrike;
  ASSERT_TRUE(TickUntil([&] {
    if (dk.Step <= 3) EXPECT_EQ(FightField->ShakeScreen, 0) << int(dk.Step);
    return dk.Step == 4;
  }));
  EXPECT_EQ(FightField->ShakeScreen, 1);
  for (const auto& r : dk.Rain) ASSERT_NE(r, nullptr);
  Tick();
  const TPoint was{dk.Rain[0]->X, dk.Rain[0]->Y};
  for (int i = 0; i < 5; ++i) {
    clock_->Advance(FrameMs);
    FightField->Update();
  }
  EXPECT_EQ(dk.Rain[0]->X, was.X);
  EXPECT_EQ(dk.Rain[0]->Y, was.Y);
  Tick();
  EXPECT_NE(TPoint({dk.Rain[0]->X, dk.Rain[0]->Y}), was);
  bool burst = false;
  ASSERT_TRUE(TickUntil([&] {
    if (!RunnerOf(caster).DargonKingStrike) return true;
    burst = burst || dk.Step == 5;
    if (dk.Step == 4 || (dk.Step == 5 && SlotOf(caster, 6).Active != 0))
      EXPECT_EQ(FightField->ShakeScreen, 1) << int(dk.Step);
    if (dk.Step >= 6) EXPECT_EQ(FightField->ShakeScreen, 0);
    return false;
  }));
  EXPECT_TRUE(burst);
  EXPECT_EQ(FightField->ShakeScreen, 0);
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

// With a single fighter on the target's side every dragon and every streak plays; only that
// fighter takes the hit pose.
TEST_F(ChargesAndDragonKing, ASideOfOneSeesTheWholeStrike) {
  for (int r : {0, 1})
    for (int c = 0; c < FieldColumns; ++c)
      if (r != 1 || c != 2) FightField->ResetFighter(PlaceAt(r, c));
  Tick();
  Resnapshot();
  const int32_t caster = PlaceAt(2, 2);
  const int32_t target = PlaceAt(1, 2);
  Queue(caster, {target}, 10);
  std::vector<uint8_t> actions(FighterPlaces);
  for (int32_t p = 0; p < FighterPlaces; ++p)
    if (const TFightHum* f = FightField->Fighter(p)) actions[size_t(p)] = f->Action;
  RunnerOf(caster).StartSkill(DargonKingStrike, target, 0);
  TDargonKingStrike& dk = *RunnerOf(caster).DargonKingStrike;
  EXPECT_EQ(dk.TargetCount, 1);
  ASSERT_TRUE(TickUntil([&] { return dk.Step == 5; }));
  for (const auto& r : dk.Rain) EXPECT_NE(r, nullptr);
  for (size_t s = 1; s <= 9; ++s) EXPECT_TRUE(lights_.count({caster, s})) << s;
  EXPECT_EQ(At(target).Action, 30);
  for (int32_t p = 0; p < FighterPlaces; ++p)
    if (p != target && p != caster && FightField->Fighter(p) && FightField->Fighter(p)->InUse())
      EXPECT_EQ(At(p).Action, actions[size_t(p)]) << p;
  ASSERT_NO_FATAL_FAILURE(PlayOut(caster));
}
}  // namespace
