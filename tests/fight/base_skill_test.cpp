// The effect bases and their helpers: the group a kind selects around a target's cell, points
// offset along the field's slopes, and how an effect's end puts its fighters back.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "fight/attack.h"
#include "fight/base_skill.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/seal.h"
#include "media/light.h"
#include "tests/fight/fighter_fixture.h"
#include "tests/fight/probe_effects.h"

namespace {
constexpr uint16_t BaseSkillMonster = 7401;
// The number the probe strike stands in for.
constexpr uint16_t BaseProbeNumber = 54;

class BaseSkill : public FighterTest {
 protected:
  void SetUp() override {
    FighterTest::SetUp();
    Npcs({Monster(BaseSkillMonster, 5)});
    Field();
    TProbeStrike::Bystander = -1;
  }
  void FillCells() {
    for (uint8_t r = 0; r < 4; ++r)
      for (uint8_t c = 0; c < 5; ++c) PlaceMonster(BaseSkillMonster, r, c);
  }
  using Cell = std::pair<int, int>;
  static std::vector<Cell> Selected(uint8_t kind, int32_t target) {
    uint8_t count = 99;
    std::array<uint8_t, GroupTargetsMax> places{};
    SelectGroupTargets(kind, target, count, places);
    std::vector<Cell> cells;
    for (size_t i = 0; i < count && i < places.size(); ++i)
      cells.emplace_back(At(places[i]).Row, At(places[i]).Column);
    return cells;
  }
  // Field frames on the fake clock, as the frame loop updates it.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock_->Advance(FrameMs);
      FightField->Update();
    }
  }
};

TEST_F(BaseSkill, GroupKindsSelectTheirCellsInOrderAndSkipEmptyOnes) {
  FillCells();
  struct Case {
    uint8_t kind, row, column;
    std::vector<Cell> cells;
  };
  const Case cases[] = {
      {1, 1, 2, {{1, 2}}},
      {2, 1, 2, {{1, 2}, {0, 2}}},
      {2, 3, 1, {{2, 1}, {3, 1}}},
      {3, 0, 0, {{0, 0}, {0, 1}}},
      {3, 2, 4, {{2, 3}, {2, 4}}},
      {5, 1, 2, {{0, 2}, {1, 2}, {1, 1}, {1, 3}}},
      {5, 2, 0, {{2, 0}, {3, 0}, {2, 1}}},
      {6, 3, 4, {{2, 3}, {2, 4}, {3, 3}, {3, 4}}},
      {6, 0, 2, {{0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 2}, {1, 3}}},
      {7, 2, 3, {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}},
      {8, 3, 0, {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}}},
      {0, 1, 1, {}},
      {4, 1, 1, {}},
      {9, 1, 1, {}},
      {255, 1, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "kind " << int(c.kind) << " at " << int(c.row) << "," << int(c.column));
    EXPECT_EQ(Selected(c.kind, Occupant(c.row, c.column)), c.cells);
  }
  // An empty cell leaves no gap; a target whose own cell is empty selects nothing by kind 1.
  const int32_t target = Occupant(0, 2);
  FightField->ResetFighter(Occupant(0, 3));
  FightField->ResetFighter(Occupant(1, 0));
  EXPECT_EQ(Selected(8, target),
            (std::vector<Cell>{{0, 0}, {0, 1}, {0, 2}, {0, 4}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}));
  const int32_t gone = Occupant(2, 2);
  FightField->Cells[2][2].OccupantId = 0;
  EXPECT_EQ(Selected(1, gone), std::vector<Cell>{});
  // A place without a fighter selects nothing.
  EXPECT_EQ(Selected(8, 40), std::vector<Cell>{});
}

TEST_F(BaseSkill, PointsOffsetAlongTheFieldsSlopes) {
  struct Case {
    int32_t d;
    int32_t a, b, c, e;
  };
  const Case cases[] = {{75, 67, 35, 67, 33}, {50, 44, 23, 45, 22}, {100, 89, 46, 90, 44}};
  const TPoint p{300, 200};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.d);
    const TPoint want[8] = {{300 - k.d, 200},       {300 - k.a, 200 - k.b}, {300, 200 - k.d},
                            {300 - k.c, 200 + k.e}, {300 + k.d, 200},       {300 + k.a, 200 + k.b},
                            {300, 200 + k.d},       {300 + k.c, 200 - k.e}};
    for (uint8_t dir = 0; dir < 8; ++dir)
      EXPECT_EQ(OffsetPointByDirection(p, dir, k.d), want[dir]) << int(dir);
  }
  for (uint8_t dir : {8, 9, 255}) EXPECT_EQ(OffsetPointByDirection(p, dir, 75), p);
}

TEST_F(BaseSkill, AnEffectsEndPutsItsCasterBackOnItsCellInThePlacedLook) {
  ScopedEffect probe(BaseProbeNumber, &ProbeStrikeOps);
  const int32_t caster = PlaceMonster(BaseSkillMonster, 2, 1);
  const int32_t target = PlaceMonster(BaseSkillMonster, 1, 1);
  TFightHum& c = At(caster);
  const TFighterState home = c.HomeState;
  const TPoint cell = CellAt(2, 1);
  TAttack& runner = *FightField->Attacks[size_t(caster)];
  runner.StartSkill(BaseProbeNumber, target, 0);
  Frames(3);
  ASSERT_NE(c.X, cell.X);
  ASSERT_EQ(c.Action, 34);
  EXPECT_EQ(FightField->ShakeScreen, 1);
  EXPECT_NE(runner.Lights[3]->Active, 0);
  Frames(6);
  // Finished, then freed the frame after.
  EXPECT_EQ(runner.Number, 0);
  EXPECT_EQ(runner.Current, nullptr);
  EXPECT_EQ((TPoint{c.X, c.Y}), cell);
  EXPECT_EQ((TPoint{c.TargetX, c.TargetY}), cell);
  EXPECT_EQ(c.Action, home.Action);
  EXPECT_EQ(c.Pose, home.Pose);
  EXPECT_EQ(c.Speed, home.Speed);
  EXPECT_EQ(c.EffectState, home.FightState);
  EXPECT_EQ(c.BackupState.Action, home.Action);
  EXPECT_EQ(FightField->ShakeScreen, 0);
  // Slots 1..9 go dark with the effect; slot 0 is the runner's own and stays.
  EXPECT_EQ(runner.Lights[3]->Active, 0);
  EXPECT_NE(runner.Lights[0]->Active, 0);
}

TEST_F(BaseSkill, AGuardedFighterKeepsItsPositionAndAFallenOneOnlyLiesDown) {
  ScopedEffect probe(BaseProbeNumber, &ProbeStrikeOps);
  const int32_t caster = PlaceMonster(BaseSkillMonster, 2, 1);
  const int32_t target = PlaceMonster(BaseSkillMonster, 1, 1, 0);
  TFightHum& c = At(caster);
  TFightHum& t = At(target);
  ASSERT_EQ(t.Action, 26);
  TAttack& runner = *FightField->Attacks[size_t(caster)];
  runner.StartSkill(BaseProbeNumber, target, 0);
  Frames(2);
  // The effect guards its caster in the pose it strikes with, and the target turns to take it.
  c.SetPose(34, 241, 100000);
  t.SetAction(30);
  t.SetFightState(1);
  const TPoint away{c.X, c.Y};
  ASSERT_NE(away, CellAt(2, 1));
  runner.FreeCurrent();
  EXPECT_EQ((TPoint{c.X, c.Y}), away);
  // Guarded: the backup look, which the effect has not changed.
  EXPECT_EQ(c.Action, c.BackupState.Action);
  // The fallen target lies down and keeps its fight state.
  EXPECT_EQ(t.Action, 26);
  EXPECT_EQ(t.EffectState, 1);
  EXPECT_EQ((TPoint{t.X, t.Y}), CellAt(1, 1));
}

TEST_F(BaseSkill, ASealedFighterReturnsToTheLookItsStatusSaved) {
  ScopedEffect probe(BaseProbeNumber, &ProbeStrikeOps);
  ScopedStatus seal(THolderKind::Seal, 46, &ProbeSealOps);
  const int32_t caster = PlaceMonster(BaseSkillMonster, 2, 1);
  const int32_t target = PlaceMonster(BaseSkillMonster, 1, 1);
  TFightHum& c = At(caster);
  FightField->Seals[size_t(caster)]->Start(46);
  ASSERT_EQ(c.SealByte, 1);
  const TFighterState backup = c.BackupState;
  ASSERT_EQ(backup.Action, 30);
  FightField->Attacks[size_t(caster)]->StartSkill(BaseProbeNumber, target, 0);
  Frames(2);
  ASSERT_EQ(c.Action, 34);
  FightField->Attacks[size_t(caster)]->FreeCurrent();
  EXPECT_EQ(c.Action, 30);
  EXPECT_EQ((TPoint{c.X, c.Y}), CellAt(2, 1));
  EXPECT_EQ(c.BackupState.Action, backup.Action);
  // Cleared, the status undoes its seal; the next effect's end gives the placed look again.
  FightField->Seals[size_t(caster)]->Start(11);
  EXPECT_EQ(c.SealByte, 0);
  FightField->Attacks[size_t(caster)]->StartSkill(BaseProbeNumber, target, 0);
  Frames(2);
  FightField->Attacks[size_t(caster)]->FreeCurrent();
  EXPECT_EQ(c.Action, c.HomeState.Action);
}

TEST_F(BaseSkill, AGroupEffectSavesAndRestoresEverySelectedFighter) {
  FillCells();
  const int32_t caster = Occupant(2, 2);
  const int32_t target = Occupant(0, 2);
  {
    TGroupSkill group(caster, target, 6);
    ASSERT_EQ(group.TargetCount, 6);
    for (size_t i = 0; i < group.TargetCount; ++i) {
      TFightHum& f = At(group.Targets[i]);
      EXPECT_EQ(group.TargetStates[i].Action, f.Action);
      f.RunTo(f.X + 50, f.Y, true);
      f.SetAction(30);
    }
    Frames(4);
  }
  for (uint8_t r = 0; r < 2; ++r)
    for (uint8_t col = 1; col <= 3; ++col) {
      SCOPED_TRACE(testing::Message() << int(r) << "," << int(col));
      const TFightHum& f = At(Occupant(r, col));
      EXPECT_EQ((TPoint{f.X, f.Y}), CellAt(r, col));
      EXPECT_EQ(f.Action, f.HomeState.Action);
    }
}

// The saved fighters of an effect without a base class: all put back when it goes, or earlier
// where its own undoing must follow, and then not a second time after that undoing.
TEST_F(BaseSkill, SavedFightersArePutBackWhenTheEffectGoesAndOnlyOnce) {
  FillCells();
  const int32_t caster = Occupant(2, 2);
  const int32_t target = Occupant(0, 2);
  const auto moveAway = [&](int32_t place) {
    TFightHum& f = At(place);
    f.RunTo(f.X + 50, f.Y, true);
    f.SetAction(30);
    Frames(4);
    ASSERT_NE((TPoint{f.X, f.Y}), f.GetCellPoint());
  };
  const auto expectHome = [&](int32_t place) {
    const TFightHum& f = At(place);
    EXPECT_EQ((TPoint{f.X, f.Y}), f.GetCellPoint()) << "place " << place;
    EXPECT_EQ(f.Action, f.HomeState.Action) << "place " << place;
  };
  {
    TSavedFighters saved{{caster, 1}};
    saved.Add(target);
    moveAway(caster);
    moveAway(target);
  }
  expectHome(caster);
  expectHome(target);
  {
    TSavedFighters saved{{caster, 1}};
    moveAway(caster);
    saved.PutBack();
    expectHome(caster);
    moveAway(caster);
  }
  EXPECT_NE((TPoint{At(caster).X, At(caster).Y}), At(caster).GetCellPoint());
  EXPECT_EQ(At(caster).Action, 30);
}
}  // namespace
