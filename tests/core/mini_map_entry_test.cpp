// The mini-map in the running program: a map of scene mode 2 that message 3
// enters shows the frame, the world frames explore what the screen shows,
// leaving for an event map of another scene mode hides the frame and keeps
// the explored cells under user\Map, and coming back shows them at once.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "media/ground.h"
#include "platform/files.h"
#include "tests/kit/main_window_fixture.h"
#include "tools/body_builder.h"
#include "tools/character_message_writer.h"
#include "tools/jpeg_writer.h"
#include "tools/map_writer.h"
#include "tools/pack_writer.h"
#include "world/map/map.h"
#include "world/map/map_frame.h"
#include "world/player/player.h"
#include "world/sky/cloud_manage.h"

namespace {
constexpr int32_t MiniMapAccount = 5000;
// Hundreds digit 5: a map of scene mode 2. The event map is of scene mode 0.
constexpr uint16_t MiniMapNo = 1501;
constexpr uint16_t EventMapNo = 12000;
constexpr int32_t GardenW = 1600, GardenH = 1200, GardenPiece = 640;

uint16_t MiniMapRgb565(uint32_t rgb) {
  return uint16_t((rgb >> 16 & 0xFF) >> 3 << 11 | (rgb >> 8 & 0xFF) >> 2 << 5 | (rgb & 0xFF) >> 3);
}

class MiniMapEntry : public MainWindowTest {
 protected:
  // Six flat pieces of whole tiles, each of its own colour, numbered row by row from 1511.
  void Prepare() override {
    MapFile map = OpenMap(GardenW, GardenH);
    std::vector<PackMember> pieces;
    uint16_t number = 1511;
    for (int32_t y = 0; y < GardenH; y += GardenPiece)
      for (int32_t x = 0; x < GardenW; x += GardenPiece, ++number) {
        JpegPicture jpeg;
        jpeg.width = std::min(GardenPiece, GardenW - x);
        jpeg.height = std::min(GardenPiece, 1216 - y);
        jpeg.quality = 100;
        jpeg.pixels.assign(size_t(jpeg.width) * size_t(jpeg.height), 0x204060u + number * 0x0A0A);
        const std::vector<uint8_t> bytes = EncodeJpeg(jpeg);
        int32_t w = 0, h = 0;
        colours_.push_back(MiniMapRgb565(DecodeJpegWhole(bytes, w, h)[0]));
        pieces.push_back({std::to_string(number) + ".jpg", bytes});
        map.pieces.push_back({number, uint16_t(x), uint16_t(y)});
      }
    map.name = "Garden";
    const std::vector<uint8_t> pack = EncodePack(pieces);
    folder_.Write("pic/map.Jmg", std::string(pack.begin(), pack.end()));
    const std::vector<uint8_t> ground =
        GroundPackage({{MiniMapNo, map}, {EventMapNo, OpenMap(800, 600)}});
    folder_.Write("Data/Ground.MMG", std::string(ground.begin(), ground.end()));
  }
  void SetUp() override {
    MainWindowTest::SetUp();
    Player->AccountNumber = MiniMapAccount;
  }

  static void Receive(const std::string& body) {
    FConnect->Receive(uint8_t(body[0]), body.substr(1));
  }
  // Message 3 for the local player: it stands on the mini-map's map at (x, y).
  static void EnterMiniMap(uint16_t x, uint16_t y) {
    TEnterMessage m;
    m.Id = MiniMapAccount;
    m.MapNo = MiniMapNo;
    m.X = x;
    m.Y = y;
    m.Name = "Own";
    Receive(LocalEnterMessage(m));
  }
  void WorldFrame() {
    clock_->Advance(30);
    Form1->DXTimer1Timer();
  }
  // The shown pixel of the mini-map's image point (x, y).
  uint16_t MiniMapPixel(int32_t x, int32_t y) {
    const TPx_SmallMap& m = px_MapFrame->SmallMap;
    return Shown().Pixel(MapFrameLeft + MapFrameBorder + m.OffsetX + x - m.ScrollX,
                         MapFrameTop + MapFrameBorder + m.OffsetY + y - m.ScrollY);
  }
  std::string ExploredFile() const { return "user/Map/" + std::to_string(MiniMapNo) + ".MapData"; }

  std::vector<uint16_t> colours_;
};

TEST_F(MiniMapEntry, AMapOfSceneMode2IsExploredKeptAndShownAgain) {
  ASSERT_NE(px_MapFrame, nullptr);
  // Standing in the bottom right corner, the screen shows the last piece.
  EnterMiniMap(1500, 1100);
  ASSERT_TRUE(px_MapFrame->Visible) << "the mini-map shows on a map of scene mode 2";
  EXPECT_EQ(px_MapFrame->ShownMap(), Map);
  WorldFrame();
  // The image is 100 x 75, a pixel for 16 map pixels; the screen from map x 780 on is in it.
  EXPECT_EQ(MiniMapPixel(99, 74), colours_[5]);
  EXPECT_EQ(MiniMapPixel(52, 70), colours_[4]) << "the tile of x 832..895";
  EXPECT_EQ(MiniMapPixel(46, 70), 0) << "the tile of x 704..767 stays off the screen";
  EXPECT_EQ(MiniMapPixel(10, 10), 0);

  // An event map of scene mode 0 hides the frame and keeps the explored cells.
  Receive(TBodyBuilder(12).I32(MiniMapAccount).U16(EventMapNo).U16(400).U16(300).U16(0));
  EXPECT_EQ(Player->MapNo, EventMapNo);
  EXPECT_FALSE(px_MapFrame->Visible);
  ASSERT_NE(CloudManage, nullptr);
  EXPECT_EQ(CloudManage->Direction, 32) << "clouds drift over a map of scene mode 0";
  std::vector<uint8_t> file;
  ASSERT_TRUE(ReadWholeFile(folder_.Folder() + ExploredFile(), file)) << "no explored cells";
  ASSERT_GT(file.size(), 6u);
  EXPECT_EQ(file[0], 0) << "the first piece was not seen";

  // Back in the top left corner, the corner seen before shows at once.
  EnterMiniMap(100, 100);
  ASSERT_TRUE(px_MapFrame->Visible);
  WorldFrame();
  EXPECT_EQ(MiniMapPixel(99, 74), colours_[5]) << "kept from the first visit";
  EXPECT_EQ(MiniMapPixel(10, 10), colours_[0]) << "seen now";
  EXPECT_EQ(MiniMapPixel(60, 10), 0) << "never seen";
}
}  // namespace
