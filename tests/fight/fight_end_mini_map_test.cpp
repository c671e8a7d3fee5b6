// The mini-map frame around a fight fought on a map the mini-map explores: the fight's start
// puts the frame away, and its end, told by the scripted server over the socket, brings it back
// on the screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "fight/fight_field.h"
#include "tests/hud/hud_world_fixture.h"
#include "tools/body_builder.h"
#include "tools/fight_message_writer.h"
#include "world/map/map_frame.h"
#include "world/player/player.h"

namespace fight_end_mini_map_test {
namespace {

constexpr uint16_t GardenMap = 12501;  // a map of scene mode 2
constexpr uint16_t Wolf = 31201;
constexpr uint32_t FrameColour = 0x2060A0;

class FightEndMiniMap : public HudWorldTest {
 protected:
  FightEndMiniMap() { readEachFrame_ = true; }
  void PrepareFiles() override {
    WritePictures({{"panel17.bmp", EncodeSolidBmp(MapFrameWidth, MapFrameHeight, FrameColour)}});
    WriteNpcs({{.name = "Wolf", .kind = 6, .npcId = Wolf, .look = 301}});
  }
  uint16_t EntryMap() const override { return GardenMap; }
  void TearDown() override {
    delete FightField;
    FightField = nullptr;
    HudWorldTest::TearDown();
  }
  // A pixel of the frame's border, where only the frame's own picture lies.
  uint16_t FramePixel() { return Shown().Pixel(MapFrameLeft + 1, MapFrameTop + 1); }
};

TEST_F(FightEndMiniMap, TheFrameComesBackWhenTheWatchedFightEnds) {
  ASSERT_TRUE(Player->InMiniMapMode());
  ASSERT_TRUE(FramesUntil([&] { return FramePixel() == Rgb(FrameColour); }));

  server_->Reply(FightStartMessage(
      3, 0, {CellCombatant(4, 2, OwnId, 255, 255), CellCombatant(1, 6, Wolf, 1, 2)}));
  ASSERT_TRUE(FramesUntil([] { return FightField != nullptr && FCtrl->DispatchHold == 0; }));
  Frame();
  EXPECT_NE(FramePixel(), Rgb(FrameColour)) << "the fight puts the frame away";

  server_->Reply(TBodyBuilder(11, 0).I32(OwnId).U16(0));
  ASSERT_TRUE(FramesUntil([] { return FightField == nullptr && Form1->TransKind == 0; }));
  EXPECT_TRUE(FramesUntil([&] { return FramePixel() == Rgb(FrameColour); }));
}

}  // namespace
}  // namespace fight_end_mini_map_test
