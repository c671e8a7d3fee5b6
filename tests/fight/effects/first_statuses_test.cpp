// The first group's statuses on the effect bench, started and ended by the server's status list as
// a turn does: each shows its light on its holder's slot and gives its fighter its look while it
// lasts, and leaves the fighter, its holder's lights and the field as they were when it ends, is
// replaced or goes with the field; the size statuses grow and shrink within their limits, the
// dodge shows only to its own side and the ice holds a running fighter.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/protocol.h"
#include "fight/effects/enlarge_me.h"
#include "fight/effects/shrink_me.h"
#include "fight/faint.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/seal.h"
#include "fight/vary.h"
#include "media/light.h"
#include "tests/fight/effect_bench_fixture.h"

namespace {
// The status list's holder bytes.
constexpr uint8_t SealHolder = 1;
constexpr uint8_t VaryHolder = 2;
constexpr uint8_t FaintHolder = 3;
// The game skill that clears a holder.
constexpr uint16_t ClearingSkill = 0;

struct StatusCase {
  const char* name;
  uint8_t holder;
  uint16_t skill;
  size_t slot;
  int32_t light;
  // What the fighter shows while the status lasts.
  uint8_t seal;
  uint8_t stateLook;
  uint8_t faintLook;
  uint8_t clearMind;
  int action;  // -1: the fighter keeps its own
};

const StatusCase StatusCases[] = {
    {"ice 46", SealHolder, 11014, 2, 10012, 1, 0, 0, 0, 30},
    {"clump 21", SealHolder, 10004, 2, 10023, 3, 0, 0, 0, 30},
    {"trance 135", SealHolder, 14008, 3, 10065, 6, 0, 0, 0, 26},
    {"boundary 16", VaryHolder, 10010, 3, 10007, 0, 101, 0, 0, -1},
    {"avoid 117", VaryHolder, 13003, 2, 10137, 0, 102, 0, 0, -1},
    {"limpid 115", VaryHolder, 13005, 6, 10003, 0, 105, 0, 1, -1},
    {"enlarge 110", VaryHolder, 13012, 2, 10003, 0, 107, 0, 0, -1},
    {"shrink 109", FaintHolder, 13011, 2, 10003, 0, 0, 172, 0, -1},
    // The wall stands on slot 1 before a fighter of side 1, as the one the cases play on.
    {"ice wall 48", VaryHolder, 11002, 1, 10018, 0, 0, 0, 0, -1},
};

class FirstStatuses : public EffectBench {
 protected:
  // The server's status list with one entry: the fighter of a place, a holder, a game skill.
  void Status(int32_t place, uint8_t holder, uint16_t skill) { SendStatus(place, holder, skill); }
  TSkill& Holder(uint8_t holder, int32_t place) { return HolderOf(holder, place); }
  // The rules of the bench, the status's own bytes and its holder's lights.
  std::vector<std::string> Left(int32_t place, uint8_t holder) {
    std::vector<std::string> out = Violations();
    const TFightHum* f = FightField->Fighter(place);
    if (f->SealByte != 0) out.push_back("sealed");
    if (f->StateLook != 0 || f->FaintLook != 0) out.push_back("a look byte is set");
    if (f->ClearMind != 0) out.push_back("clear-minded");
    HolderLightsOn(holder, place, out);
    return out;
  }
};

TEST_F(FirstStatuses, EachShowsItsLookWhileItLastsAndLeavesTheFighterAsItWas) {
  for (const StatusCase& c : StatusCases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(Stand());
    // The bench's sealing probe gives way to the real ice.
    ScopedStatus realIce(THolderKind::Seal, SealStatus, nullptr);
    // A monster of the own player's side, so that the dodge shows.
    const int32_t place = PlaceAt(2, 1);
    Status(place, c.holder, c.skill);
    Frames(3);
    const TFightHum* f = FightField->Fighter(place);
    EXPECT_EQ(f->SealByte, c.seal);
    EXPECT_EQ(f->StateLook, c.stateLook);
    EXPECT_EQ(f->FaintLook, c.faintLook);
    EXPECT_EQ(f->ClearMind, c.clearMind);
    if (c.action >= 0) EXPECT_EQ(f->Action, c.action);
    EXPECT_EQ(Holder(c.holder, place).Lights[c.slot]->Active, c.light);
    Frames(40);
    Status(place, c.holder, ClearingSkill);
    Tick();
    EXPECT_EQ(Left(place, c.holder), std::vector<std::string>{});
  }
}

TEST_F(FirstStatuses, AStatusEndedOrReplacedAtOnceLeavesNothing) {
  for (const StatusCase& c : StatusCases) {
    SCOPED_TRACE(c.name);
    for (int frames : {0, 1, 5}) {
      ASSERT_NO_FATAL_FAILURE(Stand());
      ScopedStatus realIce(THolderKind::Seal, SealStatus, nullptr);
      const int32_t place = PlaceAt(1, 2);
      Status(place, c.holder, c.skill);
      Frames(frames);
      // Another status of the same holder replaces it first.
      for (const StatusCase& other : StatusCases)
        if (other.holder == c.holder && other.skill != c.skill) {
          Status(place, other.holder, other.skill);
          break;
        }
      Frames(frames);
      Status(place, c.holder, ClearingSkill);
      Tick();
      EXPECT_EQ(Left(place, c.holder), std::vector<std::string>{}) << frames << " frames";
    }
  }
}

TEST_F(FirstStatuses, TheFieldGoingWhileStatusesLastFreesThemCleanly) {
  ASSERT_NO_FATAL_FAILURE(Stand());
  ScopedStatus realIce(THolderKind::Seal, SealStatus, nullptr);
  int32_t place = 0;
  for (const StatusCase& c : StatusCases) Status(place++, c.holder, c.skill);
  Frames(4);
  delete FightField;
  FightField = nullptr;
  Tick();
}

TEST_F(FirstStatuses, StatusesOnFallenFightersAndShortListsDoNoHarm) {
  ASSERT_NO_FATAL_FAILURE(Stand());
  ScopedStatus realIce(THolderKind::Seal, SealStatus, nullptr);
  const int32_t fallen = PlaceAt(0, 4);
  for (const StatusCase& c : StatusCases) {
    Status(fallen, c.holder, c.skill);
    Frames(2);
    Status(fallen, c.holder, ClearingSkill);
    Tick();
  }
  // A list cut short in its last entry starts nothing from it.
  FConnect->Receive(53, std::string{char(1), char(1), char(2), char(VaryHolder), char(0x1A)});
  Frames(2);
  EXPECT_EQ(FightField->Fighter(PlaceAt(1, 2))->StateLook, 0);
  Tick();
}

TEST_F(FirstStatuses, TheIceWallStandsOnTheSideOfItsFighter) {
  ASSERT_NO_FATAL_FAILURE(Stand());
  const int32_t far = PlaceAt(1, 2);
  const int32_t near = PlaceAt(3, 2);
  Status(far, VaryHolder, 11002);
  Status(near, VaryHolder, 11002);
  Tick();
  const TLight& farWall = *FightField->Varies[size_t(far)]->Lights[2];
  const TLight& nearWall = *FightField->Varies[size_t(near)]->Lights[1];
  const TPoint farCell = FightField->Fighter(far)->GetCellPoint();
  const TPoint nearCell = FightField->Fighter(near)->GetCellPoint();
  EXPECT_EQ(farWall.Active, 10018);
  EXPECT_EQ(nearWall.Active, 10018);
  EXPECT_EQ((TPoint{farWall.X, farWall.Y}), (TPoint{farCell.X + 15, farCell.Y + 55}));
  EXPECT_EQ((TPoint{nearWall.X, nearWall.Y}), (TPoint{nearCell.X - 15, nearCell.Y + 20}));
  EXPECT_EQ(FightField->Varies[size_t(far)]->Lights[1]->Active, 0);
}

TEST_F(FirstStatuses, TheDodgeOfAFighterOfTheOtherSideShowsNoLightButItsLook) {
  ASSERT_NO_FATAL_FAILURE(Stand());
  const int32_t enemy = PlaceAt(1, 1);
  Status(enemy, VaryHolder, 13003);
  Frames(3);
  EXPECT_EQ(FightField->Fighter(enemy)->StateLook, 102);
  for (size_t s = 0; s < LightSlots; ++s)
    EXPECT_EQ(FightField->Varies[size_t(enemy)]->Lights[s]->Active, 0) << s;
  // The own player's dodge shows among the fighters.
  Status(PlaceAt(2, 2), VaryHolder, 13003);
  Frames(3);
  const TVary& own = *FightField->Varies[size_t(PlaceAt(2, 2))];
  EXPECT_EQ(own.Lights[2]->Active, 10137);
  EXPECT_EQ(own.LightMode, 2);
  EXPECT_EQ(own.Layers[2], 2);
}

// The size a fighter settles at after each of a series of status lists; where the two size
// statuses run at once they pull against each other, and the target each took is read instead.
TEST_F(FirstStatuses, TheSizeGrowsToFiveTenthsMoreAtMostThirteenAndShrinksToFiveLessAtLeastFive) {
  ASSERT_NO_FATAL_FAILURE(Stand());
  const int32_t place = PlaceAt(1, 3);
  const TFightHum& f = *FightField->Fighter(place);
  // Waits until the size has held for half a second, and answers it.
  const auto settled = [&] {
    int held = 0;
    uint8_t last = f.EffectA;
    for (int i = 0; i < 200 && held < 17; ++i) {
      Tick();
      held = f.EffectA == last ? held + 1 : 0;
      last = f.EffectA;
      EXPECT_EQ(f.EffectB, f.EffectA);
    }
    return int(f.EffectA);
  };
  const auto shrinkTarget = [&] {
    return int(FightField->Faints[size_t(place)]->ObjectAs<TShrinkMe>()->TargetScale);
  };
  const auto enlargeTarget = [&] {
    return int(FightField->Varies[size_t(place)]->ObjectAs<TEnlargeMe>()->TargetScale);
  };
  Status(place, VaryHolder, 13012);
  EXPECT_EQ(enlargeTarget(), 13);
  EXPECT_EQ(settled(), 13);
  // Shrinking from 13 aims at 10, not at 5.
  Status(place, FaintHolder, 13011);
  EXPECT_EQ(shrinkTarget(), 10);
  // The enlargement's end puts the normal size back, where the shrinking has arrived.
  Status(place, VaryHolder, ClearingSkill);
  EXPECT_EQ(settled(), 10);
  Status(place, FaintHolder, ClearingSkill);
  EXPECT_EQ(settled(), 10);
  // From 10 a shrink goes to 5, and stays there.
  Status(place, FaintHolder, 13011);
  EXPECT_EQ(shrinkTarget(), 5);
  EXPECT_EQ(settled(), 5);
  // An enlargement from 5 aims at 10 only.
  Status(place, VaryHolder, 13012);
  EXPECT_EQ(enlargeTarget(), 10);
  Status(place, FaintHolder, ClearingSkill);
  EXPECT_EQ(settled(), 10);
  Status(place, VaryHolder, ClearingSkill);
  Tick();
  EXPECT_EQ(f.EffectA, 10);
  EXPECT_EQ(Left(place, VaryHolder), std::vector<std::string>{});
  EXPECT_EQ(Left(place, FaintHolder), std::vector<std::string>{});
}

// The growth goes one tenth per 100 ms.
TEST_F(FirstStatuses, TheSizeStepsOneTenthEveryHundredMilliseconds) {
  ASSERT_NO_FATAL_FAILURE(Stand());
  const int32_t place = PlaceAt(1, 3);
  const TFightHum& f = *FightField->Fighter(place);
  Status(place, VaryHolder, 13012);
  std::vector<int> sizes;
  for (int i = 0; i < 20; ++i) {
    Tick();
    if (sizes.empty() || sizes.back() != f.EffectA) sizes.push_back(f.EffectA);
  }
  EXPECT_EQ(sizes, (std::vector<int>{10, 11, 12, 13}));
}

TEST_F(FirstStatuses, IceHoldsARunningFighterAndItsAttacksEndPutsItBackOnItsCellStillFrozen) {
  ASSERT_NO_FATAL_FAILURE(Stand());
  ScopedStatus realIce(THolderKind::Seal, SealStatus, nullptr);
  const int32_t runner = PlaceAt(1, 2);
  TFightHum& f = *FightField->Fighter(runner);
  Queue(runner, {PlaceAt(2, 2)}, 5);
  RunnerOf(runner).StartSkill(1, PlaceAt(2, 2), 0);
  const TPoint cell = f.GetCellPoint();
  for (int i = 0; i < 100 && f.X == cell.X && f.Y == cell.Y; ++i) Tick();
  ASSERT_NE((TPoint{f.X, f.Y}), cell) << "the attack never ran off";
  Status(runner, SealHolder, 11014);
  Tick();
  EXPECT_EQ(f.Action, 30);
  EXPECT_EQ(f.SealByte, 1);
  for (int i = 0; i < 1000 && RunnerOf(runner).Number != 0; ++i) Tick();
  Tick();
  EXPECT_EQ((TPoint{f.X, f.Y}), cell);
  EXPECT_EQ(f.Action, 30);
  Status(runner, SealHolder, ClearingSkill);
  Tick();
  EXPECT_EQ(Left(runner, SealHolder), std::vector<std::string>{});
}
}  // namespace
