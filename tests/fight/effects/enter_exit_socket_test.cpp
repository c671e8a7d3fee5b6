// Fighters coming onto the field and leaving it as the server tells them over the scripted
// server's socket: a joining creature comes on from behind (or is simply there for a watcher),
// one joining dead lies down, and the own escape walks off and ends the fight on the client.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "core/wire_transport.h"
#include "fight/attack.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "tests/fight/fight_socket_fixture.h"
#include "tools/body_builder.h"
#include "tools/fight_message_writer.h"
#include "tools/npc_writer.h"
#include "world/player/player.h"

namespace {
constexpr int32_t EntryOwnId = 6200;
constexpr uint16_t EntryWolf = 31101;

FightCombatant EntryRecord(uint8_t mode, uint8_t kind, int32_t id, uint8_t row, uint8_t column,
                           uint16_t hp = 90) {
  return CellCombatant(mode, kind, id, row, column, hp);
}

class EntryAndExit : public FightSocketTest {
 protected:
  EntryAndExit() : FightSocketTest(EntryOwnId) {}
  void Prepare() override {
    NpcEntry wolf;
    wolf.npcId = EntryWolf;
    wolf.name = "Wolf";
    wolf.kind = 6;
    wolf.look = 301;
    const std::vector<uint8_t> npcs = NpcFile({wolf});
    folder_.Write("Data/Npc.Dat", std::string(npcs.begin(), npcs.end()));
  }
  // The fight started with the own player (mode 1 fighting, 4 watching) and a wolf, its entry
  // wipe over.
  void Start(uint8_t ownMode) {
    const uint8_t row = ownMode == 4 ? 255 : 2;
    server_->Reply(FightStartMessage(
        3, 0, {EntryRecord(ownMode, 2, EntryOwnId, row, row), EntryRecord(1, 6, EntryWolf, 1, 2)}));
    ASSERT_TRUE(FramesUntil([] { return FightField != nullptr && FCtrl->DispatchHold == 0; }));
  }
  // Where a joining fighter stood after each frame from the one that placed it until its entry
  // ended.
  struct TEntry {
    std::vector<TPoint> Path;
    TPoint Cell{};
    uint8_t Action = 0;
  };
  TEntry Join(uint8_t row, uint8_t column, uint16_t hp) {
    server_->Reply(FightJoinMessage(1, {EntryRecord(0, 6, EntryWolf, row, column, hp)}));
    TEntry e;
    EXPECT_TRUE(FramesUntil([&] { return FightField->FighterOn(row, column) != nullptr; }));
    const TFightHum* f = FightField->FighterOn(row, column);
    if (!f) return e;
    const TAttack& runner = *FightField->Attacks[size_t(f->PlaceIndex())];
    e.Cell = {FightField->Cells[row][column].X, FightField->Cells[row][column].Y};
    EXPECT_TRUE(FramesUntil([&] {
      e.Path.push_back({f->X, f->Y});
      return !runner.Running(5);
    }));
    e.Path.push_back({f->X, f->Y});
    e.Action = f->Action;
    return e;
  }
};

TEST_F(EntryAndExit, AJoiningCreatureRunsOnFromBehindItsCell) {
  ASSERT_NO_FATAL_FAILURE(Start(1));
  const TEntry e = Join(1, 0, 90);
  ASSERT_GE(e.Path.size(), 3u);
  // Row 1 faces the lower side: behind its cell is up and to the left, 80 px along the row.
  EXPECT_EQ(e.Path[0].X, e.Cell.X - 71);
  EXPECT_EQ(e.Path[0].Y, e.Cell.Y - 37);
  for (size_t i = 1; i < e.Path.size(); ++i) {
    EXPECT_GE(e.Path[i].X, e.Path[i - 1].X);
    EXPECT_GE(e.Path[i].Y, e.Path[i - 1].Y);
  }
  EXPECT_EQ(e.Path.back().X, e.Cell.X);
  EXPECT_EQ(e.Path.back().Y, e.Cell.Y);
  EXPECT_GE(e.Path.size(), 10u) << "it comes on at a walk's pace, not at once";
  EXPECT_EQ(e.Action, 16) << "back in the ready look";
}

TEST_F(EntryAndExit, ACreatureJoiningDeadLiesDownOnItsCell) {
  ASSERT_NO_FATAL_FAILURE(Start(1));
  const TEntry e = Join(1, 4, 0);
  ASSERT_FALSE(e.Path.empty());
  EXPECT_EQ(e.Path.back().X, e.Cell.X);
  EXPECT_EQ(e.Path.back().Y, e.Cell.Y);
  EXPECT_EQ(e.Action, 26);
}

TEST_F(EntryAndExit, AWatcherSeesAJoiningCreatureOnItsCellAtOnce) {
  ASSERT_NO_FATAL_FAILURE(Start(4));
  ASSERT_EQ(Player->FightState, 4);
  const TEntry e = Join(1, 0, 90);
  ASSERT_FALSE(e.Path.empty());
  for (const TPoint p : e.Path) {
    EXPECT_EQ(p.X, e.Cell.X);
    EXPECT_EQ(p.Y, e.Cell.Y);
  }
}

TEST_F(EntryAndExit, TheOwnEscapeWalksOffHoldsWhatFollowsAndEndsTheFightOnce) {
  ASSERT_NO_FATAL_FAILURE(Start(1));
  const TFightHum& own = *FightField->Fighter(0);
  const TPoint cell{FightField->Cells[2][2].X, FightField->Cells[2][2].Y};
  server_->Reply(TBodyBuilder(11, 0).I32(EntryOwnId).U16(0));
  server_->Reply(TBodyBuilder(11, 1).U8(2).U8(2));
  server_->Reply(TBodyBuilder(53, 8).U16(7));
  ASSERT_TRUE(FramesUntil([] { return FightField->Attacks[0]->Running(6); }));
  EXPECT_EQ(FCtrl->DispatchHold, 3) << "held from the exit's start";
  EXPECT_EQ(own.Exiting, 1);

  // It walks off backwards, down and to the right for the lower side, and nothing behind the
  // exit is dispatched meanwhile.
  int32_t walking = 0;
  ASSERT_TRUE(FramesUntil([&] {
    if (Form1->TransKind == 2) return true;
    ++walking;
    EXPECT_EQ(Player->EnemiesKilled, 0);
    EXPECT_GE(own.X, cell.X);
    EXPECT_GE(own.Y, cell.Y);
    return false;
  }));
  EXPECT_GE(walking, 10) << "60 px at a slow walk";
  EXPECT_EQ(own.X, cell.X + 53);
  EXPECT_EQ(own.Y, cell.Y + 28);
  EXPECT_EQ(Player->FightState, 0);
  EXPECT_EQ(FCtrl->DispatchHold, 3);
  EXPECT_FALSE(FightField->Attacks[0]->Running(6));

  ASSERT_TRUE(FramesUntil([] { return FightField == nullptr; }));
  ASSERT_TRUE(FramesUntil([] { return Player->EnemiesKilled == 7; }));
  EXPECT_EQ(FCtrl->DispatchHold, 0);

  // The next fight's field is not closed by anything the first one left pending.
  ASSERT_NO_FATAL_FAILURE(Start(1));
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_NE(FightField, nullptr);
  EXPECT_EQ(Player->FightState, 1);
}
}  // namespace
