#pragma once
// The world's characters over a real connection: the scripted server sends
// the character messages, the client's receive pump hands them to the local
// player, the character manager and the world-player cache. An item table of
// a helmet (kind 1), a cloak (kind 5) and an item of kind 9 stands behind
// the worn items; the local player stands on map 1201.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/debug_memo.h"
#include "items/item_table.h"
#include "tests/kit/wire_fixture.h"
#include "tools/character_message_writer.h"
#include "tools/record_file_writer.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace presence_test {
constexpr int32_t OwnId = 5000;
constexpr uint16_t OwnMap = 1201;
constexpr uint16_t Helmet = 301;
constexpr uint16_t Cloak = 305;
constexpr uint16_t Stone = 309;

class PresenceTest : public WireTest {
 protected:
  void SetUp() override {
    WireTest::SetUp();
    Own(Map, nullptr, "");
    Map->Width = 2000;
    Map->Height = 1500;
    Map->GridColumns = 100;
    Map->GridRows = 75;
    for (auto& column : Map->Cells) column.fill(0);
    OwnLocalPlayer();
    Player->Id = OwnId;
    Player->MapNo = OwnMap;
    Own(HumManage);
    Own(WHumManage);
    AtTearDown([] {
      TWHumManage::FreeCache();
      THumManage::FreePlayerTable();
    });
    TWHumManage::MakeEntry(0);
    Own(FItem);
    FItem->ReadRecords(table_rows::ItemFile()
                           .Add(table_rows::Item(Helmet).Picture(21).Kind(1))
                           .Add(table_rows::Item(Cloak).Picture(25).Kind(5))
                           .Add(table_rows::Item(Stone).Picture(29).Kind(9))
                           .Bytes());
    AtTearDown([] { HumManage->ClearPlayers(); });
    FCtrl->LoggedIn = 1;
    Connect();
  }

  // The server sends the bodies; one tick dispatches them.
  void Deliver(const std::vector<std::string>& bodies) {
    for (const std::string& body : bodies) server_->Reply(body);
    ASSERT_TRUE(Until([&] { return RevQueue->Count() >= int(bodies.size()); }));
    Tick();
    ASSERT_EQ(RevQueue->Count(), 0);
  }
  void Deliver(const std::string& body) { Deliver(std::vector<std::string>{body}); }

  static TPlayers* PlayerOf(int32_t id) {
    const int32_t k = HumManage->IndexOfId(id);
    return k == 0 ? nullptr : Players[size_t(k)];
  }
  // The lines of the main window's diagnostic memo.
  static int MemoLines();
};

// Another player on the local player's map, as message 3 (entering) or
// message 4 (coming into view) tells of it.
inline TLookMessage Entering(int32_t id, uint16_t map = OwnMap) {
  TLookMessage m;
  m.Id = id;
  m.BodyType = 2;
  m.MapNo = map;
  m.X = 240;
  m.Y = 160;
  m.Name = "Niran";
  return m;
}
inline TLookMessage Looking(int32_t id, uint16_t map = OwnMap) {
  return Entering(id, map);
}
}  // namespace presence_test
