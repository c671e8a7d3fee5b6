// Which figure the character pass draws for another player on water, read
// back from the frame buffer: every figure of the sets is a square of a
// colour of its own, the boat's layers smaller each, so that the colours a
// frame holds name the figures drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "media/picture_store.h"
#include "media/role_show.h"
#include "platform/display.h"
#include "tests/kit/pixel565.h"
#include "tests/kit/software_store.h"
#include "tests/world/characters/world_fixture.h"
#include "tools/jma_writer.h"
#include "tools/program_folder.h"
#include "world/characters/players.h"
#include "world/player/player.h"

namespace {
// A figure of 16 one-frame poses, a size x size square of one colour.
JmaAction Square(int32_t figure, int32_t size, uint32_t rgb) {
  JmaAction a;
  a.name = std::to_string(figure) + ".act";
  a.framesPerPose = std::vector<uint8_t>(16, 1);
  for (int32_t pose = 0; pose < 16; ++pose) {
    JmaFrameSpec frame;
    frame.canvasWidth = 64;
    frame.canvasHeight = 64;
    frame.anchorX = uint16_t(32 - size / 2);
    frame.anchorY = uint16_t(32 - size / 2);
    frame.width = uint32_t(size);
    frame.height = uint32_t(size);
    frame.pixels.assign(size_t(size) * size_t(size), 1);
    a.frames.push_back(frame);
  }
  a.palette[1] = rgb;
  return a;
}

// The figures by set, with their colours.
struct TSetFigures {
  const char* set;
  Trole_show** global;
  std::vector<std::pair<int32_t, uint32_t>> figures;
  int32_t size;
};
const TSetFigures Sets[] = {
    {"001",
     &RoleShow001,
     {{1000, 0xF00000},
      {1016, 0x00F000},
      {1020, 0x0000F0},
      {1043, 0xF0F000},
      {1525, 0x00F0F0},
      {1300, 0xF000F0}},
     30},
    {"002", &RoleShow002, {{2000, 0x808080}}, 30},
    {"002b", &RoleShow002b, {{2600, 0xC04000}}, 40},
    {"002bh", &RoleShow002bh, {{2700, 0x00C040}}, 20},
    {"002bc", &RoleShow002bc, {{2800, 0x4000C0}}, 10},
};

class WaterFigures : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StartSoftwareStore(draw_, store_, buffer_, 0);
    PicDB = &store_;
    for (const TSetFigures& s : Sets) {
      std::vector<JmaAction> actions;
      for (const auto& [figure, rgb] : s.figures) {
        actions.push_back(Square(figure, s.size, rgb));
        colours_[Rgb565(rgb)] = figure;
      }
      const JmaFiles files = EncodeJma(actions);
      folder_.Write(std::string("jma\\") + s.set + ".jma", files.jma);
      folder_.Write(std::string("jma\\") + s.set + ".jxa", files.jxa);
      *s.global = new Trole_show(s.set, 1);
    }
    HumManage->WorldReady = true;
    // The local player stands far off the screen, so that only the other
    // player is drawn.
    Player->PlaceAt(5000, 5000);
    TPlayers& p = *THumManage::MakePlayer(1);
    p.Id = 3001;
    p.Present = true;
    p.BodyType = 1;
    p.PlaceAt(400, 300);
    p.Ground = 2;
    HumManage->UpdateHighestSlot();
  }
  void TearDown() override {
    Form1->DisplayFlag = 0;
    for (const TSetFigures& s : Sets) {
      delete *s.global;
      *s.global = nullptr;
    }
    PicDB = nullptr;
    WorldTest::TearDown();
  }

  // The figures whose colour the frame holds after the character pass.
  std::set<int32_t> Drawn() {
    std::fill(buffer_.begin(), buffer_.end(), uint16_t(0));
    HumManage->BuildDrawList();
    HumManage->DrawHumans();
    std::set<int32_t> drawn;
    for (const uint16_t p : buffer_)
      if (const auto it = colours_.find(p); it != colours_.end()) drawn.insert(it->second);
    return drawn;
  }

  ProgramFolder folder_;
  TDXDraw draw_;
  TPx_CachePicDB store_;
  std::vector<uint16_t> buffer_;
  std::map<uint16_t, int32_t> colours_;
};

TEST_F(WaterFigures, TheRulesPickTheBoatOrTheWaterFigure) {
  struct TCase {
    const char* name;
    uint16_t mapNo;
    uint8_t displayFlag;
    uint8_t teamState;
    int32_t memberCount;
    uint32_t shipFigure;
    std::set<int32_t> drawn;
  };
  const TCase cases[] = {
      {"the boat's three layers", 57401, 0, 0, 0, 0, {2600, 2700, 2800}},
      {"the boat's three layers, the other lake", 60441, 1, 0, 0, 0, {2600, 2700, 2800}},
      {"the boat without its third layer", 61441, 0, 0, 0, 0, {2600, 2700}},
      {"water elsewhere", 1, 0, 0, 0, 0, {1016}},
      {"the display flag", 1, 1, 0, 0, 0, {1000}},
      {"the display flag before map 60000", 60000, 1, 0, 0, 0, {1000}},
      {"map 60000", 60000, 0, 0, 0, 0, {1525}},
      {"a ship's figure", 1, 0, 0, 0, 1300, {1300}},
      {"four party members", 1, 0, 0, 4, 0, {1043}},
      {"a party member is not drawn", 1, 0, 2, 0, 0, {}},
  };
  TPlayers& p = *Players[1];
  for (const TCase& c : cases) {
    Player->MapNo = c.mapNo;
    Form1->DisplayFlag = c.displayFlag;
    p.TeamState = c.teamState;
    p.MemberCount = c.memberCount;
    p.ShipFigure = c.shipFigure;
    EXPECT_EQ(Drawn(), c.drawn) << c.name;
  }
}
}  // namespace

namespace {
// A see-through player (the debug panel's switch) is drawn blended with what lies under it: its
// figure shows, but in none of its own colours.
TEST_F(WaterFigures, ASeeThroughFigureIsBlendedWithTheGround) {
  TPlayers& p = *Players[1];
  Player->MapNo = 1;
  p.Ground = 0;
  const std::set<int32_t> solid = Drawn();
  ASSERT_FALSE(solid.empty()) << "the figure is drawn in its colour";
  const auto lit = [&] {
    return std::count_if(buffer_.begin(), buffer_.end(), [](uint16_t px) { return px != 0; });
  };
  const auto solidPixels = lit();
  p.Transparent = 1;
  EXPECT_TRUE(Drawn().empty()) << "no pixel keeps the figure's own colour";
  EXPECT_EQ(lit(), solidPixels) << "the figure covers the same pixels, blended";
  p.Transparent = 0;
  EXPECT_EQ(Drawn(), solid);
}
}  // namespace
