// The magic protection, the soldier blessings and their statuses, the siege stone, the sword
// breath, the retreat, the great bow, the sword dashes, the wind storm and the snake dash on the
// effect bench: the protection keeps the fixed layout and its status shows over the fighter's cell
// and sets no marker; the blessing's status sets and clears its marker; the banners and glows face
// as the sides ask; the stone's flight is timed by its side; the bow strikes only fighters on
// their cells' line and holds its caster's pose; the breath and the retreat make no hit call; the
// sword throws from the caster's side; the lifted caster lands with its shadow; the cold strike's
// sparks stay on the target's own runner until they go out; the storm's strikes end apart and a
// sealed fighter is not blown back; the snake lays its trail as the dash is drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/protocol.h"
#include "fight/attack.h"
#include "fight/effects/big_bow.h"
#include "fight/effects/big_throw_car.h"
#include "fight/effects/cold_gorgeous.h"
#include "fight/effects/pity_soldier.h"
#include "fight/effects/snake_eight.h"
#include "fight/effects/sword_hell.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/special_holder.h"
#include "fight/strong.h"
#include "media/light.h"
#include "tests/fight/effect_bench_fixture.h"

namespace {
constexpr uint16_t MagicProtect = 152;
constexpr uint16_t BigThrowCar = 170;
constexpr uint16_t SwordBreath = 172;
constexpr uint16_t OutEnemy = 173;
constexpr uint16_t WindMove = 215;
constexpr uint16_t SwordHell = 216;
constexpr uint16_t KurningSword = 217;
constexpr uint16_t BigBow = 218;
constexpr uint16_t ColdGorgeous = 226;
constexpr uint16_t SnakeEight = 227;
constexpr uint16_t PitySoldier = 228;
constexpr uint16_t BeneAchillean = 229;
// The status list's holder bytes and the game skills that give the two statuses.
constexpr uint8_t SpecHolder = 4;
constexpr uint8_t StrongHolder = 5;
constexpr uint16_t MagicProtectSkill = 14056;
constexpr uint16_t PitySoldierSkill = 21026;
constexpr uint16_t BlessingClearingSkill = 0;

class BlessingsAndDashes : public EffectBench {
 protected:
  void SetUp() override {
    EffectBench::SetUp();
    ASSERT_NO_FATAL_FAILURE(Stand());
  }
  TFightHum& F(int32_t place) { return *FightField->Fighter(place); }
  bool Idle(int32_t caster) { return RunnerOf(caster).Number == 0; }
  template <class C>
  C* Current(int32_t caster) {
    return dynamic_cast<C*>(RunnerOf(caster).Current.get());
  }
  // The server's status list with one entry.
  void Status(int32_t place, uint8_t holder, uint16_t skill) {
    const TFightHum& f = F(place);
    const std::string data{char(1),      char(f.Row),        char(f.Column),
                           char(holder), char(skill & 0xFF), char(skill >> 8)};
    FConnect->Receive(53, data);
  }
  size_t HitCalls(bool applied) const {
    size_t n = 0;
    for (const THitCall& h : hits_) n += h.Applied == applied;
    return n;
  }
  bool AppliedOnCellOf(int32_t place) const {
    const TFightHum& t = *FightField->Fighter(place);
    for (const THitCall& h : hits_)
      if (h.Applied && h.Row == t.Row && h.Column == t.Column) return true;
    return false;
  }
  // Plays to the end and checks the bench's rules.
  void Finish(int32_t caster) {
    ASSERT_TRUE(TickUntil([&] { return Idle(caster); }));
    Tick();
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
};

TEST_F(BlessingsAndDashes, TheProtectionKeepsTheFixedLayoutAndAppliesItsResultAsItGoes) {
  const int32_t caster = PlaceAt(2, 2);
  const int32_t target = PlaceAt(2, 1);
  Queue(caster, {target}, 10);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(MagicProtect, target, 0);
  std::vector<size_t> lit;
  while (!Idle(caster)) {
    Tick();
    if (Idle(caster)) break;
    EXPECT_EQ(runner.LightMode, 1);
    for (size_t s : {2u, 6u, 7u, 8u})
      if (runner.Lights[s]->Active != 0 && std::find(lit.begin(), lit.end(), s) == lit.end())
        lit.push_back(s);
  }
  std::sort(lit.begin(), lit.end());
  EXPECT_EQ(lit, (std::vector<size_t>{2, 6, 7, 8}));
  EXPECT_EQ(HitCalls(true), 0u);
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(BlessingsAndDashes, TheTwoStatusesShowOnTheirHoldersAndOnlyTheBlessingMarksItsFighter) {
  const int32_t place = PlaceAt(2, 1);
  const TFightHum& f = F(place);
  const TPoint cell = f.GetCellPoint();
  Status(place, SpecHolder, MagicProtectSkill);
  Tick();
  const TLight& shield = *FightField->Specs[size_t(place)]->Lights[1];
  EXPECT_EQ(shield.Active, 10752);
  EXPECT_EQ(shield.X, cell.X + 4);
  EXPECT_EQ(shield.Y, cell.Y - 38);
  EXPECT_EQ(f.StrongLook, 0);
  EXPECT_EQ(f.StateLook, 0);
  EXPECT_EQ(f.FaintLook, 0);
  EXPECT_EQ(f.SealByte, 0);
  Status(place, StrongHolder, PitySoldierSkill);
  Tick();
  EXPECT_EQ(f.StrongLook, 58);
  const TLight& glow = *FightField->Strongs[size_t(place)]->Lights[2];
  EXPECT_EQ(glow.Active, 10773);
  EXPECT_FALSE(glow.Mirror);
  for (int i = 0; i < 20; ++i) Tick();
  Status(place, SpecHolder, BlessingClearingSkill);
  Status(place, StrongHolder, BlessingClearingSkill);
  Tick();
  EXPECT_EQ(f.StrongLook, 0);
  for (size_t s = 0; s < LightSlots; ++s) {
    EXPECT_EQ(FightField->Specs[size_t(place)]->Lights[s]->Active, 0) << s;
    EXPECT_EQ(FightField->Strongs[size_t(place)]->Lights[s]->Active, 0) << s;
  }
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(BlessingsAndDashes, TheBlessingOfTheUpperSideFacesItAndGoesWithItsReplacementOrTheField) {
  const int32_t place = PlaceAt(1, 3);
  Status(place, StrongHolder, PitySoldierSkill);
  Tick();
  EXPECT_TRUE(FightField->Strongs[size_t(place)]->Lights[2]->Mirror);
  EXPECT_EQ(F(place).StrongLook, 58);
  // Replaced by a status that only clears.
  FightField->Strongs[size_t(place)]->Start(11);
  EXPECT_EQ(F(place).StrongLook, 0);
  EXPECT_EQ(FightField->Strongs[size_t(place)]->Lights[2]->Active, 0);
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
  Status(place, StrongHolder, PitySoldierSkill);
  Status(PlaceAt(2, 2), SpecHolder, MagicProtectSkill);
  Tick();
  delete FightField;
  FightField = nullptr;
  Tick();
}

TEST_F(BlessingsAndDashes, TheBannersAndGlowsFaceAsTheirSidesAsk) {
  struct Case {
    uint16_t number;
    int32_t caster;
    int32_t target;
    bool banner;  // mirrored
    bool glows;
  };
  const Case cases[] = {
      {PitySoldier, PlaceAt(2, 2), PlaceAt(2, 2), false, false},
      {PitySoldier, PlaceAt(1, 2), PlaceAt(1, 2), true, true},
      {BeneAchillean, PlaceAt(2, 2), PlaceAt(2, 2), true, false},
      {BeneAchillean, PlaceAt(1, 2), PlaceAt(1, 2), false, true},
      // A blessing cast over the other side: each glow faces its own fighter's side.
      {PitySoldier, PlaceAt(2, 2), PlaceAt(1, 2), false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.number << " from " << c.caster << " at " << c.target);
    ASSERT_NO_FATAL_FAILURE(Stand());
    Queue(c.caster, {c.target}, 10);
    TAttack& runner = RunnerOf(c.caster);
    runner.StartSkill(c.number, c.target, 3);
    auto* e = dynamic_cast<TGroupSkill*>(runner.Current.get());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->TargetCount, 3);
    ASSERT_TRUE(TickUntil([&] { return e->Step == 7; }));
    const TLight& banner = *runner.Lights[2];
    EXPECT_EQ(banner.Active, 10772);
    EXPECT_EQ(banner.X, 450);
    EXPECT_EQ(banner.Y, 270);
    EXPECT_EQ(banner.Mirror, c.banner);
    const uint8_t closing = c.number == PitySoldier ? 8 : 9;
    ASSERT_TRUE(TickUntil([&] { return e->Step == closing; }));
    if (auto* pity = dynamic_cast<TPitySoldier*>(e)) {
      for (size_t i = 0; i < pity->TargetCount; ++i) EXPECT_EQ(pity->Glows[i]->Mirror, c.glows);
    }
    EXPECT_EQ(HitCalls(true), 0u);
    ASSERT_NO_FATAL_FAILURE(Finish(c.caster));
  }
}

// The stone's speed is its distance to the target's point 87 px to the left over 900 ms (a target
// of the lower side) or 1,500 ms (the upper side), wherever it lands.
TEST_F(BlessingsAndDashes, TheStonesSpeedIsTimedByTheTargetsSide) {
  struct Case {
    int32_t caster;
    int32_t target;
    double ms;
    int32_t landingDx;
  };
  for (const Case& c : {Case{PlaceAt(1, 2), PlaceAt(2, 2), 900, -54},
                        Case{PlaceAt(2, 2), PlaceAt(1, 2), 1500, 87}}) {
    SCOPED_TRACE(c.ms);
    ASSERT_NO_FATAL_FAILURE(Stand());
    Queue(c.caster, {c.target}, 10);
    RunnerOf(c.caster).StartSkill(BigThrowCar, c.target, 0);
    auto* e = Current<TBigThrowCar>(c.caster);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(TickUntil([&] { return e->Step == 3; }));
    const TFightHum& from = F(c.caster);
    const TFightHum& to = F(c.target);
    const double dist = std::nearbyint(std::hypot(from.X - to.X + 87.0, double(from.Y - to.Y)));
    const TLight& stone = *RunnerOf(c.caster).Lights[1];
    EXPECT_DOUBLE_EQ(stone.Speed, dist / c.ms);
    EXPECT_EQ(stone.TargetX, to.X + c.landingDx);
    uint32_t ms = 0;
    ASSERT_TRUE(TickUntil([&] {
      ms += FrameMs;
      return e->Step == 4;
    }));
    // Toward the lower side that is about the 900 ms it is timed by.
    if (c.ms == 900) EXPECT_NEAR(double(ms), 900, 180);
    ASSERT_NO_FATAL_FAILURE(Finish(c.caster));
  }
}

TEST_F(BlessingsAndDashes, TheBowStrikesOnlyFightersOnTheirCellsLineAndHoldsItsPose) {
  const int32_t caster = PlaceAt(2, 2);
  const int32_t front = PlaceAt(1, 2);
  const int32_t back = PlaceAt(0, 2);
  Queue(caster, {front, back}, 10);
  // The back fighter stands a pixel off its cell's line.
  F(back).X += 1;
  F(back).TargetX += 1;
  RunnerOf(caster).StartSkill(BigBow, front, 0);
  for (int i = 0; i < 3; ++i) Tick();
  EXPECT_EQ(F(caster).HeldFrame, 1);
  EXPECT_EQ(F(caster).Action, 34);
  ASSERT_TRUE(TickUntil([&] { return Idle(caster) || Current<TBigBow>(caster)->Step == 5; }));
  EXPECT_TRUE(AppliedOnCellOf(front));
  EXPECT_FALSE(AppliedOnCellOf(back));
  EXPECT_EQ(F(caster).HeldFrame, 1);
  ASSERT_TRUE(TickUntil([&] { return Idle(caster); }));
  EXPECT_EQ(F(caster).HeldFrame, 255);
  // Cut short, the bow lets its caster's figure go.
  RunnerOf(caster).StartSkill(BigBow, front, 0);
  for (int i = 0; i < 3; ++i) Tick();
  ASSERT_EQ(F(caster).HeldFrame, 1);
  RunnerOf(caster).StartSkill(11, front, 0);
  EXPECT_EQ(F(caster).HeldFrame, 255);
}

TEST_F(BlessingsAndDashes, TheBreathAndTheRetreatMakeNoHitCall) {
  for (uint16_t n : {SwordBreath, OutEnemy}) {
    SCOPED_TRACE(n);
    ASSERT_NO_FATAL_FAILURE(Stand());
    hits_.clear();
    const int32_t caster = PlaceAt(2, 2);
    const int32_t target = PlaceAt(1, 2);
    Queue(caster, {target, PlaceAt(0, 2)}, 10);
    RunnerOf(caster).StartSkill(n, target, 0);
    ASSERT_TRUE(TickUntil([&] { return Idle(caster); }));
    EXPECT_TRUE(hits_.empty());
    Tick();
    // The results were applied as the effect went.
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
}

TEST_F(BlessingsAndDashes, TheSwordIsThrownFromTheCastersSide) {
  struct Case {
    int32_t caster;
    int32_t target;
    int32_t dx;
    double speed;
  };
  for (const Case& c : {Case{PlaceAt(1, 2), PlaceAt(2, 2), 50, 0.33},
                        Case{PlaceAt(2, 2), PlaceAt(1, 2), -40, 0.36}}) {
    SCOPED_TRACE(c.dx);
    ASSERT_NO_FATAL_FAILURE(Stand());
    RunnerOf(c.caster).StartSkill(SwordHell, c.target, 0);
    auto* e = Current<TSwordHell>(c.caster);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(TickUntil([&] { return e->Step == 4; }));
    const TLight& sword = *RunnerOf(c.caster).Lights[4];
    EXPECT_EQ(sword.Mode, 4);
    EXPECT_DOUBLE_EQ(sword.Speed, c.speed);
    // It has flown a frame since.
    EXPECT_NEAR(sword.GroundX, F(c.caster).GetCellPoint().X + c.dx, 20);
    ASSERT_NO_FATAL_FAILURE(Finish(c.caster));
  }
}

TEST_F(BlessingsAndDashes, TheLiftedCasterLandsWithItsShadowAlsoWhenCutShort) {
  const int32_t caster = PlaceAt(2, 2);
  const int32_t target = PlaceAt(1, 2);
  RunnerOf(caster).StartSkill(KurningSword, target, 0);
  ASSERT_TRUE(TickUntil([&] { return !Idle(caster) && F(caster).Jumping != 0; }));
  EXPECT_EQ(F(caster).ShowShadow, 0);
  RunnerOf(caster).StartSkill(11, target, 0);
  EXPECT_EQ(F(caster).ShowShadow, 1);
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(BlessingsAndDashes, TheColdStrikesSparksStayOnTheTargetsRunnerUntilTheyGoOut) {
  const int32_t caster = PlaceAt(2, 2);
  const int32_t target = PlaceAt(1, 2);
  Queue(caster, {target}, 10);
  RunnerOf(caster).StartSkill(ColdGorgeous, target, 0);
  auto* e = Current<TColdGorgeous>(caster);
  ASSERT_NE(e, nullptr);
  ASSERT_TRUE(TickUntil([&] { return e->Step == 6; }));
  const TAttack& struck = RunnerOf(target);
  EXPECT_EQ(struck.Lights[6]->Active, 10000);
  EXPECT_EQ(struck.LightMode, 2);
  EXPECT_EQ(struck.Layers[6], 2);
  EXPECT_EQ(F(caster).Visible, 0);
  bool lastSpark = false;
  ASSERT_TRUE(TickUntil([&] {
    if (Idle(caster)) return true;
    lastSpark = lastSpark || struck.Lights[6]->Active == 10757;
    return false;
  }));
  EXPECT_TRUE(lastSpark);
  // The strike ended once they had gone out by themselves.
  EXPECT_EQ(struck.Lights[6]->Active, 0);
  EXPECT_EQ(F(caster).Visible, 1);
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(BlessingsAndDashes, TheStormsStrikesEndApartAndASealedFighterStands) {
  const int32_t caster = PlaceAt(2, 2);
  const int32_t target = PlaceAt(1, 2);
  std::vector<int32_t> row;
  for (int32_t c = 0; c < FieldColumns; ++c) row.push_back(PlaceAt(1, c));
  Queue(caster, row, 10);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(WindMove, target, 0);
  auto* e = dynamic_cast<TGroupSkill*>(runner.Current.get());
  ASSERT_NE(e, nullptr);
  ASSERT_TRUE(TickUntil([&] { return e->Step == 11; }));
  std::vector<uint32_t> intervals;
  for (size_t i = 0; i < e->TargetCount; ++i) {
    const TLight& l = *runner.Lights[3 + i];
    EXPECT_EQ(l.Active, 10419);
    EXPECT_GE(l.FrameInterval, 75u);
    EXPECT_LE(l.FrameInterval, 124u);
    intervals.push_back(l.FrameInterval);
  }
  EXPECT_NE(std::adjacent_find(intervals.begin(), intervals.end(), std::not_equal_to<>()),
            intervals.end());
  ASSERT_TRUE(TickUntil([&] { return e->Step == 12; }));
  Tick();
  const TFightHum& sealed = F(PlaceAt(1, 0));
  EXPECT_TRUE(AppliedOnCellOf(PlaceAt(1, 0)));
  EXPECT_EQ(sealed.TargetX, sealed.GetCellPoint().X);
  EXPECT_EQ(sealed.Action, 30);
  const TFightHum& blown = F(PlaceAt(1, 3));
  EXPECT_NE(blown.TargetX, blown.GetCellPoint().X);
  EXPECT_EQ(blown.Action, 26);
  ASSERT_NO_FATAL_FAILURE(Finish(caster));
}

TEST_F(BlessingsAndDashes, TheSnakeLaysItsTrailAsTheDashIsDrawnAndBitesTheLastListedLast) {
  const int32_t caster = PlaceAt(2, 2);
  const int32_t target = PlaceAt(1, 2);
  Queue(caster, {target, PlaceAt(0, 2)}, 10);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(SnakeEight, target, 2);
  auto* e = Current<TSnakeEight>(caster);
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->TargetCount, 2);
  ASSERT_TRUE(TickUntil([&] { return e->Step == 3; }));
  // The first mark comes with the first frame of the dash drawn.
  ASSERT_EQ(e->Trail.size(), 1u);
  const TLight& shadow = *runner.Lights[2];
  EXPECT_EQ(e->LastTrailPoint, (TPoint{shadow.X + 50, shadow.Y}));
  size_t most = 1;
  ASSERT_TRUE(TickUntil([&] {
    most = std::max(most, e->Trail.size());
    return e->Step != 3;
  }));
  EXPECT_GT(most, 1u);
  const size_t marks = e->Trail.size();
  const size_t from = hits_.size();
  ASSERT_TRUE(TickUntil([&] { return e->Step == 6; }));
  EXPECT_LE(e->Trail.size(), marks);
  const TFightHum& last = F(e->Targets[1]);
  const TFightHum& first = F(e->Targets[0]);
  bool lastBitten = false;
  for (size_t i = from; i < hits_.size(); ++i) {
    const THitCall& h = hits_[i];
    if (h.Applied) continue;
    if (h.Second == 3) {
      EXPECT_EQ(h.Row, last.Row);
      lastBitten = true;
    } else {
      EXPECT_EQ(h.Row, first.Row);
    }
  }
  EXPECT_TRUE(lastBitten);
  ASSERT_NO_FATAL_FAILURE(Finish(caster));
}
}  // namespace
