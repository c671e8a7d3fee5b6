// The sky ice strike with its boss form, the sea of fire, the magic swords and the yellow-scarf
// waves on the effect bench: where their pictures fly and stand by the target's side, when they
// hand out their hits and which fighters they hide, and that each leaves the field as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "fight/attack.h"
#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/effects/magic_sword.h"
#include "fight/effects/sea_of_fire.h"
#include "fight/effects/sky_ice_strike.h"
#include "fight/effects/yellow_scarf_anger.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "tests/fight/effect_bench_fixture.h"

namespace {
// The numbers passed to StartSkill. The tests reach the ice strike and the sea of fire through
// runner members of their own, and the swords and the scarf front by casting the runner's Current
// to the effect's class.
constexpr uint16_t SkyIceStrike = 68;
constexpr uint16_t SeaOfFire = 97;
constexpr uint16_t MagicSwordEarth = 222;
constexpr uint16_t MagicSwordWater = 223;
constexpr uint16_t MagicSwordFire = 224;
constexpr uint16_t MagicSwordWind = 225;
constexpr uint16_t YellowScarfAnger = 219;
constexpr uint16_t YellowScarfViolentWave = 220;

// The tests share one course: stand the fighters, queue results where damage matters, start a
// skill, and watch it from the predicate given to TickUntil, which is run between frames and so
// doubles as a per-frame probe. PlayOut then closes most of them by running the effect to its end
// and checking that the field was left in order.
class SeasSwordsWaves : public EffectBench {
 protected:
  void SetUp() override {
    EffectBench::SetUp();
    ASSERT_NO_FATAL_FAILURE(Stand());
  }
  TFightHum& At(int r, int c) { return *FightField->Fighter(PlaceAt(r, c)); }
  void PlayOut(int32_t caster) {
    // Number 0 marks an idle runner. The failed assertion leaves PlayOut alone, not the calling
    // test.
    ASSERT_TRUE(TickUntil([&] { return RunnerOf(caster).Number == 0; })) << "never ended";
    Tick();
    // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
    // the entries themselves.
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
  // Takes the first row of a side, 0 or 2, and lists ten places row by row.
  std::vector<int32_t> Side(int firstRow) {
    std::vector<int32_t> out;
    for (int r = firstRow; r < firstRow + 2; ++r)
      for (int c = 0; c < 5; ++c) out.push_back(PlaceAt(r, c));
    return out;
  }
  static TPoint TargetOf(const TLight& l) { return {l.TargetX, l.TargetY}; }
};

TEST_F(SeasSwordsWaves, TheIceShardsFlyBetweenFixedPointsAndRingUntilTheThrownOneLands) {
  struct Case {
    std::pair<int, int> caster, target;
    TPoint shard2, shard6;
  };
  for (const Case& k : {Case{{2, 2}, {1, 2}, {50, 270}, {200, 250}},
                        Case{{0, 1}, {3, 0}, {800, 500}, {600, 400}}}) {
    ASSERT_NO_FATAL_FAILURE(Stand());
    // The record grows from case to case, and the checks at the end read all of it, so it has to
    // start empty here.
    hits_.clear();
    const int32_t caster = PlaceAt(k.caster.first, k.caster.second);
    Queue(caster, Side(k.target.first < 2 ? 0 : 2), 10);
    TAttack& runner = RunnerOf(caster);
    runner.StartSkill(SkyIceStrike, PlaceAt(k.target.first, k.target.second), 0);
    ASSERT_TRUE(TickUntil([&] { return runner.SkyIceStrike->Step == 3; }));
    // The expected points are constants of the case, not derived from the target's cell. They
    // depend on which side is struck.
    EXPECT_EQ(TargetOf(*runner.Lights[2]), k.shard2);
    ASSERT_TRUE(TickUntil([&] { return runner.SkyIceStrike->Step == 4; }));
    EXPECT_EQ(TargetOf(*runner.Lights[6]), k.shard6);
    // Rings are counted from the moment step 4 is first seen.
    const size_t before = hits_.size();
    int stepFourMs = 0;
    ASSERT_TRUE(TickUntil([&] {
      if (runner.SkyIceStrike->Step != 4) return true;
      // The predicate also runs on the frame where step 4 is first seen, so the sum is one frame
      // ahead, which the formula below takes off again.
      stepFourMs += FrameMs;
      return false;
    }));
    // The ring on the first frame of step 4, then every 150 ms (five frames) until the landing.
    const size_t rings = hits_.size() - before;
    // Seen for 11 frames of 30 ms, the sum is 330; less one frame that is 300, or two intervals,
    // plus the ring at the start: 3. The tolerance of one covers where the landing falls within an
    // interval.
    EXPECT_NEAR(double(rings), 1 + (stepFourMs - FrameMs) / 150.0, 1.0);
    for (size_t i = before; i < hits_.size(); ++i)
      EXPECT_EQ(hits_[i],
                (THitCall{false, caster, uint8_t(k.target.first), uint8_t(k.target.second), 2, 2}));
    // The bursts follow the shards: every struck fighter runs off unless a seal holds it.
    const TSkyIceStrike& ice = *runner.SkyIceStrike;
    // Bursts runs parallel to the targets and is empty where no burst has started yet. The count
    // makes sure that at least one fighter was really checked.
    int burst = 0;
    for (size_t i = 0; i < ice.TargetCount; ++i) {
      if (!ice.Bursts[i]) continue;
      ++burst;
      const TFightHum& f = *FightField->Fighter(ice.Targets[i]);
      const TPoint cell = f.GetCellPoint();
      // A movement target that differs from the cell on either axis means the fighter is running
      // off.
      const bool moved = f.TargetX != cell.X || f.TargetY != cell.Y;
      EXPECT_EQ(moved, !HeldBySeal(f))
          << "place " << ice.Targets[i] << ": a sealed fighter bursts where it stands";
    }
    EXPECT_GT(burst, 0);
    PlayOut(caster);
    // Results of 10 were queued for the whole side, yet the full run must record no applied hit.
    EXPECT_EQ(AppliedHits(), std::vector<THitCall>{}) << "the shards share nothing themselves";
  }
}

TEST_F(SeasSwordsWaves, TheIceBossCastsAsOneFigureWithItsOtherPartsHidden) {
  struct Case {
    std::pair<int, int> cell;
    int32_t id;
    std::set<std::pair<int, int>> hidden;
  };
  // The caster in the middle cell hides itself and leaves the two side parts visible. A caster in
  // a side cell stays visible and hides the other two.
  const Case cases[] = {{{0, 2}, 35054, {{0, 2}}},
                        {{1, 3}, 35055, {{1, 1}, {0, 2}}},
                        {{1, 1}, 35056, {{1, 3}, {0, 2}}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    ASSERT_NO_FATAL_FAILURE(Stand());
    // All three parts get their ids in every round, whichever of them casts, because the field has
    // just been set up anew.
    At(0, 2).Id = 35054;
    At(1, 3).Id = 35055;
    At(1, 1).Id = 35056;
    const int32_t caster = PlaceAt(k.cell.first, k.cell.second);
    TAttack& runner = RunnerOf(caster);
    runner.StartSkill(SkyIceStrike, PlaceAt(2, 2), 0);
    Tick();
    EXPECT_EQ(FightField->Fighter(caster)->Action, 38);
    EXPECT_EQ(runner.SkyIceStrike->BossForm, 1);
    // Visibility is checked at step 5, while the boss form is under way; after PlayOut all three
    // must be visible again.
    ASSERT_TRUE(TickUntil([&] { return runner.SkyIceStrike->Step == 5; }));
    for (auto cell : {std::pair{0, 2}, std::pair{1, 1}, std::pair{1, 3}})
      EXPECT_EQ(At(cell.first, cell.second).Visible, k.hidden.count(cell) ? 0 : 1)
          << cell.first << "," << cell.second;
    PlayOut(caster);
    for (auto cell : {std::pair{0, 2}, std::pair{1, 1}, std::pair{1, 3}})
      EXPECT_EQ(At(cell.first, cell.second).Visible, 1);
  }
}

TEST_F(SeasSwordsWaves, TheSeaOfFireBurnsBothRowsInThreeWavesOfThreeShares) {
  struct Case {
    std::pair<int, int> caster, target;
    std::set<size_t> flameSlots;
  };
  // Against the upper side slot 5 carries no flame, so seven slots burn; against the lower side
  // all eight do.
  const Case cases[] = {{{2, 2}, {1, 2}, {1, 2, 3, 4, 6, 7, 8}},
                        {{0, 1}, {2, 1}, {1, 2, 3, 4, 5, 6, 7, 8}}};
  for (const Case& k : cases) {
    ASSERT_NO_FATAL_FAILURE(Stand());
    hits_.clear();
    const int32_t caster = PlaceAt(k.caster.first, k.caster.second);
    const int32_t target = PlaceAt(k.target.first, k.target.second);
    // Flipping the lowest bit gives the other row of the same side: 1 becomes 0 and 2 becomes 3.
    const int32_t other = PlaceAt(k.target.first ^ 1, k.target.second);
    // Both fighters of the column get a result of 18, which divides evenly into the nine shares
    // expected below.
    Queue(caster, {target, other}, 18);
    TAttack& runner = RunnerOf(caster);
    runner.StartSkill(SeaOfFire, target, 0);
    ASSERT_TRUE(TickUntil([&] { return runner.SeaOfFire->Step == 6; }));
    // The flame picture depends on the side struck: 10538 for rows 0 and 1, 10539 for rows 2 and
    // 3.
    const int32_t flame = k.target.first < 2 ? 10538 : 10539;
    std::set<size_t> lit;
    // Slot 0 is left out of the scan. Comparing the whole set fails on an unexpected flame as well
    // as on a missing one.
    for (size_t s = 1; s < LightSlots; ++s)
      if (runner.Lights[s]->Active == flame) lit.insert(s);
    EXPECT_EQ(lit, k.flameSlots);
    // The fighters writhe every 30 ms while the waves burn.
    std::map<int32_t, int> changes;
    // The writhing is seen as changes of Action between one frame and the next, so the last value
    // has to be carried along.
    uint8_t was = FightField->Fighter(target)->Action;
    ASSERT_TRUE(TickUntil([&] {
      const uint8_t now = FightField->Fighter(target)->Action;
      if (now != was) ++changes[target];
      was = now;
      return runner.SeaOfFire->Step == 8;
    }));
    EXPECT_GT(changes[target], 3);
    PlayOut(caster);
    std::map<std::pair<int, int>, int> shares;
    for (const THitCall& h : AppliedHits()) {
      EXPECT_EQ(h.Second, 9);
      ++shares[{h.Row, h.Column}];
    }
    // Nine shares for each of the two cells, three waves times three. Because whole maps are
    // compared, a share that landed on another cell would fail too.
    EXPECT_EQ(shares,
              (std::map<std::pair<int, int>, int>{{{k.target.first, k.target.second}, 9},
                                                  {{k.target.first ^ 1, k.target.second}, 9}}));
  }
}

TEST_F(SeasSwordsWaves, ALoneFighterInItsColumnStillSeesBothRowsBurn) {
  const int32_t caster = PlaceAt(2, 2), target = PlaceAt(1, 3);
  // The row behind is emptied before the skill starts, so the target list, read right after the
  // start, holds one fighter.
  FightField->ResetFighter(PlaceAt(0, 3));
  Queue(caster, {target}, 10);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(SeaOfFire, target, 0);
  EXPECT_EQ(runner.SeaOfFire->TargetCount, 1);
  ASSERT_TRUE(TickUntil([&] { return runner.SeaOfFire->Step == 6; }));
  std::set<size_t> lit;
  for (size_t s = 1; s < LightSlots; ++s)
    if (runner.Lights[s]->Active == 10538) lit.insert(s);
  // The same seven slots as with two fighters: the flames are laid out by the column and side, not
  // by who stands there.
  EXPECT_EQ(lit, (std::set<size_t>{1, 2, 3, 4, 6, 7, 8}));
  // The empty cell's row burns too: a flame of each row stands within reach of its cell.
  for (int r : {0, 1}) {
    // The search box is centred 20 to the right of the cell. For a cell centre at (400, 300) it
    // accepts X from 395 to 445 and Y from 270 to 329; the lower edge is exclusive.
    const TPoint cell = CellCentre(r, 3);
    int near = 0;
    for (const auto& f : runner.SeaOfFire->Flames)
      near +=
          f && std::abs(f->X - (cell.X + 20)) <= 25 && f->Y >= cell.Y - 30 && f->Y < cell.Y + 30;
    EXPECT_GT(near, 0) << "row " << r;
  }
  PlayOut(caster);
}

TEST_F(SeasSwordsWaves, TheSwordsFlyToTheirDepthMirrorOnTheUpperSideAndSoundByTheirKind) {
  struct Case {
    uint16_t number;
    std::pair<int, int> caster, target;
    int32_t depth;
    std::vector<std::pair<uint8_t, uint8_t>> sounds;
  };
  using S = std::vector<std::pair<uint8_t, uint8_t>>;
  // Depth follows the target's row: 180 for rows 1 and 2, 240 for rows 0 and 3. Sounds are pairs
  // of First and Second in the order they were made; the fire and wind swords must make none.
  const Case cases[] = {{MagicSwordEarth, {2, 2}, {1, 2}, 180, S{{2, 1}, {1, 1}}},
                        {MagicSwordWater, {2, 2}, {0, 2}, 240, S{{2, 1}, {1, 1}}},
                        {MagicSwordFire, {0, 1}, {3, 1}, 240, S{}},
                        {MagicSwordWind, {0, 1}, {2, 1}, 180, S{}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.number);
    ASSERT_NO_FATAL_FAILURE(Stand());
    // All sounds in the record are compared at the end, so those of the previous sword must be
    // gone.
    hits_.clear();
    const int32_t caster = PlaceAt(k.caster.first, k.caster.second);
    const TFightHum& t = At(k.target.first, k.target.second);
    TAttack& runner = RunnerOf(caster);
    runner.StartSkill(k.number, t.PlaceIndex(), 0);
    auto* sword = dynamic_cast<TMagicSword*>(runner.Current.get());
    ASSERT_NE(sword, nullptr);
    // The far line's middle blade (slot 5) flies to the depth in front of the target, jittered
    // back by up to 20 px on each axis.
    const TPoint far = t.GetOffsetPoint(1, k.depth);
    // Two stages in order: the run-through is looked for only after the blade has been seen aimed
    // at the depth, since the test for it is just a long horizontal distance.
    bool flew = false, ran = false;
    ASSERT_TRUE(TickUntil([&] {
      if (runner.Number == 0) return true;
      const TLight& l = *runner.Lights[5];
      // The jitter goes one way, towards smaller coordinates. For a point at (500, 300) the
      // accepted targets are 480 to 500 across and 280 to 300 down.
      if (!flew && l.Mode == 3 && l.Active != 0 && std::abs(l.TargetX - far.X) <= 20 &&
          std::abs(l.TargetY - far.Y) <= 20 && l.TargetX <= far.X && l.TargetY <= far.Y)
        flew = true;
      // The run-through goes down-right from the upper side, up-left from the lower one.
      if (flew && l.Mode == 3 && l.Active != 0 && std::abs(l.TargetX - l.X) > 150) {
        ran = true;
        // The direction depends on the caster's row: rows 0 and 1 run to the right, rows 2 and 3
        // to the left.
        EXPECT_EQ(l.TargetX > l.X, k.caster.first < 2);
      }
      return false;
    }));
    EXPECT_TRUE(flew);
    EXPECT_TRUE(ran);
    S sounds;
    for (const THitCall& h : hits_)
      if (!h.Applied) sounds.push_back({h.First, h.Second});
    EXPECT_EQ(sounds, k.sounds);
    Tick();
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
}

TEST_F(SeasSwordsWaves, TheScarfFrontRunsEighteenMovesAndStopsBeforeOrBehindTheCell) {
  struct Case {
    std::pair<int, int> caster, target;
    int32_t start, stop;
    int32_t wave;
    int32_t splashDX;
  };
  // Both distances cover 270 in 18 moves of 15: from 300 down to 30, and from 240 through zero to
  // -30. A positive stop lies before the target's cell and a negative one behind it.
  const Case cases[] = {{{2, 2}, {0, 2}, 300, 30, 10734, -110},
                        {{2, 2}, {1, 2}, 240, -30, 10734, -110},
                        {{0, 1}, {3, 1}, 300, 30, 10735, 130},
                        {{0, 1}, {2, 1}, 240, -30, 10735, 130}};
  for (const Case& k : cases) {
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t caster = PlaceAt(k.caster.first, k.caster.second);
    const TFightHum& t = At(k.target.first, k.target.second);
    Queue(caster, {t.PlaceIndex()}, 10);
    TAttack& runner = RunnerOf(caster);
    runner.StartSkill(YellowScarfAnger, t.PlaceIndex(), 0);
    Tick();
    auto* anger = dynamic_cast<TYellowScarfAnger*>(runner.Current.get());
    ASSERT_NE(anger, nullptr);
    // After the first frame the front still stands at its starting distance, so none of the 18
    // moves is lost to the count below.
    EXPECT_EQ(anger->FrontDistance, k.start);
    EXPECT_EQ(anger->Front, t.GetCellOffsetPoint(1, k.start));
    int moves = 0;
    int32_t last = anger->FrontDistance;
    bool splashed = false;
    ASSERT_TRUE(TickUntil([&] {
      // A move is noticed as a changed distance between two frames, however many frames the front
      // rests in between.
      if (anger->FrontDistance != last) ++moves;
      last = anger->FrontDistance;
      for (const auto& w : anger->Waves)
        if (w) EXPECT_EQ(w->Active, k.wave);
      // A splash stands beside the wave that throws it, on the far side of the front.
      for (const auto& s : anger->Splashes)
        if (s && !splashed)
          for (const auto& w : anger->Waves)
            if (w && s->X == w->X + k.splashDX && s->Y == w->Y) splashed = true;
      return anger->FrontStopped != 0;
    }));
    // The number of moves and the stopping distance are checked separately: a wrong step length
    // could still give one of them right.
    EXPECT_EQ(moves, 18);
    EXPECT_EQ(anger->FrontDistance, k.stop);
    // A negative distance is expressed as direction 2 with the sign removed, so -30 becomes 30 on
    // the other side of the cell.
    EXPECT_EQ(anger->Front,
              k.stop > 0 ? t.GetCellOffsetPoint(1, k.stop) : t.GetCellOffsetPoint(2, -k.stop));
    EXPECT_TRUE(splashed);
    // It ends once the last wave and splash have played out.
    ASSERT_TRUE(TickUntil([&] {
      // Checked first because anger points at the runner's current effect, which is not to be read
      // once the runner is idle.
      if (runner.Number == 0) return true;
      bool any = false;
      for (const auto& w : anger->Waves) any = any || w;
      for (const auto& s : anger->Splashes) any = any || s;
      // Finished at step 5 promises that the lists hold no live wave or splash; before that,
      // leftovers are allowed.
      if (anger->Step == 5 && anger->Finished) EXPECT_FALSE(any);
      return false;
    }));
    Tick();
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
}

TEST_F(SeasSwordsWaves, TheViolentWaveShakesFromItsSecondFrameToItsEighthAndFlinchesAtRandom) {
  const int32_t caster = PlaceAt(2, 2), target = PlaceAt(1, 2);
  // Six places, columns 1 to 3 of both upper rows: the target's column and its neighbours.
  std::vector<int32_t> block;
  for (int r = 0; r < 2; ++r)
    for (int c = 1; c <= 3; ++c) block.push_back(PlaceAt(r, c));
  Queue(caster, block, 10);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(YellowScarfViolentWave, target, 0);
  std::map<int32_t, uint8_t> was;
  // The starting actions are noted so that the first frame's changes are recognised as well.
  for (int32_t p : block) was[p] = FightField->Fighter(p)->Action;
  int stoodUp = 0, flinched = 0;
  bool damaged = false;
  size_t seen = 0;
  // Each call sees what the frame before it did.
  ASSERT_TRUE(TickUntil([&] {
    // Once damage has been seen the predicate stops looking, as the rules below describe the time
    // before it.
    if (runner.Number == 0 || damaged) return true;
    const TLight& wave = *runner.Lights[2];
    if (!AppliedHits().empty()) {
      damaged = true;
      EXPECT_EQ(FightField->ShakeScreen, 0) << "the shake stops with the damage";
      EXPECT_GE(wave.FrameIndex, 8);
      return true;
    }
    // The wave's frames turn as it is drawn, after the step that reads them.
    if (FightField->ShakeScreen != 0) EXPECT_GE(wave.FrameIndex, 2);
    // With the check above this leaves frame 2 open: the shake may be on or not yet on. Before it
    // the shake must be off, and from frame 3 until the damage it must be on.
    if (wave.FrameIndex >= 3) EXPECT_NE(FightField->ShakeScreen, 0);
    for (int32_t p : block) {
      const TFightHum& f = *FightField->Fighter(p);
      // Only records added since the previous call count, matched by cell, so an older sound
      // cannot vouch for a new flinch.
      bool sounded = false;
      for (size_t i = seen; i < hits_.size(); ++i)
        sounded = sounded || (hits_[i].Row == f.Row && hits_[i].Column == f.Column);
      // Action 30 is the flinch. Going from 30 to 16 is silent, while entering 30 from another
      // action must come with a sound on that cell in the same frame.
      if (was[p] == 30 && f.Action == 16) {
        ++stoodUp;
        EXPECT_FALSE(sounded) << "standing up again makes no sound";
      } else if (was[p] != 30 && f.Action == 30) {
        ++flinched;
        EXPECT_TRUE(sounded);
      }
      was[p] = f.Action;
    }
    // Moved forward after all six fighters were checked; doing it inside the loop would hide the
    // sounds from those still to come.
    seen = hits_.size();
    return false;
  }));
  EXPECT_TRUE(damaged);
  // The flinches come at random, so the test asks for at least one of each change and not for an
  // exact number.
  EXPECT_GT(stoodUp, 0);
  EXPECT_GT(flinched, 0);
  PlayOut(caster);
}
}  // namespace
