#pragma once
// The dispatcher with what the sky's owners draw with: a fake clock, a
// seeded random source, a picture store on the headless display whose
// software blits go into a frame buffer of one fill colour, a pack of the
// weather, cloud and light pictures (solid strips, each frame a colour of
// its own name), a 2400 x 1800 map at view (0, 0), the character manager
// and the item table's water-ball records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "items/item_table.h"
#include "media/picture_store.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/random.h"
#include "tests/kit/dispatch_fixture.h"
#include "tests/kit/software_store.h"
#include "tools/bmp_writer.h"
#include "tools/pack_writer.h"
#include "tools/program_folder.h"
#include "tools/record_file_writer.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace sky_test {

// The buffer's fill before a frame is drawn.
constexpr uint16_t Fill = 0x1082;
// Every picture of the pack: its name, the width and the frame height, the frame count.
struct TStrip {
  const char* Name;
  int32_t Width, FrameHeight, Frames;
  uint32_t Rgb;
};
inline const std::vector<TStrip>& Strips() {
  static const std::vector<TStrip> strips = {
      {"icon_leaves", 8, 8, 5, 0x806020},  {"icon_Snow1", 4, 4, 4, 0xF0F0F0},
      {"icon_Snow2", 6, 6, 4, 0xE0E0E0},   {"icon_Rains1", 4, 16, 6, 0x8080C0},
      {"icon_Rains2", 4, 20, 6, 0x8080E0}, {"icon_Star1", 10, 10, 11, 0x404000},
      {"Bribe1", 10, 10, 6, 0xC0A000},     {"Bribe2", 12, 12, 6, 0xC0B000},
      {"cloud1", 300, 200, 1, 0xF0F0F0},   {"cloud2", 300, 200, 1, 0xF0F0F0},
      {"cloud3", 300, 200, 1, 0xF0F0F0},   {"cloud4", 300, 200, 1, 0xF0F0F0},
      {"cloud5", 300, 200, 1, 0xF0F0F0},   {"L10579", 16, 16, 4, 0x303030},
      {"L10578", 16, 16, 4, 0x303030},     {"L10581", 16, 16, 4, 0x303030},
      {"L10310", 8, 8, 22, 0x606060},      {"L10046", 8, 8, 13, 0x606060},
      {"L10047", 8, 8, 11, 0x606060},      {"L10048", 8, 8, 4, 0x606060},
      {"L10763", 8, 8, 13, 0x606060},      {"L10764", 8, 8, 11, 0x606060},
      {"7001", 8, 8, 1, 0x0000C0},         {"7002", 8, 8, 1, 0x00C000},
  };
  return strips;
}
constexpr uint16_t BallItem = 46089, BallItem2 = 46193;

class SkyTest : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    clock_ = std::make_unique<TFakeClock>(100000);
    SetRandSeed(7);
    StartSoftwareStore(draw_, store_, buffer_, Fill);
    std::vector<PackMember> members;
    for (const TStrip& s : Strips())
      members.push_back(
          {std::string(s.Name) + ".bmp", EncodeSolidBmp(s.Width, s.FrameHeight * s.Frames, s.Rgb)});
    folder_.Write("pic\\images40.Bmg", EncodePack(members));
    store_.RegisterPack(AppPath + "pic\\images40.Bmg");
    PicDB = &store_;
    Map = new TMap(nullptr, "");
    Map->Width = 2400;
    Map->Height = 1800;
    Own(HumManage);
    FItem = new TFItem;
    FItem->ReadRecords(table_rows::ItemFile()
                           .Add(table_rows::Item(BallItem).Picture(7001))
                           .Add(table_rows::Item(BallItem2).Picture(7002))
                           .Bytes());
    Player->Id = 5000;
    Player->PlaceAt(400, 300);
  }
  void TearDown() override {
    HumManage->ClearPlayers();
    delete FItem;
    FItem = nullptr;
    delete Map;
    Map = nullptr;
    PicDB = nullptr;
    DispatcherTest::TearDown();
    clock_.reset();
  }
  uint16_t At(int32_t x, int32_t y) const { return buffer_[size_t(y) * 800 + size_t(x)]; }
  void Refill() { std::fill(buffer_.begin(), buffer_.end(), Fill); }
  // Another player on the map at a point, in the first free slot.
  TPlayers& Other(int32_t id, int32_t x, int32_t y) {
    TPlayers& p = *HumManage->EnterPlayer(id);
    p.Id = id;
    p.Present = true;
    p.PlaceAt(x, y);
    return p;
  }

  std::unique_ptr<TFakeClock> clock_;
  ProgramFolder folder_;
  TDXDraw draw_;
  TPx_CachePicDB store_;
  std::vector<uint16_t> buffer_;
};

}  // namespace sky_test
