// The meteors, the gusts, the phoenix dives and the flying swords on the effect bench: the
// meteors' aim and blast points apart and their victims by the cells beside the target; the
// gusts' speeds, their reach and the sealed fighter they touch; the whole side struck whatever
// kind is asked; the dives shared out over the side and their ends on level and upright lines;
// the swords' timing for one and for four fighters, their strikes in one draw, their impacts kept
// and the caster's own results put back in five shares.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fight/attack.h"
#include "fight/effects/flashing_stiff_wind.h"
#include "fight/effects/flying_sword.h"
#include "fight/effects/meteor.h"
#include "fight/effects/phoenix_rabid.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "tests/fight/effect_bench_fixture.h"

namespace {
constexpr uint16_t Meteor = 208;
constexpr uint16_t FlashingStiffWind = 127;
constexpr uint16_t PhoenixRabid = 210;
constexpr uint16_t FlyingSword = 124;

class MeteorsGustsSwords : public EffectBench {
 protected:
  void SetUp() override {
    EffectBench::SetUp();
    ASSERT_NO_FATAL_FAILURE(Stand());
    hits_.clear();
  }
  TFightHum& At(int32_t place) { return *FightField->Fighter(place); }
  // Leaves only these cells of the upper side (rows 0 and 1) seated.
  void KeepOnUpperSide(const std::set<std::pair<int, int>>& kept) {
    for (int r : {0, 1})
      for (int c = 0; c < FieldColumns; ++c)
        if (!kept.count({r, c})) FightField->ResetFighter(PlaceAt(r, c));
    Tick();
    Resnapshot();
  }
};

// Meteors 2 to 5 fall toward the points forward, back and across the main target and burst on the
// points across, across and forward or back of it, by its side.
TEST_F(MeteorsGustsSwords, MeteorsFallTowardOnePointAndBurstOnAnother) {
  struct Case {
    std::pair<int, int> From, To;
    uint8_t BlastDirections[4];
  };
  const Case cases[] = {{{2, 2}, {1, 2}, {3, 4, 2, 1}}, {{0, 1}, {2, 2}, {4, 3, 1, 2}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.To.first);
    ASSERT_NO_FATAL_FAILURE(Stand());
    hits_.clear();
    const int32_t caster = PlaceAt(k.From.first, k.From.second);
    const int32_t target = PlaceAt(k.To.first, k.To.second);
    RunnerOf(caster).StartSkill(Meteor, target, 0);
    TMeteor& m = Playing<TMeteor>(caster);
    const TFightHum& t = At(target);
    ASSERT_TRUE(TickUntil([&] { return m.Step == 3; }));
    for (size_t k2 = 1; k2 <= TMeteor::Meteors; ++k2) {
      SCOPED_TRACE(k2);
      const TPoint aim = k2 == 1 ? t.GetCellPoint() : t.GetOffsetPoint(uint8_t(k2 - 1), 75);
      EXPECT_EQ(SlotOf(caster, k2).TargetX, aim.X);
      EXPECT_EQ(SlotOf(caster, k2).TargetY, aim.Y + 30);
      EXPECT_EQ(SlotOf(caster, k2).PictureName, t.Side == 2 ? "L10338" : "L10339");
    }
    ASSERT_TRUE(TickUntil([&] { return m.Step == 4; }));
    // On the full field all but one meteor strike someone (the fifth has no fighter behind a
    // second-row target, the fourth none in front of a first-row one) and burst at their blast
    // points.
    size_t bursts = 0;
    for (size_t k2 = 1; k2 <= TMeteor::Meteors; ++k2) {
      SCOPED_TRACE(k2);
      const TPoint blast =
          k2 == 1 ? t.GetCellPoint() : t.GetOffsetPoint(k.BlastDirections[k2 - 2], 75);
      if (!m.Blasts[k2 - 1]) continue;
      ++bursts;
      EXPECT_EQ(m.Blasts[k2 - 1]->X, blast.X);
      EXPECT_EQ(m.Blasts[k2 - 1]->Y, blast.Y);
      if (k2 > 1) EXPECT_NE(TPoint(blast), t.GetOffsetPoint(uint8_t(k2 - 1), 75));
    }
    EXPECT_EQ(bursts, 4u);
    ASSERT_NO_FATAL_FAILURE(PlayOut(caster));
  }
}

// Each meteor strikes the fighter its rule names, where that cell holds one: the target, the
// cells left and right of it, the one in front of a second-row target and the one behind a
// first-row target; a meteor with no victim lands without a burst, a sound or a pose.
TEST_F(MeteorsGustsSwords, EachMeteorStrikesTheFighterItsRuleNames) {
  struct Case {
    std::pair<int, int> Target;
    std::set<std::pair<int, int>> Emptied;
    std::vector<std::pair<int, int>> Victims;  // per meteor; (-1, -1) none
  };
  const Case cases[] = {
      {{1, 0}, {}, {{1, 0}, {-1, -1}, {1, 1}, {0, 0}, {-1, -1}}},
      {{0, 3}, {}, {{0, 3}, {0, 2}, {0, 4}, {-1, -1}, {1, 3}}},
      {{1, 2}, {{1, 1}, {1, 3}, {0, 2}}, {{1, 2}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Target.second);
    ASSERT_NO_FATAL_FAILURE(Stand());
    hits_.clear();
    for (auto [r, c] : k.Emptied) FightField->ResetFighter(PlaceAt(r, c));
    Tick();
    Resnapshot();
    const int32_t caster = PlaceAt(2, 2);
    const int32_t target = PlaceAt(k.Target.first, k.Target.second);
    std::vector<int32_t> struck;
    for (auto [r, c] : k.Victims)
      if (r >= 0) struck.push_back(PlaceAt(r, c));
    Queue(caster, struck, 8);
    RunnerOf(caster).StartSkill(Meteor, target, 0);
    TMeteor& m = Playing<TMeteor>(caster);
    ASSERT_TRUE(TickUntil([&] { return m.Step == 7; }));
    for (size_t i = 0; i < TMeteor::Meteors; ++i) {
      SCOPED_TRACE(i + 1);
      const bool victim = k.Victims[i].first >= 0;
      EXPECT_EQ(m.Blasts[i] != nullptr, victim);
      EXPECT_EQ(m.Sparks[i] != nullptr, victim);
      EXPECT_EQ(m.Falls[i].Hit, victim ? 1 : 0);
    }
    // Four volleys: each victim hears its meteor four times; no other cell hears one.
    std::map<int32_t, size_t> expected;
    for (int32_t p : struck) expected[p] += 4;
    for (int32_t p = 0; p < FighterPlaces; ++p) {
      const TFightHum* f = FightField->Fighter(p);
      if (!f || !f->InUse()) continue;
      EXPECT_EQ(SoundsOnCell(p, 1), expected[p]) << "place " << p;
    }
    ASSERT_NO_FATAL_FAILURE(PlayOut(caster));
  }
}

// The gusts fly at 0.35 + 0.02 j from a caster of the lower side and at 0.35 - 0.05 j from one of
// the upper side, to the points behind the cells of the far row of the target's side.
TEST_F(MeteorsGustsSwords, TheGustsFlyAtTheirSidesSpeeds) {
  for (const auto& [from, to] :
       {std::pair{std::pair{2, 2}, std::pair{1, 2}}, std::pair{std::pair{0, 1}, std::pair{2, 2}}}) {
    SCOPED_TRACE(from.first);
    ASSERT_NO_FATAL_FAILURE(Stand());
    hits_.clear();
    const int32_t caster = PlaceAt(from.first, from.second);
    const int32_t target = PlaceAt(to.first, to.second);
    const bool lower = At(caster).Side == 1;
    RunnerOf(caster).StartSkill(FlashingStiffWind, target, 0);
    TFlashingStiffWind& w = Playing<TFlashingStiffWind>(caster);
    ASSERT_TRUE(TickUntil([&] { return w.Step == 3; }));
    for (int32_t k = 0; k < 5; ++k) {
      ASSERT_NE(w.Gusts[size_t(k)], nullptr);
      EXPECT_NEAR(w.Gusts[size_t(k)]->Speed, lower ? 0.35 + 0.02 * (k - 5) : 0.35 - 0.05 * k, 1e-9)
          << k;
      const TPoint end = At(target).GetGridOffsetPoint(lower ? 0 : 3, uint8_t(k), 2, 30);
      EXPECT_EQ(w.Gusts[size_t(k)]->TargetX, end.X) << k;
      EXPECT_EQ(w.Gusts[size_t(k)]->TargetY, end.Y) << k;
    }
    ASSERT_TRUE(TickUntil([&] { return w.Step == 4; }));
    for (int32_t c = 0; c < 5; ++c) {
      ASSERT_NE(w.Gusts[size_t(5 + c)], nullptr);
      EXPECT_NEAR(w.Gusts[size_t(5 + c)]->Speed, lower ? 0.35 + 0.02 * c : 0.35 - 0.05 * c, 1e-9)
          << c;
    }
    ASSERT_NO_FATAL_FAILURE(PlayOut(caster));
  }
}

// A gust within 60 px of a fighter lays it down under its hit light and throws it back, but for a
// fighter a seal holds, which stays on its spot; the whole side takes three shares.
TEST_F(MeteorsGustsSwords, AGustNearAFighterLaysItDownAndThrowsItUnlessSealed) {
  const int32_t caster = PlaceAt(2, 2);
  const int32_t target = PlaceAt(1, 2);
  const int32_t sealed = PlaceAt(1, 0);
  ASSERT_TRUE(At(sealed).Sealed());
  std::vector<int32_t> side;
  for (int r : {0, 1})
    for (int c = 0; c < FieldColumns; ++c) side.push_back(PlaceAt(r, c));
  Queue(caster, side, 30);
  RunnerOf(caster).StartSkill(FlashingStiffWind, target, 0);
  TFlashingStiffWind& w = Playing<TFlashingStiffWind>(caster);
  size_t sealedIndex = 0, targetIndex = 0;
  for (size_t i = 0; i < w.TargetCount; ++i) {
    if (w.Targets[i] == sealed) sealedIndex = i;
    if (w.Targets[i] == target) targetIndex = i;
  }
  const TPoint sealedHome = At(sealed).GetCellPoint();
  bool sealedTouched = false, targetThrown = false;
  ASSERT_TRUE(TickUntil([&] {
    if (!RunnerOf(caster).Current) return true;
    // The side's shares put it in the hit pose on their frames; the gusts lay it down again.
    if (w.HitLights[sealedIndex] && w.HitLights[sealedIndex]->Active != 0)
      sealedTouched = sealedTouched || At(sealed).Action == 26;
    EXPECT_EQ(At(sealed).TargetX, sealedHome.X);
    EXPECT_EQ(At(sealed).TargetY, sealedHome.Y);
    if (w.HitLights[targetIndex] && At(target).TargetX != At(target).GetCellPoint().X)
      targetThrown = true;
    return false;
  }));
  EXPECT_TRUE(sealedTouched);
  EXPECT_TRUE(targetThrown);
  for (int32_t p : side) EXPECT_EQ(SharesOnCell(p), (std::vector<uint8_t>{3, 3, 3})) << p;
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

// Whatever selection kind is asked, the gusts take the target's whole side.
TEST_F(MeteorsGustsSwords, TheGustsTakeTheWholeSideWhateverKindIsAsked) {
  for (const uint8_t kind : {0, 1, 3, 5}) {
    SCOPED_TRACE(int(kind));
    ASSERT_NO_FATAL_FAILURE(Stand());
    hits_.clear();
    const int32_t caster = PlaceAt(2, 2);
    RunnerOf(caster).StartSkill(FlashingStiffWind, PlaceAt(1, 2), kind);
    EXPECT_EQ(Playing<TFlashingStiffWind>(caster).TargetCount, 10);
    RunnerOf(caster).FreeCurrent();
  }
}

// Ten dives at a lone fighter; one at each of ten; with four, the first four visit all four.
TEST_F(MeteorsGustsSwords, TheDivesShareOutOverTheSide) {
  struct Case {
    std::set<std::pair<int, int>> Kept;
    size_t Count;
  };
  std::set<std::pair<int, int>> all;
  for (int r : {0, 1})
    for (int c = 0; c < FieldColumns; ++c) all.insert({r, c});
  const Case cases[] = {{{{1, 2}}, 1}, {all, 10}, {{{0, 0}, {1, 2}, {0, 3}, {1, 4}}, 4}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Count);
    ASSERT_NO_FATAL_FAILURE(Stand());
    hits_.clear();
    KeepOnUpperSide(k.Kept);
    const int32_t caster = PlaceAt(2, 2);
    RunnerOf(caster).StartSkill(PhoenixRabid, PlaceAt(1, 2), 0);
    TPhoenixRabid& ph = Playing<TPhoenixRabid>(caster);
    ASSERT_EQ(ph.TargetCount, k.Count);
    Tick();
    std::set<int32_t> first;
    for (size_t d = 0; d < std::min<size_t>(k.Count, TPhoenixRabid::Dives); ++d)
      first.insert(ph.Plan[d].Victim);
    EXPECT_EQ(first.size(), std::min<size_t>(k.Count, TPhoenixRabid::Dives));
    size_t dives = 0;
    for (size_t i = 0; i < ph.TargetCount; ++i) {
      dives += ph.DiveCounts[i];
      if (k.Count == 1) EXPECT_EQ(ph.DiveCounts[i], 10);
      if (k.Count == 10) EXPECT_EQ(ph.DiveCounts[i], 1);
      if (k.Count == 4) EXPECT_GE(ph.DiveCounts[i], 1);
    }
    EXPECT_EQ(dives, TPhoenixRabid::Dives);
    for (const auto& d : ph.Plan) {
      bool listed = false;
      for (size_t i = 0; i < ph.TargetCount; ++i) listed = listed || ph.Targets[i] == d.Victim;
      EXPECT_TRUE(listed) << d.Victim;
    }
    ASSERT_NO_FATAL_FAILURE(PlayOut(caster));
  }
}

// A dive past a victim of the upper side ends where its line from the cast point leaves the
// screen: also when that line is level or upright, which no division may break.
TEST_F(MeteorsGustsSwords, ADivesEndOnALevelOrUprightLineIsOnTheScreensEdge) {
  struct Case {
    TPoint Cast, Victim;
    bool Upper;
    int32_t X;  // INT32_MIN: V.x + 100
    int32_t YFrom, YTo;
  };
  const Case cases[] = {
      {{500, 400}, {300, 400}, true, 0, 350, 449},     // level, heading left
      {{300, 400}, {500, 400}, true, 800, 350, 449},   // level, heading right
      {{300, 400}, {300, 100}, true, 300, -50, 49},    // upright
      {{0, 400}, {0, 100}, true, 0, -50, 49},          // upright on the edge
      {{600, 450}, {200, 150}, true, 0, -50, 49},      // leaves at the left edge
      {{700, 500}, {500, 200}, true, 367, -50, 49},    // leaves at the top
      {{300, 300}, {400, 350}, false, 500, 300, 449},  // past a victim of the lower side
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Victim.X);
    for (int i = 0; i < 20; ++i) {
      const TPoint e = TPhoenixRabid::DiveEnd(c.Cast, c.Victim, c.Upper);
      EXPECT_EQ(e.X, c.X);
      EXPECT_GE(e.Y, c.YFrom);
      EXPECT_LE(e.Y, c.YTo);
    }
  }
  // Through the effect: a lone victim straight above the cast point.
  KeepOnUpperSide({{1, 2}});
  const int32_t caster = PlaceAt(2, 2);
  const int32_t victim = PlaceAt(1, 2);
  const TPoint cast = At(caster).GetCastPoint();
  At(victim).X = At(victim).TargetX = cast.X;
  RunnerOf(caster).StartSkill(PhoenixRabid, victim, 0);
  TPhoenixRabid& ph = Playing<TPhoenixRabid>(caster);
  Tick();
  for (const auto& d : ph.Plan) EXPECT_EQ(d.End.X, cast.X);
  ASSERT_NO_FATAL_FAILURE(PlayOut(caster));
}

// One fighter's swords have all passed their end 23 frames after the flight began: 20 points and
// 3 after-images; all five strike in one draw with five sounds, one impact and one share of 5.
TEST_F(MeteorsGustsSwords, OneFightersSwordsStrikeTogetherAndPassIn23Frames) {
  KeepOnUpperSide({{1, 2}});
  const int32_t caster = PlaceAt(2, 2);
  const int32_t target = PlaceAt(1, 2);
  Queue(caster, {target}, 10);
  RunnerOf(caster).StartSkill(FlyingSword, target, 0);
  ASSERT_NE(RunnerOf(caster).FlyingSword, nullptr);
  TFlyingSword& fs = *RunnerOf(caster).FlyingSword;
  ASSERT_EQ(fs.TargetCount, 1);
  ASSERT_TRUE(TickUntil([&] { return fs.Step == 3; }));
  const size_t castSounds = SoundsOnCell(target, 1);
  int frames = 0;
  ASSERT_TRUE(TickUntil([&] {
    if (fs.Step == 4) return true;
    ++frames;
    if (fs.Impacts[0].empty()) EXPECT_EQ(SoundsOnCell(target, 1), castSounds);
    return false;
  }));
  EXPECT_EQ(frames, 23);
  EXPECT_EQ(SoundsOnCell(target, 1) - castSounds, 5u);
  ASSERT_EQ(fs.Impacts[0].size(), 1u);
  EXPECT_EQ(SharesOnCell(target), std::vector<uint8_t>{5});
  EXPECT_EQ(fs.PathStep, 23);
  ASSERT_NO_FATAL_FAILURE(PlayOut(caster));
}

// Four fighters: the last one's swords set out 15 frames after the first's and have passed before
// the path step comes to 50; every impact stays lit until the effect goes, and goes with it.
TEST_F(MeteorsGustsSwords, FourFightersSwordsFollowEachOtherAndTheImpactsStay) {
  const int32_t lights = LiveLights();
  const int32_t caster = PlaceAt(2, 2);
  const int32_t target = PlaceAt(1, 2);
  RunnerOf(caster).StartSkill(FlyingSword, target, 0);
  TFlyingSword& fs = *RunnerOf(caster).FlyingSword;
  ASSERT_EQ(fs.TargetCount, 4);
  std::vector<int32_t> struckAt(4, -1);
  int32_t lastStep = 0;
  ASSERT_TRUE(TickUntil([&] {
    if (fs.Step == 4) return true;
    lastStep = std::max(lastStep, fs.PathStep);
    for (size_t j = 0; j < 4; ++j)
      if (struckAt[j] < 0 && !fs.Impacts[j].empty()) struckAt[j] = fs.PathStep;
    return false;
  }));
  EXPECT_EQ(struckAt[3] - struckAt[0], 15);
  EXPECT_LT(fs.PathStep, 50);
  EXPECT_EQ(fs.PathStep, lastStep + 1);
  for (const auto& impacts : fs.Impacts) {
    ASSERT_EQ(impacts.size(), 1u);
    EXPECT_NE(impacts[0]->Active, 0);
  }
  EXPECT_EQ(LiveLights(), lights + 4);
  ASSERT_NO_FATAL_FAILURE(PlayOut(caster));
  EXPECT_EQ(LiveLights(), lights);
}

// The caster's own results outside the swords' reach are put back in five shares when it goes.
TEST_F(MeteorsGustsSwords, TheSwordsCasterIsPutBackWithFiveShares) {
  const int32_t caster = PlaceAt(2, 2);
  const int32_t far = PlaceAt(0, 0);
  Queue(caster, {far}, 50);
  const size_t numbers = At(far).Numbers.size();
  RunnerOf(caster).StartSkill(FlyingSword, PlaceAt(1, 2), 0);
  ASSERT_TRUE(TickUntil([&] { return RunnerOf(caster).Number == 0; }));
  EXPECT_EQ(At(far).Numbers.size() - numbers, 5u);
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

// With nobody around the target's cell to select the swords have nothing to wait for.
TEST_F(MeteorsGustsSwords, SwordsWithNobodySelectedEnd) {
  const int32_t caster = PlaceAt(2, 2);
  const int32_t target = PlaceAt(1, 2);
  for (auto [r, c] : {std::pair{1, 2}, std::pair{0, 2}, std::pair{1, 1}, std::pair{1, 3}})
    FightField->Cells[size_t(r)][size_t(c)].OccupantId = 0;
  RunnerOf(caster).StartSkill(FlyingSword, target, 0);
  ASSERT_NE(RunnerOf(caster).FlyingSword, nullptr);
  EXPECT_EQ(RunnerOf(caster).FlyingSword->TargetCount, 0);
  EXPECT_TRUE(TickUntil([&] { return RunnerOf(caster).Number == 0; }));
}
}  // namespace
