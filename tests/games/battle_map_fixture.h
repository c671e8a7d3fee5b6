#pragma once
// The dispatcher with what a map change reaches: the character and event managers, the two
// battle managers and the water war, an NPC table written by the test, an empty map and the
// local player logged in under its id.
#include <cstdint>
#include <optional>
#include <vector>

#include "games/batter_manage.h"
#include "games/water_battle_manage.h"
#include "games/water_manage.h"
#include "tests/kit/dispatch_fixture.h"
#include "tools/npc_writer.h"
#include "tools/program_folder.h"
#include "world/characters/hum_manage.h"
#include "world/events/event_manage.h"
#include "world/map/map.h"
#include "world/npc_table.h"
#include "world/player/player.h"

class BattleMapTest : public DispatcherTest {
 protected:
  // After DispatcherTest::SetUp.
  void SetUpMap(int32_t ownId, const std::vector<NpcEntry>& npcs) {
    Own(HumManage);
    Own(EventManage);
    Own(NzBatterManage);
    Own(Nz_WaterBattleManage);
    Own(WaterManage);
    folder_.emplace();
    folder_->Write("Data\\Npc.Dat", NpcFile(npcs));
    FNpc = new TFNpc;
    FNpc->LoadFromFile(AppPath + "Data\\Npc.Dat");
    Map = new TMap(nullptr, "");
    FCtrl->LoggedIn = 1;
    Player->Id = ownId;
  }
  void TearDown() override {
    HumManage->ClearPlayers();
    delete Map;
    Map = nullptr;
    delete FNpc;
    FNpc = nullptr;
    folder_.reset();
    DispatcherTest::TearDown();
  }

  std::optional<ProgramFolder> folder_;
};
