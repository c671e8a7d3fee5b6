// The debug view of the event zones, read back from the headless display:
// door cells in teal and mine cells in maroon around the local player's
// screen position, a role's zone as a blue frame over a purple hatch.
#include <gtest/gtest.h>

#include <string>

#include "media/picture_store.h"
#include "platform/backend.h"
#include "platform/display.h"
#include "platform/text_output.h"
#include "spriteblit/spriteblit.h"
#include "tests/kit/local_player.h"
#include "world/events/event_objects.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace {

class EventDebugView : public ::testing::Test {
 protected:
  void SetUp() override {
    SelectBackend(TBackendKind::Headless);
    fv_Init(0);
    fv_CheckMMX_Bit16(1);
    draw_.Initialize();
    PicDB = new TPx_CachePicDB;
    PicDB->SetDXDraw(&draw_);
    MakeLocalPlayer();
    Player->X = 1000;
    Player->Y = 800;
    Player->ScreenX = 400;
    Player->ScreenY = 300;
    Map = new TMap(&draw_, "");
    Map->ViewX = 100;
    Map->ViewY = 50;
  }
  void TearDown() override {
    delete Map;
    Map = nullptr;
    FreeLocalPlayer();
    delete PicDB;
    PicDB = nullptr;
  }
  uint16_t At(int32_t x, int32_t y) { return draw_.Surface()->Pixel(x, y); }
  static uint16_t Pixel(uint8_t r, uint8_t g, uint8_t b) {
    return TextPixel(TextRgb(r, g, b), false);
  }
  TDXDraw draw_;
  TEventTables tables_;
};

TEST_F(EventDebugView, ZonesShowTheirCellsAndRolesTheirFrames) {
  auto door = std::make_unique<TDoor>();
  door->X = 1020;  // one cell right of the player's feet
  door->Y = 800;
  door->Columns = 2;
  door->Rows = 0;  // one row
  tables_.Doors[1] = std::move(door);
  tables_.DoorCount = 1;
  auto mine = std::make_unique<TMine>();
  mine->X = 900;
  mine->Y = 700;
  tables_.Mines[1] = std::move(mine);
  tables_.MineCount = 1;
  auto role = std::make_unique<TRole>();
  role->X = 300;
  role->Y = 200;
  role->ZoneRadius = 20;
  tables_.Roles[1] = std::move(role);
  tables_.Roles[2] = std::make_unique<TRole>();  // no zone, no frame
  tables_.Roles[2]->X = 600;
  tables_.Roles[2]->Y = 400;
  tables_.RoleCount = 2;
  tables_.DrawDebugView();

  const uint16_t teal = Pixel(0, 128, 128), maroon = Pixel(128, 0, 0);
  const uint16_t blue = Pixel(0, 0, 255), purple = Pixel(128, 0, 128);
  struct Case {
    int32_t x, y;
    uint16_t pixel;
  };
  const Case cases[] = {
      {420, 300, teal},
      {439, 319, teal},
      {440, 300, teal},
      {459, 319, teal},
      {430, 310, 0},
      {460, 300, 0},
      {430, 320, 0},  // inside, past the columns and rows
      {300, 200, maroon},
      {319, 219, maroon},
      {310, 210, 0},
      {320, 200, 0},
      // The role's zone (280..320, 180..220 in map pixels) lies at
      // (180..220, 130..170) on screen.
      {179, 150, blue},
      {181, 150, blue},
      {200, 129, blue},
      {200, 170, blue},
      {200, 171, 0},
      {200, 150, purple},
      {201, 153, 0},
      {500, 350, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(At(c.x, c.y), c.pixel) << c.x << "," << c.y;
}

}  // namespace
