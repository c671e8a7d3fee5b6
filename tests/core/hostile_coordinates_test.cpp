// A server that puts chariots, the local player and its follower on points at the ends of the
// i32 range (41/1, 41/2, 41/13): the program dispatches them and draws world frames from them
// without one overflowing sum (the sanitizers' build stops at the first), and the view stays on
// the map.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "core/protocol.h"
#include "core/wire_transport.h"
#include "tests/kit/main_window_fixture.h"
#include "tools/body_builder.h"
#include "tools/npc_writer.h"
#include "world/characters/follow_npc.h"
#include "world/characters/gar_npc.h"
#include "world/characters/hum_manage.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace hostile_coordinates_test {
namespace {
constexpr int32_t OwnId = 5000;
constexpr uint16_t Guan = 501;
constexpr int32_t RamNpc = 20159;    // chariot kind 2: it comes to its rider
constexpr int32_t TowerNpc = 20186;  // chariot kind 6: its rider goes to it

class HostileCoordinates : public MainWindowTest {
 protected:
  void Prepare() override {
    std::vector<NpcEntry> npcs;
    for (const auto& [id, look] : {std::pair{Guan, 1001}, std::pair{uint16_t(RamNpc), 159},
                                   std::pair{uint16_t(TowerNpc), 186}}) {
      NpcEntry e;
      e.npcId = id;
      e.name = "N" + std::to_string(id);
      e.look = uint16_t(look);
      e.hp = 100;
      npcs.push_back(e);
    }
    const std::vector<uint8_t> file = NpcFile(npcs);
    folder_.Write("Data/Npc.Dat", std::string(file.begin(), file.end()));
  }
  void SetUp() override {
    MainWindowTest::SetUp();
    FCtrl->InWorld = 1;
    ConnectionOpen = 1;
    HumManage->WorldReady = true;
    Player->Id = OwnId;
    Map->Width = 2000;
    Map->Height = 1500;
    Map->GridColumns = 100;
    Map->GridRows = 75;
    for (auto& column : Map->Cells) column.fill(0);
    Player->PlaceAt(400, 300);
    Player->Trail.fill({400, 300});
  }
  void TearDown() override {
    ConnectionOpen = 0;
    MainWindowTest::TearDown();
  }
  static std::string Chariot(uint8_t index, int32_t npc, int32_t x, int32_t y) {
    return TBodyBuilder(41, 1).U8(index).I32(npc).U16(100).U32(7).I32(x).I32(y).LText("Ram");
  }
  static std::string Jump(int32_t x, int32_t y) {
    return TBodyBuilder(41, 13).I32(OwnId).I32(x).I32(y).U8(1);
  }
  // The messages arrive and the frames that follow are drawn, 30 ms apart.
  void Frames(const std::vector<std::string>& bodies, int frames = 5) {
    for (const std::string& body : bodies) RevQueue->Add(body);
    for (int f = 0; f < frames; ++f) {
      const uint32_t flips = Form1->DXDraw1->FlipCount();
      Form1->DXTimer1Timer();
      ASSERT_EQ(Form1->DXDraw1->FlipCount(), flips + 1) << "a world frame was drawn";
      clock_->Advance(30);
    }
    ASSERT_EQ(RevQueue->Count(), 0);
  }
  void ExpectViewOnTheMap(const char* when) {
    EXPECT_GE(Map->ViewX, 0) << when;
    EXPECT_LE(Map->ViewX, Map->Width) << when;
    EXPECT_GE(Map->ViewY, 0) << when;
    EXPECT_LE(Map->ViewY, Map->Height) << when;
  }
};

TEST_F(HostileCoordinates, PointsAtTheEndsOfTheRangeAreDrawnAndTheViewStaysOnTheMap) {
  Frames({TBodyBuilder(15, 1).I32(OwnId).U8(1).U32(Guan).U8(1),
          Chariot(3, TowerNpc, INT32_MAX, INT32_MIN), Chariot(4, RamNpc, INT32_MIN, INT32_MAX),
          Jump(INT32_MAX, INT32_MAX)});
  ASSERT_NE(NpcHumans[3], nullptr);
  ASSERT_NE(NpcHumans[4], nullptr);
  ASSERT_TRUE(Player->Followers[1]->Present);
  ExpectViewOnTheMap("after the jump to the largest point");

  // On the tower the player goes where the tower stands; the ram comes to its rider.
  Frames({TBodyBuilder(41, 2).I32(OwnId).U8(3), Jump(INT32_MIN, INT32_MIN)});
  ASSERT_TRUE(Player->RidingChariot);
  ExpectViewOnTheMap("on the tower, after the jump to the smallest point");
  Frames({TBodyBuilder(41, 3).I32(OwnId), TBodyBuilder(41, 2).I32(OwnId).U8(4),
          Jump(INT32_MAX, INT32_MIN), Chariot(3, TowerNpc, INT32_MIN, INT32_MIN)});
  ExpectViewOnTheMap("on the ram");
}
}  // namespace
}  // namespace hostile_coordinates_test
