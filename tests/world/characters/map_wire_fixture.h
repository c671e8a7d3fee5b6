#pragma once
// The scripted server's real socket with a map of open ground, the local
// player and the character manager: the server's messages reach the owners
// through the dispatcher, and what the client sends is read back at the
// server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/kit/wire_fixture.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/map/map.h"
#include "world/player/player.h"

class MapWireTest : public WireTest {
 protected:
  void SetUp() override {
    WireTest::SetUp();
    Map = new TMap(nullptr, "");
    Map->GridColumns = 40;
    Map->GridRows = 30;
    for (auto& column : Map->Cells) column.fill(0);
    Player = new TPlayer;
    Player->Id = 9001;
    Player->PlaceAt(100, 100);
    HumManage = new THumManage;
    Connect();
  }
  void TearDown() override {
    THumManage::FreePlayerTable();
    delete HumManage;
    HumManage = nullptr;
    delete Player;
    Player = nullptr;
    delete Map;
    Map = nullptr;
    WireTest::TearDown();
  }
  // Another player standing on the map.
  static TPlayers& Other(int32_t id, int32_t x = 200, int32_t y = 200) {
    TPlayers* p = HumManage->EnterPlayer(id);
    p->PlaceAt(x, y);
    return *p;
  }
  // The server sends the bodies; the client takes them in one tick.
  void FromServer(const std::vector<std::string>& bodies) {
    std::string bytes;
    for (const std::string& body : bodies) bytes += WireFrame(body);
    server_->Raw(bytes);
    const int count = int(bodies.size());
    ASSERT_TRUE(Until([count] { return RevQueue->Count() == count; }));
    Tick();
  }
  // Sends what the client queued and waits until the server has read `count` messages.
  void ToServer(size_t count) {
    ASSERT_TRUE(Until([&] {
      TickLater();
      return server_->Received().size() >= count;
    }));
  }
};
