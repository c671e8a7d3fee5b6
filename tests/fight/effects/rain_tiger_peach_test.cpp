// The dark incantation, the bolt rain, the tiger cast and the peach strike on the effect bench:
// the incantation's bolt starts, flies and marks the ground by its target's row and its sparks
// show only once their own moment has come; the rain's 35 bolts strike at every seventh, at the
// lower side's screen points, and leave sealed fighters where they stand; the tiger hides the
// boss's other parts, roars three times before any damage and holds its pose; the peach strike's
// hero is chosen by the caster's id, its cry sounds until the hero shows, its melee strikes each
// fighter once a frame and waits while its lights are busy, and its pictures face the target's
// side.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "fight/attack.h"
#include "fight/effects/dark_incantation.h"
#include "fight/effects/heaven_dead_yellow_supersed.h"
#include "fight/effects/peach_just.h"
#include "fight/effects/tiger_cast.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "tests/fight/effect_bench_fixture.h"
#include "tests/kit/pixel565.h"
#include "tools/bmp_writer.h"
#include "tools/pack_writer.h"

namespace {
// These numbers go to StartSkill, and each is paired with one effect class in the tests: the cast
// in Started yields null when number and class disagree.
constexpr uint16_t DarkIncantation = 221;
constexpr uint16_t BoltRain = 231;
constexpr uint16_t TigerCast = 247;
constexpr uint16_t PeachJust = 230;
// The incantation's spark, a strip of four 24 x 24 frames in one colour.
constexpr uint32_t SparkColour = 0x20E0E0;

// Each test stands a fresh set of fighters, queues results where it needs damage, starts one skill
// through Started and then steps frames with Tick or TickUntil. What the effect did is read from
// three places: the effect object's own fields, the runner's light slots, and hits_, which grows
// as sounds and applied results are recorded.
class RainTigerPeach : public EffectBench {
 protected:
  void Prepare() override {
    EffectBench::Prepare();
    std::vector<PackMember> strips;
    for (int i = 0; i < 3; ++i)
      strips.push_back(
          {"L" + std::to_string(9001 + i) + ".bmp", EncodeSolidBmp(24, 24, LightColours[i])});
    // The strip is 96 high and a frame is 24, so it holds four stacked frames with indices 0 to 3.
    // The melee test below relies on 3 being the last.
    strips.push_back({"L10000.bmp", EncodeSolidBmp(24, 96, SparkColour)});
    const std::vector<uint8_t> pack = EncodePack(strips);
    folder_.Write("pic/images.Bmg", std::string(pack.begin(), pack.end()));
  }
  void SetUp() override {
    EffectBench::SetUp();
    // A fatal failure inside a helper returns from that helper alone. The wrapper stops SetUp too,
    // and gtest then skips the test body instead of running it on a half-built field.
    ASSERT_NO_FATAL_FAILURE(Stand());
  }
  // The fighters of a side (rows 0-1 or 2-3), as the whole-side effects list them.
  std::vector<int32_t> SideOf(int32_t row) const {
    std::vector<int32_t> out;
    // Either row of a side names the whole side: rows 0 and 1 give first row 0, rows 2 and 3 give
    // first row 2. SideOf(1) therefore lists rows 0 and 1, ten places on five columns.
    const int32_t first = row <= 1 ? 0 : 2;
    for (int32_t r = first; r < first + 2; ++r)
      for (int32_t c = 0; c < FieldColumns; ++c) out.push_back(PlaceAt(r, c));
    return out;
  }
  // Neighbours outside the grid are dropped, so column 2 gives three places while column 0 gives
  // two.
  std::vector<int32_t> RowAround(int32_t row, int32_t column) const {
    std::vector<int32_t> out;
    for (int32_t c = column - 1; c <= column + 1; ++c)
      if (c >= 0 && c < FieldColumns) out.push_back(PlaceAt(row, c));
    return out;
  }
  template <class C>
  C& Started(int32_t caster, uint16_t n, int32_t target) {
    // The effect is created within StartSkill, so it can be inspected before the first Tick. The
    // returned reference points at what Current holds at this moment, so read it only while that
    // effect is still the runner's current one.
    RunnerOf(caster).StartSkill(n, target, 0);
    C* e = dynamic_cast<C*>(RunnerOf(caster).Current.get());
    EXPECT_NE(e, nullptr);
    return *e;
  }
  bool Idle(int32_t caster) { return RunnerOf(caster).Number == 0; }
  // Hit records carry a row and a column but no place, so the fighter's cell is the key. The hits
  // argument is the number of shares a result is split into, such as 3 for thirds, and keeps other
  // kinds of applied hit out of the count.
  size_t AppliedOn(int32_t place, uint8_t hits) const {
    const TFightHum* t = FightField->Fighter(place);
    size_t n = 0;
    for (const THitCall& h : hits_)
      if (h.Applied && h.Row == t->Row && h.Column == t->Column && h.Second == hits) ++n;
    return n;
  }
  TFightHum& F(int32_t place) { return *FightField->Fighter(place); }
};

TEST_F(RainTigerPeach, TheDarkBoltFliesAndMarksTheGroundByItsTargetsRow) {
  struct Case {
    int32_t row;
    int32_t distance;
    double speed;
    uint32_t pace;
  };
  // A target in row 1 gets the shorter, slower flight with marks 150 ms apart; one in row 0 gets
  // the longer, faster flight with marks 100 ms apart.
  for (const Case& c : {Case{1, 180, 0.12, 150}, Case{0, 240, 0.18, 100}}) {
    SCOPED_TRACE(c.row);
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t caster = PlaceAt(2, 2);
    const int32_t target = PlaceAt(c.row, 2);
    const std::vector<int32_t> row = RowAround(c.row, 2);
    Queue(caster, row, 30);
    auto& e = Started<TDarkIncantation>(caster, DarkIncantation, target);
    // Checked before any Tick: the target list is already filled when StartSkill returns.
    ASSERT_EQ(e.TargetCount, 3);
    // Both ends are worked out before the first frame, so a later movement of the target cannot
    // shift the expected values. The start is measured from the fighter and the end from its cell.
    const TPoint start = F(target).GetOffsetPoint(1, c.distance);
    const TPoint end = F(target).GetCellOffsetPoint(1, 30);
    Tick();
    const TLight& bolt = *RunnerOf(caster).Lights[2];
    EXPECT_EQ(bolt.X, start.X);
    EXPECT_EQ(bolt.Y, start.Y);
    EXPECT_EQ(bolt.TargetX, end.X);
    EXPECT_EQ(bolt.TargetY, end.Y);
    EXPECT_DOUBLE_EQ(bolt.Speed, c.speed);
    // One mark at once, then one a pace while the bolt flies.
    ASSERT_EQ(e.Trail.size(), 1u);
    // Times of the marks after the first one. The immediate mark is left out by starting seen at
    // 1, because its distance to the next is not what the pace check measures.
    std::vector<uint32_t> marks;
    uint32_t ms = 0;
    size_t seen = 1;
    // The time limit ends the loop if step 5 is not reached; the checks on marks then still run on
    // what was collected.
    while (e.Step < 5 && ms < EffectLimitMs) {
      Tick();
      ms += FrameMs;
      if (e.Trail.size() != seen) {
        seen = e.Trail.size();
        marks.push_back(ms);
      }
    }
    // Three recorded times give at least two gaps to compare, so the loop below cannot pass by
    // having nothing to check.
    ASSERT_GE(marks.size(), 3u);
    // A mark can appear only on a frame boundary, so a gap may exceed the pace by less than one
    // frame. With 30 ms frames a pace of 100 shows as 120, which is under 130, and a pace of 150
    // shows as exactly 150.
    for (size_t i = 1; i < marks.size(); ++i) {
      EXPECT_GE(marks[i] - marks[i - 1], c.pace);
      EXPECT_LT(marks[i] - marks[i - 1], c.pace + FrameMs);
    }
    ASSERT_TRUE(TickUntil([&] { return Idle(caster); }));
    // Two bursts of a third each; the rest is applied as the bolt goes.
    for (int32_t p : row) EXPECT_EQ(AppliedOn(p, 3), 2u) << p;
    Tick();
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
}

TEST_F(RainTigerPeach, ASparkOfTheBurstShowsOnlyOnceItsOwnMomentHasCome) {
  const int32_t caster = PlaceAt(2, 2);
  const int32_t target = PlaceAt(1, 2);
  auto& e = Started<TDarkIncantation>(caster, DarkIncantation, target);
  ASSERT_TRUE(TickUntil([&] { return e.Step == 5; }));
  bool hidden = false;
  bool shown = false;
  for (int frame = 0; frame < 8; ++frame) {
    for (size_t i = 0; i < e.TargetCount; ++i) {
      const TLight& s = *e.Sparks[i];
      // A light with Active 0 has no picture to look for, so it says nothing about its wait.
      if (s.Active == 0) continue;
      // The frame's middle, as the frame shows it.
      const uint32_t at = Shown().Pixel(s.X, s.Y - 12 + 55);
      // The equality works both ways: a spark drawn before its wait has passed fails, and so does
      // one still missing afterwards. The colour is converted because the shown frame is compared
      // in 16-bit form.
      EXPECT_EQ(at == Rgb565(SparkColour), e.SparkWaits[i].Passed()) << i << " at " << frame;
      (e.SparkWaits[i].Passed() ? shown : hidden) = true;
    }
    Tick();
  }
  // Both flags must be set, or the loop above would have checked just one side of the rule, for
  // instance if all sparks had been due at once.
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(shown);
  // The sparks are staggered within a quarter of a second, which is why the eight sampled frames
  // suffice to see both states.
  for (const TEffectWait& w : e.SparkWaits) EXPECT_LT(w.Ms, 250u);
}

TEST_F(RainTigerPeach, TheRainStrikesAtEverySeventhBoltFromTheLowerSidesPoints) {
  const int32_t caster = PlaceAt(2, 2);
  const int32_t target = PlaceAt(1, 2);
  const std::vector<int32_t> side = SideOf(1);
  Queue(caster, side, 20);
  auto& e = Started<THeavenDeadYellowSupersed>(caster, BoltRain, target);
  ASSERT_EQ(e.TargetCount, 10);
  const TAttack& runner = RunnerOf(caster);
  // Reads the slot's light at the time of the call, so the same lambda serves the checks at step 4
  // and at step 8.
  const auto at = [&](size_t slot) {
    return TPoint{runner.Lights[slot]->X, runner.Lights[slot]->Y};
  };
  ASSERT_TRUE(TickUntil([&] { return e.Step == 4; }));
  // The three points lie on one line, each 90 further left and 40 further down than the one
  // before: 680, 590, 500 across and 445, 485, 525 down.
  EXPECT_EQ(at(1), (TPoint{680, 445}));
  EXPECT_EQ(at(2), (TPoint{590, 485}));
  EXPECT_EQ(at(3), (TPoint{500, 525}));
  ASSERT_TRUE(TickUntil([&] { return e.Step == 7; }));
  // The field is dark while the bolts fall and is lit again by step 8, so the two checks bracket
  // the change.
  EXPECT_EQ(FightField->DarkenOn, 1);
  for (const auto& bolt : e.Bolts) {
    ASSERT_TRUE(bolt);
    // Played forwards, down and to the left.
    EXPECT_EQ(bolt->FirstFrame, 1);
    EXPECT_EQ(bolt->LastFrame, 17);
  }
  ASSERT_TRUE(TickUntil([&] { return e.Step == 8; }));
  EXPECT_EQ(FightField->DarkenOn, 0);
  EXPECT_EQ(at(5), (TPoint{242, 356}));
  // The sealed fighter of the side stands; the others are thrown from their cells.
  Tick();
  // A fighter that stays put has its own cell as its movement target; a thrown one has a target
  // elsewhere. Comparing TargetX with the cell tells the two apart without waiting for the
  // movement to finish.
  const TFightHum& sealed = F(PlaceAt(1, 0));
  EXPECT_EQ(sealed.TargetX, sealed.GetCellPoint().X);
  const TFightHum& thrown = F(PlaceAt(1, 3));
  EXPECT_NE(thrown.TargetX, thrown.GetCellPoint().X);
  ASSERT_TRUE(TickUntil([&] { return Idle(caster); }));
  // Summed over the side because the fighters do not all get the same number. With 35 bolts and a
  // strike at every seventh there are five strikes, so ten fighters give 50, and the last listed
  // one's extra share makes 51.
  size_t elevenths = 0;
  for (int32_t p : side) elevenths += AppliedOn(p, 11);
  // Five striking bolts of one share for each listed fighter, and the last listed at the end.
  EXPECT_EQ(elevenths, 5u * side.size() + 1);
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(RainTigerPeach, ARainCutShortOrOverAnEmptySideLeavesTheFieldLit) {
  const int32_t caster = PlaceAt(2, 2);
  auto& e = Started<THeavenDeadYellowSupersed>(caster, BoltRain, PlaceAt(1, 2));
  ASSERT_TRUE(TickUntil([&] { return e.Step == 6; }));
  // Confirms the field is dark before the cut, so that the 0 read after it proves a change.
  ASSERT_EQ(FightField->DarkenOn, 1);
  // Starting another skill replaces the running rain. The darkness must be gone when StartSkill
  // returns, with no Tick in between, so the clean-up belongs to the replacement and not to a
  // later frame. The variable e is not read after this line.
  RunnerOf(caster).StartSkill(11, PlaceAt(1, 2), 0);
  EXPECT_EQ(FightField->DarkenOn, 0);
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
  // The cells of the side tell of nobody while the target stands.
  for (int32_t r = 0; r < 2; ++r)
    for (int32_t c = 0; c < FieldColumns; ++c)
      FightField->Cells[size_t(r)][size_t(c)].OccupantId = 0;
  auto& empty = Started<THeavenDeadYellowSupersed>(caster, BoltRain, 1);
  // With nobody listed the rain must still run to its end and leave the field lit, rather than
  // wait for targets.
  EXPECT_EQ(empty.TargetCount, 0);
  EXPECT_TRUE(TickUntil([&] { return Idle(caster); }));
  EXPECT_EQ(FightField->DarkenOn, 0);
}

TEST_F(RainTigerPeach, TheTigerHidesTheOtherPartsRoarsThriceAndStrikesOnlyAtTheEnd) {
  const int32_t caster = PlaceAt(0, 2);
  const int32_t target = PlaceAt(2, 2);
  const std::vector<int32_t> side = SideOf(2);
  Queue(caster, side, 20);
  auto& e = Started<TTigerCast>(caster, TigerCast, target);
  Tick();
  // One frame is enough for the two hand cells beside the caster's column to be hidden.
  EXPECT_EQ(F(PlaceAt(1, 1)).Visible, 0);
  EXPECT_EQ(F(PlaceAt(1, 3)).Visible, 0);
  std::vector<uint32_t> roars;
  uint32_t ms = 0;
  size_t firstApplied = 0;
  uint8_t stepAtFirstHit = 0;
  for (uint32_t limit = 0; !Idle(caster) && limit < EffectLimitMs; limit += FrameMs) {
    const size_t before = hits_.size();
    // Taken before the Tick, since the frame may advance the step or end the effect. A hit
    // recorded during the frame is thus credited to the step that the frame began in.
    const uint8_t step = e.Step;
    Tick();
    ms += FrameMs;
    for (size_t i = before; i < hits_.size(); ++i) {
      // A record that is not applied is a sound, and First 2 picks out the roar among them. Its
      // time is the end of the frame that made it.
      if (!hits_[i].Applied && hits_[i].First == 2) roars.push_back(ms);
      if (hits_[i].Applied && firstApplied == 0) {
        // The index is stored plus one so that 0 can keep meaning that no damage has been seen,
        // even if the very first record is an applied one.
        firstApplied = i + 1;
        stepAtFirstHit = step;
      }
    }
    // The effect is over once the runner is idle, so the loop leaves before reading e again.
    if (Idle(caster)) break;
    // From step 3 up to and including step 8 the caster is held on frame 3 of action 38; the steps
    // before and after are left unchecked.
    if (e.Step >= 3 && e.Step < 9) {
      EXPECT_EQ(F(caster).HeldFrame, 3);
      EXPECT_EQ(F(caster).Action, 38);
    }
  }
  ASSERT_TRUE(Idle(caster));
  ASSERT_EQ(roars.size(), 3u);
  // The spacing is rounded up to whole frames: with 30 ms frames, 400 becomes 420, inside the
  // allowed range of 400 to 429.
  for (size_t i = 1; i < roars.size(); ++i) {
    EXPECT_GE(roars[i] - roars[i - 1], 400u);
    EXPECT_LT(roars[i] - roars[i - 1], 400u + FrameMs);
  }
  EXPECT_EQ(stepAtFirstHit, 7);
  // HeldFrame reads 255 again after the cast, and the hidden parts are visible again. The test of
  // a cut cast expects the same values.
  EXPECT_EQ(F(caster).HeldFrame, 255);
  EXPECT_EQ(F(PlaceAt(1, 1)).Visible, 1);
  EXPECT_EQ(F(PlaceAt(1, 3)).Visible, 1);
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(RainTigerPeach, TheTigersSealedTargetIsMarkedButNotThrownAndACutLetsAllGo) {
  const int32_t caster = PlaceAt(0, 2);
  const int32_t target = PlaceAt(2, 2);
  auto& e = Started<TTigerCast>(caster, TigerCast, target);
  ASSERT_TRUE(TickUntil([&] { return e.Step == 8; }));
  // The throw belongs to the frame that runs step 8, so one more frame is needed after the step is
  // first seen.
  Tick();
  const int32_t sealed = PlaceAt(3, 4);
  const int32_t free = PlaceAt(3, 0);
  EXPECT_EQ(F(sealed).TargetX, F(sealed).GetCellPoint().X);
  EXPECT_NE(F(free).TargetX, F(free).GetCellPoint().X);
  // Targets and Marks share an index, so the sealed fighter's position in one finds its mark in
  // the other.
  for (size_t i = 0; i < e.TargetCount; ++i)
    if (e.Targets[i] == sealed) EXPECT_TRUE(e.Marks[i] && e.Marks[i]->Active != 0);
  // As with the rain, replacing the skill must undo the pose and the hiding at once; the checks
  // below come before the next Tick.
  RunnerOf(caster).StartSkill(11, target, 0);
  EXPECT_EQ(F(caster).HeldFrame, 255);
  EXPECT_EQ(F(PlaceAt(1, 1)).Visible, 1);
  EXPECT_EQ(F(PlaceAt(1, 3)).Visible, 1);
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(RainTigerPeach, ACellThatRecordsPlaceZeroHidesNobody) {
  // The own player was seated first: its place is 0.
  ASSERT_EQ(PlaceAt(2, 2), 0);
  // The cell at (1, 1) now points at the own player, who really stands at (2, 2). Hiding by the
  // recorded place alone would make that player vanish.
  FightField->Cells[1][1].OccupantPlace = 0;
  Started<TTigerCast>(PlaceAt(0, 2), TigerCast, PlaceAt(2, 2));
  Tick();
  EXPECT_EQ(F(0).Visible, 1);
  // The other hand still hides, which shows that the hiding did run and passed over place 0 alone.
  EXPECT_EQ(F(PlaceAt(1, 3)).Visible, 0);
}

TEST_F(RainTigerPeach, ThePeachHeroIsChosenByTheCastersId) {
  struct Case {
    int32_t id;
    int32_t hero;
  };
  for (const Case& c :
       {Case{41050, 10780}, Case{45198, 10780}, Case{45130, 10779}, Case{41053, 10779},
        Case{41049, 10781}, Case{45159, 10781}, Case{9003, 10780}}) {
    SCOPED_TRACE(c.id);
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t caster = PlaceAt(0, 2);
    // The id is changed before the skill starts, so whenever the effect makes its choice it sees
    // the new id.
    F(caster).Id = c.id;
    auto& e = Started<TPeachJust>(caster, PeachJust, PlaceAt(2, 2));
    ASSERT_TRUE(TickUntil([&] { return e.Step == 5; }));
    // At step 5 the hero occupies slot 2, and Active holds the number of the picture shown there.
    EXPECT_EQ(RunnerOf(caster).Lights[2]->Active, c.hero);
    ASSERT_TRUE(TickUntil([&] { return Idle(caster); }));
  }
}

TEST_F(RainTigerPeach, ThePeachCrySoundsEveryFrameUntilTheHeroShows) {
  const int32_t caster = PlaceAt(2, 2);
  const int32_t target = PlaceAt(1, 2);
  auto& e = Started<TPeachJust>(caster, PeachJust, target);
  ASSERT_TRUE(TickUntil([&] { return e.Step == 4; }));
  // Sounds made before step 4 are left out of the count by starting from here.
  const size_t before = hits_.size();
  int frames = 0;
  // The frame that leaves step 4 is counted too, and it also cries, so frames and cries come out
  // equal.
  for (; e.Step == 4 && frames < 1000; ++frames) Tick();
  size_t cries = 0;
  for (size_t i = before; i < hits_.size(); ++i)
    if (!hits_[i].Applied && hits_[i].First == 1 && hits_[i].Second == 1) ++cries;
  // A minimum length keeps the equality below from holding for a step of almost no frames.
  EXPECT_GE(frames, 5);
  EXPECT_EQ(cries, size_t(frames));
  ASSERT_TRUE(TickUntil([&] { return Idle(caster); }));
}

TEST_F(RainTigerPeach, ThePeachMeleeStrikesEachOnceAFrameAndWaitsWhileItsLightsAreBusy) {
  const int32_t caster = PlaceAt(2, 2);
  const int32_t target = PlaceAt(1, 2);
  const std::vector<int32_t> side = SideOf(1);
  Queue(caster, side, 20);
  std::map<int32_t, uint16_t> before;
  // Health is noted before the skill starts. The queued result of 20 should later leave 100 at 80,
  // and a fighter with 20 or less at 0, however often it is struck.
  for (int32_t p : side) before[p] = F(p).Hp;
  auto& e = Started<TPeachJust>(caster, PeachJust, target);
  ASSERT_TRUE(TickUntil([&] { return e.Step == 9; }));
  // Leads from the cell in a hit record back to the place, so strikes can be counted per fighter.
  std::map<std::pair<int, int>, int32_t> placeOf;
  for (int32_t p : side) placeOf[{F(p).Row, F(p).Column}] = p;
  size_t strikes = 0;
  bool waited = false;
  while (e.Step == 9) {
    // Counted before the Tick, because the frame decides whether to strike from the state its
    // predecessor left. A light is busy until its strip reaches the last frame the test accepts: 9
    // for picture 10788, 3 for picture 10000.
    size_t busy = 0;
    for (size_t i = 0; i < e.TargetCount; ++i) {
      const TLight& l = *e.Lights[i];
      if ((l.Active == 10788 && l.FrameIndex != 9) || (l.Active == 10000 && l.FrameIndex != 3))
        ++busy;
    }
    const size_t from = hits_.size();
    Tick();
    std::map<int32_t, int> struck;
    for (size_t i = from; i < hits_.size(); ++i)
      if (hits_[i].Applied && hits_[i].Second == 1)
        ++struck[placeOf[{hits_[i].Row, hits_[i].Column}]];
    // A fighter may be struck again in a later frame, but not twice within one.
    for (const auto& [p, n] : struck) EXPECT_EQ(n, 1) << "place " << p;
    strikes += struck.size();
    // From six busy lights upwards the frame must strike nobody; with five or fewer it may strike,
    // and the test leaves that open.
    if (busy > 5) {
      waited = true;
      EXPECT_TRUE(struck.empty());
    }
  }
  // More strikes than fighters means somebody was struck repeatedly, so the one-result check below
  // really covers repeated strikes.
  EXPECT_GT(strikes, side.size());
  EXPECT_TRUE(waited);
  // The first strike on each took its whole result; the others only sound.
  for (int32_t p : side)
    if (AppliedOn(p, 1) > 0) EXPECT_EQ(F(p).Hp, before[p] > 20 ? before[p] - 20 : 0) << p;
  ASSERT_TRUE(TickUntil([&] { return Idle(caster); }));
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(RainTigerPeach, ThePeachHeroFacesTheUpperSideOnly) {
  struct Case {
    int32_t caster;
    int32_t target;
    bool mirrored;
  };
  for (const Case& c :
       {Case{PlaceAt(2, 2), PlaceAt(1, 2), true}, Case{PlaceAt(1, 2), PlaceAt(2, 2), false}}) {
    SCOPED_TRACE(c.mirrored);
    ASSERT_NO_FATAL_FAILURE(Stand());
    auto& e = Started<TPeachJust>(c.caster, PeachJust, c.target);
    const TAttack& runner = RunnerOf(c.caster);
    ASSERT_TRUE(TickUntil([&] { return e.Step == 7; }));
    // The same facing is required of the picture in slot 2 at step 7 and of the one in slot 4 at
    // step 8, each read in the step where it is checked.
    EXPECT_EQ(runner.Lights[2]->Mirror, c.mirrored);
    ASSERT_TRUE(TickUntil([&] { return e.Step == 8; }));
    EXPECT_EQ(runner.Lights[4]->Mirror, c.mirrored);
    ASSERT_TRUE(TickUntil([&] { return Idle(c.caster); }));
  }
}

TEST_F(RainTigerPeach, ATigerOnAHandsCellHidesWithItAndStillCasts) {
  // The caster stands on one of the two cells that the cast hides, so it is hidden by its own
  // skill.
  const int32_t caster = PlaceAt(1, 3);
  const int32_t target = PlaceAt(2, 2);
  Queue(caster, SideOf(2), 10);
  auto& e = Started<TTigerCast>(caster, TigerCast, target);
  Tick();
  EXPECT_EQ(F(caster).Visible, 0);
  EXPECT_EQ(F(PlaceAt(1, 1)).Visible, 0);
  ASSERT_TRUE(TickUntil([&] { return e.Step == 3; }));
  // Being hidden must not stop the cast: the pose is still taken at step 3, and visibility returns
  // when the runner goes idle.
  EXPECT_EQ(F(caster).HeldFrame, 3);
  ASSERT_TRUE(TickUntil([&] { return Idle(caster); }));
  EXPECT_EQ(F(caster).Visible, 1);
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}
}  // namespace
