#pragma once
// The characters around a player on the map that messages bring through the dispatcher: carts,
// mechanism companions and war chariots. A fake clock, a map of 100 x 75 open cells at view
// (0, 0), the character manager, the windows they speak through, and an NPC table holding the
// cart, companion, driver and chariot figures; the local player stands at (400, 300).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/protocol.h"
#include "core/wire_transport.h"
#include "fight/fight_manage.h"
#include "games/apparatus_menu.h"
#include "games/cart_to_inn_form.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "social/city_manage.h"
#include "tests/kit/dispatch_fixture.h"
#include "tools/body_builder.h"
#include "tools/npc_writer.h"
#include "tools/program_folder.h"
#include "ui/riding_menu.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/cart_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/pet_npc.h"
#include "world/characters/players.h"
#include "world/characters/w_hum_manage.h"
#include "world/map/map.h"
#include "world/npc_table.h"
#include "world/player/player.h"

namespace retinue_test {
constexpr int32_t OwnId = 5000;

class RetinueTest : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    clock_.emplace(100000);
    folder_.emplace();
    std::vector<NpcEntry> npcs;
    for (uint16_t id :
         {30006, 30013, 30014, 30015, 30016, 30017, 18005, 40041, 40042, 40043, 40044})
      npcs.push_back(Npc(id, uint16_t(id % 1000)));
    // War chariots by figure: the kinds 2, 3, 4, 6, 8, 10, 11, 12 and one of no kind.
    for (uint16_t look : {159, 162, 164, 186, 185, 187, 189, 203, 999})
      npcs.push_back(Npc(uint16_t(20000 + look), look));
    folder_->Write("Data\\Npc.Dat", NpcFile(npcs));
    FNpc = new TFNpc;
    FNpc->LoadFromFile(AppPath + "Data\\Npc.Dat");
    Map = new TMap(nullptr, "");
    Map->Width = 2000;
    Map->Height = 1500;
    Map->GridColumns = 100;
    Map->GridRows = 75;
    for (auto& column : Map->Cells) column.fill(0);
    Own(HumManage);
    Own(WHumManage);
    Own(Px_MsgPanel);
    Own(Px_AskPanel);
    Own(Hx_RidingMenu);
    Own(FightManage);
    Own(CityManage);
    Own(Lv_CartToInnForm);
    Own(Tq_ApparatusMenu);
    ConnectionOpen = 1;
    Player->Id = OwnId;
    Player->PlaceAt(400, 300);
    Player->Trail.fill({400, 300});
  }
  void TearDown() override {
    HumManage->ClearNpcs();
    HumManage->ClearPlayers();
    Player->Cart.reset();
    Player->Companion.reset();
    ConnectionOpen = 0;
    DispatcherTest::TearDown();
    delete Map;
    Map = nullptr;
    delete FNpc;
    FNpc = nullptr;
    folder_.reset();
    clock_.reset();
  }

  static NpcEntry Npc(uint16_t id, uint16_t look) {
    NpcEntry e;
    e.npcId = id;
    e.name = "N" + std::to_string(id);
    e.look = look;
    e.hp = 100;
    return e;
  }
  // Another player on the map, in the table slot given.
  static TPlayers* Other(int32_t slot, int32_t id, int32_t x, int32_t y) {
    TPlayers* p = THumManage::MakePlayer(slot);
    p->Id = id;
    p->Present = true;
    p->PlaceAt(x, y);
    p->Trail.fill({x, y});
    ++HumManage->PlayerCount;
    HumManage->UpdateHighestSlot();
    return p;
  }
  // The bodies of the requests sent since the last call, code byte first.
  static std::vector<std::string> Sent() {
    std::vector<std::string> bodies;
    for (int i = 0; i < SedQueue->Count(); ++i) bodies.push_back((*SedQueue)[i].substr(4));
    SedQueue->Clear();
    return bodies;
  }
  // Every character moves for the time given, in steps of 30 ms.
  void Run(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 30) {
      clock_->Advance(30);
      MoveAllHumans();
    }
  }

  std::optional<TFakeClock> clock_;
  std::optional<ProgramFolder> folder_;
};
}  // namespace retinue_test
