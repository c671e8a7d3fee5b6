// The creature, element-god and boss effects and statuses on the bench against what the server
// may send: targets on free places, places off the field, fallen fighters and casters; and every
// built status started, run, cleared and cut short by the field going, leaving its fighter and
// its holder as they were.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "fight/attack.h"
#include "fight/faint.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/seal.h"
#include "fight/status_table.h"
#include "media/light.h"
#include "tests/fight/effect_bench_fixture.h"

namespace {
constexpr uint16_t CreatureAndBossNumbers[] = {
    18, 19, 108, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196, 197, 198, 199,
    232, 233, 234, 235,
    // The claw sweeps, the turtle boss and the late element spells.
    40, 41, 42, 43, 44, 69, 70, 71, 74, 101, 102, 103, 104, 107, 129, 131, 132, 133, 236, 237, 239,
    240, 241, 242, 243, 244, 245, 246};

class CreatureAndBossBench : public EffectBench {
 protected:
  TStatusHolder* Holder(THolderKind kind, int32_t place) const {
    const size_t p = size_t(place);
    switch (kind) {
      case THolderKind::Seal:
        return FightField->Seals[p].get();
      case THolderKind::Faint:
        return FightField->Faints[p].get();
      default:
        return nullptr;
    }
  }
};

// One case for each kind of odd target, so that the test program's shards share them.
constexpr int CreatureAndBossOddTargetKinds = 5;
class CreatureAndBossOddTargets : public CreatureAndBossBench,
                                  public ::testing::WithParamInterface<int> {
  static_assert(CreatureAndBossOddTargetKinds == OddTargets);
};

TEST_P(CreatureAndBossOddTargets, TargetsOffTheFieldOrGoneAndFallenCastersEndCleanly) {
  const int variant = GetParam();
  for (uint16_t n : CreatureAndBossNumbers) {
    SCOPED_TRACE(n);
    ASSERT_NO_FATAL_FAILURE(PlaysCleanlyAtOddTarget(n, variant));
  }
}

INSTANTIATE_TEST_SUITE_P(Variants, CreatureAndBossOddTargets,
                         ::testing::Range(0, CreatureAndBossOddTargetKinds));

// Effect 250 plays the element gods in turn, some with caster and target exchanged, so that
// the target's runner holds the lights of the one the own runner plays.
TEST_F(CreatureAndBossBench, TheElementRotationPlaysEachElementGodAndLeavesTheFieldAsItWas) {
  std::set<uint16_t> played;
  for (int round = 0; round < 22; ++round) {
    SCOPED_TRACE(round);
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t caster = PlaceAt(2, 2);
    const int32_t target = PlaceAt(1, 2);
    Queue(caster, {target}, 1);
    TAttack& runner = RunnerOf(caster);
    runner.StartSkill(250, target, 0);
    // The rotation's own number plays nothing and is held until the next start.
    if (runner.Number == 250) {
      continue;
    }
    played.insert(runner.Number);
    bool ended = false;
    for (uint32_t ms = 0; ms <= EffectLimitMs && !ended; ms += FrameMs) {
      ended = runner.Number == 0;
      if (!ended) Tick();
    }
    ASSERT_TRUE(ended) << runner.Number;
    Tick();
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
  EXPECT_EQ(played,
            (std::set<uint16_t>{184, 185, 187, 188, 189, 191, 192, 193, 195, 196, 197, 199}));
}

TEST_F(CreatureAndBossBench, EachBuiltStatusRunsAndClearsLeavingItsFighterAsItWas) {
  std::vector<const TStatusRow*> built;
  for (const TStatusRow& row : StatusTable())
    if ((row.Holder == THolderKind::Seal || row.Holder == THolderKind::Faint) &&
        (row.Status == 108 || row.Status == 232 || row.Status == 255))
      built.push_back(&row);
  ASSERT_EQ(built.size(), 3u);
  for (const TStatusRow* row : built) {
    SCOPED_TRACE(row->ClassName);
    ASSERT_NE(StatusOps(*row), nullptr);
    for (auto [r, c] : {std::pair{2, 2}, std::pair{1, 2}, std::pair{0, 4}}) {
      ASSERT_NO_FATAL_FAILURE(Stand());
      const int32_t place = PlaceAt(r, c);
      TStatusHolder& holder = *Holder(row->Holder, place);
      holder.Start(row->Status);
      for (int i = 0; i < 40; ++i) Tick();
      holder.Start(ClearStatus);
      Tick();
      EXPECT_EQ(Violations(), std::vector<std::string>{});
      const TFightHum& f = *FightField->Fighter(place);
      EXPECT_EQ(f.FaintLook, 0);
      EXPECT_EQ(f.DrawTint, 0);
      EXPECT_EQ(f.SealByte, 0);
      EXPECT_EQ(f.RideFlag, 0);
      for (size_t s = 1; s < LightSlots; ++s) EXPECT_EQ(holder.Lights[s]->Active, 0) << s;
    }
    // The field going while the status runs frees it with its holder.
    ASSERT_NO_FATAL_FAILURE(Stand());
    Holder(row->Holder, PlaceAt(2, 1))->Start(row->Status);
    Tick();
    Tick();
    delete FightField;
    FightField = nullptr;
    Tick();
  }
}
}  // namespace
