// The items lying on the map in the client as the program makes it, entered on its map over the
// scripted server's socket: the server places them, the world's frames draw them with their glint
// and label, and the player's clicks pick them up under the reach and bag rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/select_server.h"
#include "items/gd_thing.h"
#include "items/gd_thing_manage.h"
#include "items/thing_manage.h"
#include "platform/codepage.h"
#include "tests/hud/hud_world_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/pack_writer.h"
#include "tools/record_file_writer.h"
#include "world/player/player.h"

namespace ground_items_test {
namespace {
using namespace table_rows;

constexpr uint16_t GroundHerb = 330;  // stackable, category 17
constexpr uint16_t Ore = 331;         // stackable, category 3: it glints
constexpr uint16_t GroundHelm = 332;  // a single piece
constexpr uint32_t HerbColour = 0x20C040, OreColour = 0x6040A0, MoneyColour = 0xC0A020;

class GroundItems : public HudWorldTest {
 protected:
  void SetUp() override {
    HudWorldTest::SetUp();
    // The server list goes away once a server is chosen.
    if (Px_SelectServer) Px_SelectServer->Hide();
  }
  void PrepareFiles() override {
    folder_.Write("Data/Item.Dat",
                  ItemFile()
                      .Add(Item(GroundHerb).Name("herb").Picture(33).Kind(9).Category(17))
                      .Add(Item(Ore).Name("ore").Picture(34).Kind(9).Category(3))
                      .Add(Item(GroundHelm).Name("helm").Picture(35).Kind(1))
                      .Bytes());
    const std::vector<uint8_t> pack = EncodePack({
        {"33.bmp", EncodeSolidBmp(32, 32, HerbColour)},
        {"34.bmp", EncodeSolidBmp(32, 32, OreColour)},
        {"35.bmp", EncodeSolidBmp(32, 32, OreColour)},
        {"GdMoney2.bmp", EncodeSolidBmp(32, 32, MoneyColour)},
        {"blink.bmp", EncodeSolidBmp(32, 32 * 11, 0x808080)},
    });
    folder_.Write("pic/images2.Bmg", std::string(pack.begin(), pack.end()));
  }

  // The server places an item (23/3, six bytes: no arrival) at dx, dy from the player.
  TGdThing& Place(uint16_t id, int32_t dx, int32_t dy) {
    const int32_t before = GdThingManage->FirstFreeIndex();
    Deliver(TBodyBuilder(23, 3).U16(id).U16(uint16_t(Player->X + dx)).U16(uint16_t(Player->Y + dy)),
            [before] { return GdThings[size_t(before)] != nullptr; });
    return *GdThings[size_t(before)];
  }
  TGdThing& PlaceMoney(uint32_t amount, int32_t dx, int32_t dy) {
    const int32_t before = GdThingManage->FirstFreeIndex();
    Deliver(TBodyBuilder(23, 18)
                .U32(amount)
                .U16(uint16_t(Player->X + dx))
                .U16(uint16_t(Player->Y + dy)),
            [before] { return GdThings[size_t(before)] != nullptr; });
    return *GdThings[size_t(before)];
  }
  // The pick-up requests the server received.
  std::vector<std::string> PickUps() const {
    std::vector<std::string> got;
    for (const std::string& f : server_->Received())
      if (f.size() >= 2 && f[0] == 23 && f[1] == 2) got.push_back(f);
    return got;
  }
  bool PickUpsReach(size_t n) {
    return FramesUntil([&] { return PickUps().size() >= n && SedQueue->Count() == 0; });
  }
  // A click on the item, with the pointer taken away again afterwards.
  void ClickOn(const TGdThing& thing) {
    ClickAt(thing.ScreenX, thing.ScreenY);
    Input().Move(5, 400);
    Frame();
  }
  uint16_t Pixel(int32_t x, int32_t y) { return Shown().Pixel(x, y); }
  void FillBag(uint16_t id) {
    for (size_t s = 1; s <= 25; ++s) Player->Bag[s].Put(id, 1, 0, 0, 0, 0, 0, 0);
  }
};

TEST_F(GroundItems, AnItemWithinReachIsPickedUpAndTheServersAnswerFillsTheBag) {
  TGdThing& herb = Place(GroundHerb, 150, -150);
  EXPECT_EQ(herb.Shown, 1);
  Frame();
  EXPECT_EQ(Pixel(herb.ScreenX, herb.ScreenY), Rgb(HerbColour)) << "drawn centred on its place";
  ClickOn(herb);
  ASSERT_TRUE(PickUpsReach(1));
  EXPECT_EQ(PickUps().back(), std::string("\x17\x02\x01\x00", 4));
  // The server takes it off the map with the flight, and gives it into the bag.
  Deliver(TBodyBuilder(23, 2).U16(1).U8(1), [] { return GdThings[1] == nullptr; });
  Deliver(TBodyBuilder(23, 6).U16(GroundHerb).U16(1).U8(0).U8(0).U8(0).U8(0).U32(0),
          [] { return Player->Bag[1].Id == GroundHerb; });
  EXPECT_EQ(GdThingManage->ItemCount, 0);
}

TEST_F(GroundItems, OnePixelBeyondTheReachIsTooFar) {
  for (const auto& [dx, dy] : {std::pair{151, 0}, std::pair{0, -151}}) {
    Px_MsgPanel->Hide();
    TGdThing& herb = Place(GroundHerb, dx, dy);
    ClickOn(herb);
    EXPECT_EQ(PanelText(), cp874("ระยะห่างไกลเกินไป"));
    EXPECT_EQ(Px_MsgPanel->DisplayTime, 1500);
  }
  EXPECT_FALSE(PickUpsReach(1)) << "nothing is sent";
}

TEST_F(GroundItems, AFullBagTakesAStackWithRoomAndMoneyAlways) {
  FillBag(GroundHelm);
  TGdThing& herb = Place(GroundHerb, 20, 0);
  ClickOn(herb);
  EXPECT_EQ(PanelText(), cp874("สิ่งของบนตัวเต็มแล้ว,ไม่สามารถเก็บวาง"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 1200);
  Player->Bag[3].Clear();
  Player->Bag[3].Put(GroundHerb, 50, 0, 0, 0, 0, 0, 0);
  ClickOn(herb);
  EXPECT_FALSE(PickUpsReach(1)) << "a full stack has no room";
  Player->Bag[3].Clear();
  Player->Bag[3].Put(GroundHerb, 49, 0, 0, 0, 0, 0, 0);
  ClickOn(herb);
  ASSERT_TRUE(PickUpsReach(1)) << "a stack of 49 takes one more";
  TGdThing& pile = PlaceMoney(100, -20, 0);
  ClickOn(pile);
  ASSERT_TRUE(PickUpsReach(2));
  EXPECT_EQ(PickUps().back(), std::string("\x17\x02\x02\x00", 4));
}

TEST_F(GroundItems, ThePilesLabelStandsBesideTheMouse) {
  TGdThing& pile = PlaceMoney(100, 40, 40);
  Frame();
  EXPECT_EQ(Pixel(pile.ScreenX, pile.ScreenY), Rgb(MoneyColour)) << "GdMoney2 for 100";
  Input().Move(pile.ScreenX, pile.ScreenY);
  Frame();
  Frame();
  // " ตำลึง" after the amount, in yellow, from 15 pixels right of the mouse at its height.
  const int32_t mx = pile.ScreenX, my = pile.ScreenY;
  int yellow = 0, yellowLeft = 0;
  for (int32_t y = my; y < my + 14; ++y)
    for (int32_t x = mx - 20; x < mx + 15 + 8 * 9; ++x) {
      if (Pixel(x, y) != 0xFFE0) continue;
      ++yellow;
      if (x < mx + 15) ++yellowLeft;
    }
  EXPECT_GT(yellow, 20);
  EXPECT_EQ(yellowLeft, 0);
}

TEST_F(GroundItems, AGlintingItemShowsItsGlintElevenFramesOfEveryHundredAndOne) {
  TGdThing& ore = Place(Ore, 60, 60);
  TGdThing& herb = Place(GroundHerb, -60, 60);
  Frame();
  const uint16_t plain = Rgb(OreColour);
  int glinting = 0, herbGlinting = 0;
  for (int i = 0; i < 101; ++i) {
    Frame();
    if (Pixel(ore.ScreenX, ore.ScreenY) != plain) ++glinting;
    if (Pixel(herb.ScreenX, herb.ScreenY) != Rgb(HerbColour)) ++herbGlinting;
  }
  EXPECT_EQ(glinting, 11);
  EXPECT_EQ(herbGlinting, 0) << "only items of categories 1..14 and piles glint";
}

TEST_F(GroundItems, NothingLiesOnTheMapInAFight) {
  TGdThing& herb = Place(GroundHerb, 30, 30);
  Frame();
  ASSERT_EQ(Pixel(herb.ScreenX, herb.ScreenY), Rgb(HerbColour));
  Player->FightState = 1;
  Frame();
  EXPECT_NE(Pixel(herb.ScreenX, herb.ScreenY), Rgb(HerbColour));
  Player->FightState = 0;
}
}  // namespace
}  // namespace ground_items_test
