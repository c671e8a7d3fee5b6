#pragma once
// A fight field of the computed grid, the own player fighting, on a fake clock with a seeded
// random source, an Npc.Dat of the test's records in a program folder, and the message panel;
// fighters come onto it through the placement, as the fight start puts them there.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/main_window.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/random.h"
#include "tests/kit/connection_globals.h"
#include "tests/kit/owned_test.h"
#include "tools/npc_writer.h"
#include "tools/program_folder.h"
#include "world/characters/hum_manage.h"
#include "world/npc_table.h"
#include "world/player/player.h"

class FighterTest : public TOwnedTest {
 protected:
  static constexpr int32_t OwnId = 5001;
  static constexpr uint32_t FrameMs = 30;

  void SetUp() override;
  void TearDown() override;

  // The NPC table of the records, then the field.
  void Npcs(const std::vector<NpcEntry>& entries) {
    folder_.Write("Data\\Npc.Dat", NpcFile(entries));
    delete FNpc;
    FNpc = new TFNpc;
    FNpc->LoadFromFile(AppPath + "Data\\Npc.Dat");
  }
  // The field, its entry wipe over as the frame loop ends it.
  void Field(uint8_t type = 0) {
    delete FightField;
    FightField = new TFightField(type, 0);
    Form1->Transition();
  }
  static NpcEntry Monster(uint16_t id, uint16_t look = 1) {
    NpcEntry e;
    e.name = "m" + std::to_string(id);
    e.kind = 6;
    e.npcId = id;
    e.look = look;
    e.hp = 100;
    return e;
  }
  static TFightValues Values(uint16_t hp = 80, uint16_t maxHp = 100) {
    TFightValues v;
    v.MaxHp = maxHp;
    v.Hp = hp;
    v.MaxSp = 50;
    v.Sp = 40;
    v.Level = 12;
    v.Element = 3;
    return v;
  }
  // The own player on a cell, as the fight start places it; its place.
  int32_t PlaceOwn(uint8_t row, uint8_t column, uint8_t mode = 2) {
    FightField->PlaceHuman(*Player, row, column, 0, false, Values(), mode);
    return Occupant(row, column);
  }
  int32_t PlaceMonster(uint16_t id, uint8_t row, uint8_t column, uint16_t hp = 80,
                       bool entry = false, uint8_t kind = 6) {
    uint8_t mode = 2;
    FightField->PlaceNpc(id, row, column, kind, 0, entry, Values(hp), mode);
    return Occupant(row, column);
  }
  // The place standing on a cell, -1 when it is empty.
  static int32_t Occupant(uint8_t row, uint8_t column) {
    const TFightCell& c = FightField->Cells[row][column];
    return c.OccupantId != 0 ? c.OccupantPlace : -1;
  }
  static TFightHum& At(int32_t place) { return *FightField->Fighter(place); }
  static TPoint CellAt(uint8_t row, uint8_t column) {
    return {FightField->Cells[row][column].X, FightField->Cells[row][column].Y};
  }
  // One frame of a fighter on the fake clock, as the field's update gives it.
  void Frame(TFightHum& h) {
    clock_->Advance(FrameMs);
    h.Frame();
  }

  std::unique_ptr<TFakeClock> clock_;
  std::optional<ConnectionGlobals> connection_;
  ProgramFolder folder_;
};
