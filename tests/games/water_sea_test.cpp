// The water war at sea over the scripted server's socket: the boat icon turning with the ship
// on the fake clock, the floating items' lights and pick marks per ground-item slot, the wrecks
// of 22/3, the own ship's 15/15 without a ship, and the status bar's ship gauges stepping
// towards the ship's values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "games/water_manage.h"
#include "hud/input_bar.h"
#include "hud/main_status.h"
#include "items/gd_thing.h"
#include "items/gd_thing_manage.h"
#include "platform/types.h"
#include "platform/virtual_keys.h"
#include "tests/items/items_socket_fixture.h"
#include "tests/kit/golden_check.h"
#include "tests/kit/pixel565.h"
#include "tests/kit/png_image.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/npc_writer.h"
#include "tools/pack_writer.h"
#include "tools/record_file_writer.h"
#include "world/characters/hum_manage.h"
#include "world/events/map_npc.h"
#include "world/map/map.h"
#include "world/map/map_frame.h"
#include "world/npc_table.h"
#include "world/player/player.h"

namespace water_sea_test {
namespace {
constexpr int32_t SeaOwnId = 7951;
constexpr uint16_t SeaShip = 30901;    // ship kind 3
constexpr uint16_t SeaRaider = 30902;  // an event NPC ship of kind 3
constexpr uint16_t SeaBuoy = 30903;    // an event NPC that is no ship
constexpr uint16_t SeaBarrel = 31119;  // a floating item with a light of its own
constexpr uint16_t SeaCrate = 31118;
// The pick ids of the event NPCs follow the 800 of the players.
constexpr int32_t SeaFirstNpcPick = 800;
// The garden, a map of scene mode 2, whose mini-map frame is drawn in its own colour.
constexpr uint16_t SeaGardenMap = 12501;
constexpr uint32_t SeaMiniMapRgb = 0x6A4A8A;

class Sea : public ItemsSocketTest {
 protected:
  Sea() : ItemsSocketTest(SeaOwnId) {}
  void Prepare() override {
    std::vector<NpcEntry> npcs;
    for (auto [id, kind] :
         {std::pair{SeaShip, 3}, std::pair{SeaRaider, 3}, std::pair{SeaBuoy, 0}}) {
      NpcEntry e;
      e.npcId = id;
      e.name = "Ship";
      e.look = 1474;
      e.hp = 120;
      e.raw = {{62, uint8_t(kind)}, {46, 80}};
      npcs.push_back(e);
    }
    const std::vector<uint8_t> file = NpcFile(npcs);
    folder_.Write("Data/Npc.Dat", std::string(file.begin(), file.end()));
    folder_.Write("Data/Item.Dat",
                  table_rows::ItemFile()
                      .Add(table_rows::Item(SeaBarrel).Name("barrel").Picture(33).Kind(9))
                      .Add(table_rows::Item(SeaCrate).Name("crate").Picture(33).Kind(9))
                      .Bytes());
    // Each looping light the same in every frame, so that a picture of the sea does not depend
    // on the phase a light has reached; the boat icon's four frames differ.
    std::vector<PackMember> pictures;
    BmpPicture boat;
    boat.width = 40;
    boat.height = 4 * 20;
    for (int32_t y = 0; y < boat.height; ++y)
      for (int32_t x = 0; x < boat.width; ++x)
        boat.pixels.push_back(0x203040u + 0x301000u * uint32_t(y / 20));
    pictures.push_back({"Boat03R.bmp", EncodeBmp(boat)});
    pictures.push_back({"Boat03L.bmp", EncodeSolidBmp(40, 80, 0x604020)});
    pictures.push_back({"L10672.bmp", EncodeSolidBmp(24, 5 * 24, 0xE0A020)});
    pictures.push_back({"L10674.bmp", EncodeSolidBmp(24, 5 * 24, 0x20A0E0)});
    pictures.push_back({"L10695.bmp", EncodeSolidBmp(30, 8 * 10, 0xF0F0F0)});
    pictures.push_back({"L10687.bmp", EncodeSolidBmp(60, 4 * 30, 0x705030)});
    pictures.push_back({"L10592.bmp", EncodeSolidBmp(30, 8 * 10, 0xF04040)});
    pictures.push_back({"main_status_2.bmp", EncodeSolidBmp(244, 78, 0x283848)});
    pictures.push_back({"panel17.bmp", EncodeSolidBmp(50, 50, SeaMiniMapRgb)});
    pictures.push_back({"icon_Rail1.bmp", EncodeSolidBmp(106, 16, 0x202430)});
    for (auto [name, rgb] : {std::pair{"icon_HP1", 0xC03030u}, std::pair{"Icon_Yellow", 0xD0C020u},
                             std::pair{"icon_SP1", 0x3050C0u}, std::pair{"icon_EXP1", 0xC0A030u}})
      pictures.push_back({std::string(name) + ".bmp", EncodeSolidBmp(100, 10, rgb)});
    for (const char* icon : {"Icon_Sailor", "Icon_Armor", "Icon_Arms", "Icon_Jewel"})
      pictures.push_back({std::string(icon) + ".bmp", EncodeSolidBmp(14, 14, 0x40A060)});
    const std::vector<uint8_t> pack = EncodePack(pictures);
    folder_.Write("pic/images.Bmg", std::string(pack.begin(), pack.end()));
  }
  void AtSea() {
    server_->Reply(TBodyBuilder(12).I32(SeaOwnId).U16(49401).U16(600).U16(600).U16(0));
    ASSERT_TRUE(Settled([] { return Player->MapNo == 49401; }));
    ASSERT_NO_FATAL_FAILURE(Play(TBodyBuilder(15, 15).U16(SeaShip).U8(1)));
    ASSERT_EQ(Player->ShipNpcId, SeaShip);
    ASSERT_EQ(Player->AtSea, 1);
    // The status bar draws nothing for a player of level 0, which only the fixture's entry has.
    Player->Level = 12;
  }
  // The server moves the local player to a map with a map entry (3), which leaves the map's
  // scene mode to be set after the sea's layout, as it enters.
  void EnterByMapEntry(uint16_t mapNo) {
    ASSERT_NO_FATAL_FAILURE(Enter(SeaOwnId, mapNo, {1, 0}, false));
    ASSERT_TRUE(Settled([mapNo] { return Player->MapNo == mapNo; }));
    Frame();
  }
  // The box of the mini-map frame's pixels on the screen; empty when none shows.
  TRect MiniMapShown() {
    const uint16_t panel = Rgb565(SeaMiniMapRgb);
    TRect box{800, 600, 0, 0};
    for (int32_t y = 0; y < 600; ++y)
      for (int32_t x = 0; x < 800; ++x)
        if (Shown().Pixel(x, y) == panel)
          box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                 std::max(box.Bottom, y + 1)};
    return box.Right == 0 ? TRect{} : box;
  }
  static int32_t IconFrame() {
    const TLight& icon = *WaterManage->BoatIcon;
    return icon.FirstFrame + icon.FrameIndex;
  }
  static TMapNpc* PlaceShipNpc(size_t slot, uint16_t npcId, int32_t x, int32_t y, uint8_t heading) {
    // Picked by its slot, as the map's roles are.
    auto* npc = new TMapNpc(SeaFirstNpcPick + int32_t(slot));
    npc->LoadNpcRecord(npcId, false);
    npc->X = x;
    npc->Y = y;
    npc->ScreenX = x - Map->ViewX;
    npc->ScreenY = y - Map->ViewY;
    npc->RestPose = heading;
    delete MapNpcs[slot];
    MapNpcs[slot] = npc;
    return npc;
  }
};

TEST_F(Sea, TheBoatIconPlaysATurnForASecondThenStandsOnItsFirstFrame) {
  ASSERT_NO_FATAL_FAILURE(AtSea());
  ASSERT_TRUE(FramesUntil([] { return WaterManage->BoatIcon != nullptr; }));
  Frame();
  EXPECT_EQ(WaterManage->BoatIcon->PictureName, "Boat03R");
  EXPECT_EQ(IconFrame(), 1);
  // Up sets the ship sailing, left turns it.
  Input().KeyDown(vkUp);
  Input().KeyDown(vkLeft);
  ASSERT_TRUE(FramesUntil([] { return WaterManage->BoatIcon->LastFrame == 4; }));
  Input().KeyUp(vkLeft);
  Input().KeyUp(vkUp);
  const TDateTime turned = WaterManage->BoatStamp;
  std::set<int32_t> seen;
  while (MillisecondsSince(turned) < 950) {
    Frame();
    seen.insert(IconFrame());
  }
  EXPECT_EQ(seen, (std::set<int32_t>{1, 2, 3, 4})) << "the turn plays frames 1..4";
  EXPECT_EQ(WaterManage->BoatIcon->PictureName, "Boat03R");
  while (MillisecondsSince(turned) < 1100) Frame();
  for (int i = 0; i < 10; ++i) {
    Frame();
    EXPECT_EQ(IconFrame(), 1) << "after its second the icon stands on frame 1";
  }
}

TEST_F(Sea, NoOwnShipKeepsTheShipInterfaceAndTheLayout) {
  ASSERT_NO_FATAL_FAILURE(AtSea());
  ASSERT_TRUE(Settled([] { return Px_MainStatus->StatusMode == 2; }));
  ASSERT_NO_FATAL_FAILURE(Play(TBodyBuilder(15, 15).U16(0).U8(0)));
  EXPECT_EQ(Player->ShipNpcId, 0);
  EXPECT_EQ(Player->AtSea, 1);
  EXPECT_EQ(Px_MainStatus->StatusMode, 2);
  EXPECT_EQ(Px_InputBar->BarMode, 2);
}

TEST_F(Sea, FloatingItemsGetTheirLightsAndMarksPerSlot) {
  ASSERT_NO_FATAL_FAILURE(AtSea());
  const uint16_t x = uint16_t(Player->X + 60), y = uint16_t(Player->Y);
  // Slot 1 is another player's, just dropped: no mark; slot 2 is the player's own.
  ASSERT_NO_FATAL_FAILURE(Play(TBodyBuilder(23, 3).U16(SeaCrate).U16(x).U16(y).U8(4).U32(1)));
  ASSERT_NO_FATAL_FAILURE(
      Play(TBodyBuilder(23, 3).U16(SeaBarrel).U16(x).U16(uint16_t(y + 40)).U8(4).U32(SeaOwnId)));
  ASSERT_TRUE(GdThings[1] && GdThings[2]);
  ASSERT_TRUE(FramesUntil([] { return WaterManage->ItemLights[2] != nullptr; }));
  Frame();
  ASSERT_NE(WaterManage->ItemLights[1], nullptr);
  EXPECT_EQ(WaterManage->ItemLights[1]->PictureName, "L10674");
  EXPECT_EQ(WaterManage->ItemLights[2]->PictureName, "L10672");
  EXPECT_EQ(GdThings[2]->PictureIndex, -1) << "the item floats as its light";
  EXPECT_EQ(WaterManage->ItemMarks[1], nullptr) << "not the player's to take yet";
  ASSERT_NE(WaterManage->ItemMarks[2], nullptr) << "a slot without a mark does not stop the pass";
  EXPECT_EQ(WaterManage->ItemMarks[2]->PictureName, "L10695");
  EXPECT_EQ(WaterManage->ItemLights[2]->X, GdThings[2]->ScreenX);
  // The item taken away frees its light and mark.
  ASSERT_NO_FATAL_FAILURE(Play(TBodyBuilder(23, 2).U8(2)));
  ASSERT_TRUE(FramesUntil([] { return WaterManage->ItemLights[2] == nullptr; }));
  EXPECT_EQ(WaterManage->ItemMarks[2], nullptr);
}

TEST_F(Sea, AShipNpcSinkingOnTheScreenLeavesItsWreck) {
  ASSERT_NO_FATAL_FAILURE(AtSea());
  const int32_t vx = Map->ViewX, vy = Map->ViewY;
  PlaceShipNpc(5, SeaRaider, vx + 300, vy + 200, 5);
  PlaceShipNpc(6, SeaRaider, vx + 900, vy + 200, 1);  // off the screen
  PlaceShipNpc(7, SeaBuoy, vx + 300, vy + 300, 1);    // no ship
  for (uint16_t slot : {uint16_t(6), uint16_t(7), uint16_t(200), uint16_t(65535)})
    ASSERT_NO_FATAL_FAILURE(Play(TBodyBuilder(22, 3).U16(slot).U16(5)));
  EXPECT_EQ(WaterManage->WreckCount(), 0);
  ASSERT_NO_FATAL_FAILURE(Play(TBodyBuilder(22, 3).U16(5).U16(5)));
  ASSERT_EQ(WaterManage->WreckCount(), 1);
  const TWreck& wreck = *WaterManage->Wrecks[1];
  EXPECT_EQ(wreck.PictureName, "L10687");
  EXPECT_EQ(wreck.MapX, vx + 300);
  EXPECT_EQ(wreck.X, 300);
  EXPECT_EQ(wreck.Y, 200);
}

TEST_F(Sea, TheStatusBarsShipGaugesStepTowardsTheShipsValues) {
  ASSERT_NO_FATAL_FAILURE(AtSea());
  ASSERT_TRUE(Settled([] { return Px_MainStatus->StatusMode == 2; }));
  ASSERT_GT(Player->SailorMax, 0);
  ASSERT_GT(Player->ArmorMax, 0);
  ASSERT_GT(Player->ArmsMax, 0);
  ASSERT_GT(Player->JewelMax, 0);
  // 120 sailors at most: a step of 1 a drawn frame while the gap is at most a fifth (24).
  const uint16_t start = uint16_t(Player->SailorNow - 20);
  Player->SailorShown = start;
  Frame();
  EXPECT_GT(Player->SailorShown, start);
  EXPECT_LT(Player->SailorShown, Player->SailorNow) << "the gauge steps, it does not jump";
  EXPECT_TRUE(FramesUntil([] { return Player->SailorShown == Player->SailorNow; }));
  Player->SailorShown = 0;
  Frame();
  EXPECT_EQ(Player->SailorShown, Player->SailorNow) << "more than a fifth jumps at once";
}
TEST_F(Sea, TheHullTouchingAnItemThePlayerMayTakeAsksForIt) {
  ASSERT_NO_FATAL_FAILURE(AtSea());
  // Facing east, the hull (size class 3) reaches 38 pixels fore and aft and 10 abeam. Each item
  // is 32 pixels square round its point, its top-left corner inside the hull: another player's
  // crate just dropped in slot 1, which it may not take, and the player's own barrel in slot 2.
  Player->RestPose = 2;
  const uint16_t y = uint16_t(Player->Y + 20);
  ASSERT_NO_FATAL_FAILURE(
      Play(TBodyBuilder(23, 3).U16(SeaCrate).U16(uint16_t(Player->X + 45)).U16(y).U8(4).U32(1)));
  ASSERT_NO_FATAL_FAILURE(Play(
      TBodyBuilder(23, 3).U16(SeaBarrel).U16(uint16_t(Player->X + 40)).U16(y).U8(4).U32(SeaOwnId)));
  Input().KeyDown(vkUp);
  const auto pickUps = [this] {
    std::vector<std::string> got;
    for (const std::string& b : ReceivedOf(23))
      if (b.size() >= 2 && uint8_t(b[1]) == 57) got.push_back(b);
    return got;
  };
  const bool asked = FramesUntil([&] { return !pickUps().empty(); });
  Input().KeyUp(vkUp);
  ASSERT_TRUE(asked) << "the hull touched the barrel";
  const std::vector<std::string> sent = pickUps();
  EXPECT_EQ(sent.front(), std::string("\x17\x39\x02", 3)) << "23/57 names the barrel's slot";
}

TEST_F(Sea, AClickedEventNpcGetsTheTargetMarkThatFollowsIt) {
  ASSERT_NO_FATAL_FAILURE(AtSea());
  TMapNpc* raider = PlaceShipNpc(5, SeaRaider, Map->ViewX + 300, Map->ViewY + 200, 1);
  Input().Move(300, 190);
  Frame();
  HumManage->SetHoverObject(raider->PickId);
  Input().Press();
  Input().Release();
  ASSERT_TRUE(FramesUntil([] { return WaterManage->TargetMark != nullptr; }));
  Frame();
  EXPECT_EQ(Player->WaterTargetKind, 3);
  EXPECT_EQ(WaterManage->TargetMark->PictureName, "L10592");
  EXPECT_EQ(WaterManage->TargetMark->X, raider->ScreenX + 5) << "figure 474 is moved 5 right";
  // The NPC gone, the mark goes with it.
  delete MapNpcs[5];
  MapNpcs[5] = nullptr;
  EXPECT_TRUE(FramesUntil([] { return WaterManage->TargetMark == nullptr; }));
}

// The garden's mini-map, closed with Esc, comes back at sea below the top right corner when the
// server moves the player there while the garden's scene mode still holds.
TEST_F(Sea, TheMiniMapOfTheMiniMapsSceneModeComesToSeaAt600And60) {
  server_->Reply(TBodyBuilder(12).I32(SeaOwnId).U16(SeaGardenMap).U16(600).U16(600).U16(0));
  ASSERT_TRUE(Settled([] { return Player->MapNo == SeaGardenMap && px_MapFrame->Visible; }));
  Frame();
  EXPECT_EQ(MiniMapShown().Left, MapFrameLeft) << "the garden's frame at the top right";
  EXPECT_EQ(MiniMapShown().Top, MapFrameTop);
  for (int i = 0; i < 10 && px_MapFrame->Visible; ++i) {
    Input().Key(vkEscape);
    Frame();
  }
  ASSERT_FALSE(px_MapFrame->Visible) << "Esc closes the mini-map";
  Frame();
  EXPECT_EQ(MiniMapShown().Right, 0);
  ASSERT_NO_FATAL_FAILURE(EnterByMapEntry(49401));
  ASSERT_EQ(Player->MapMode, 2);
  const TRect shown = MiniMapShown();
  EXPECT_EQ(shown.Left, 600);
  EXPECT_EQ(shown.Top, 60);
  EXPECT_EQ(shown.Right, 600 + MapFrameWidth);
  EXPECT_EQ(shown.Bottom, 60 + MapFrameHeight);
  EXPECT_EQ(px_MapFrame->ShownMap(), Map) << "the frame shows the current map";
}

// Every battlefield map is of scene mode 1: arriving there by a map change (12) or a map entry
// (3), and boarding (15/15), leave the mini-map shut.
TEST_F(Sea, ASeaOfAnotherSceneModeLeavesTheMiniMapShut) {
  ASSERT_NO_FATAL_FAILURE(AtSea());
  ASSERT_EQ(Player->SceneMode, 1);
  Frame();
  EXPECT_FALSE(px_MapFrame->Visible);
  EXPECT_EQ(MiniMapShown().Right, 0);
  ASSERT_NO_FATAL_FAILURE(EnterByMapEntry(49402));
  ASSERT_EQ(Player->MapMode, 2);
  ASSERT_NO_FATAL_FAILURE(Play(TBodyBuilder(15, 15).U16(SeaShip).U8(1)));
  EXPECT_FALSE(px_MapFrame->Visible);
  EXPECT_EQ(MiniMapShown().Right, 0);
}

// The sea drawn: the status bar's ship layout with its gauges, the boat icon still on its first
// frame, the player's barrel lit and marked and a sinking wreck.
TEST_F(Sea, TheSeaWithItsPanelIconItemAndWreck) {
  ASSERT_NO_FATAL_FAILURE(AtSea());
  ASSERT_NO_FATAL_FAILURE(Play(TBodyBuilder(23, 3)
                                   .U16(SeaBarrel)
                                   .U16(uint16_t(Map->ViewX + 200))
                                   .U16(uint16_t(Map->ViewY + 400))
                                   .U8(4)
                                   .U32(SeaOwnId)));
  PlaceShipNpc(5, SeaRaider, Map->ViewX + 560, Map->ViewY + 220, 5);
  ASSERT_TRUE(Settled([] {
    return Px_MainStatus->StatusMode == 2 && Px_InputBar->SlideStep == 0 &&
           WaterManage->ItemMarks[1] && WaterManage->ItemLights[1] &&
           MillisecondsSince(WaterManage->BoatStamp) > 1000;
  }));
  ASSERT_NO_FATAL_FAILURE(Play(TBodyBuilder(22, 3).U16(5).U16(30)));
  ASSERT_EQ(WaterManage->WreckCount(), 1);
  std::vector<uint16_t> pixels;
  for (int32_t y = 0; y < 600; ++y)
    for (int32_t x = 0; x < 800; ++x) pixels.push_back(Shown().Pixel(x, y));
  const std::string golden = std::string(CLIENT_SOURCE_DIR) + "/tests/games/golden/water_sea.png";
  if (UpdateOrCompareGolden(ImageFromPixels16(pixels.data(), 800 * 2, 800, 600, false), golden))
    GTEST_SKIP() << "wrote " << golden;
}
}  // namespace
}  // namespace water_sea_test
