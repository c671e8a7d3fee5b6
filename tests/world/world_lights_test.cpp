// The lights that belong to the world's figures, started as the server starts them over the
// scripted server's socket and read back from the screen: the wedding ring at a player's feet,
// the light of action 59, the cart's bonus light, the light over the grill NPCs and the prize
// an event NPC hands over. They are drawn with the figures into the world's frame, so the
// player sees them where the figure stands.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/frame_globals.h"
#include "platform/virtual_keys.h"
#include "tests/hud/hud_world_fixture.h"
#include "tests/kit/demo_script.h"
#include "tests/kit/scoped_working_folder.h"
#include "tools/body_builder.h"
#include "tools/event_pack_writer.h"
#include "tools/server_script.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/events/map_npc.h"
#include "world/player/player.h"

namespace world_lights_test {
namespace {

// Walker, as the demo names the player it marries.
constexpr int32_t WalkerId = 3001;
// The pictures of the lights, each a solid colour of its own.
constexpr uint32_t RingColour = 0xE04080, PoseColour = 0x40C0E0, BonusColour = 0xF80000,
                   GrillColour = 0x80E040, PrizeColour = 0xE0C020;
constexpr int32_t LightWidth = 40, FrameHeight = 20;
// A map of the grill, with its event NPC standing on it.
constexpr uint16_t GrillMap = 12406;
constexpr uint16_t GrillNpcId = 38056;
constexpr uint8_t GrillRole = 1;

// A strip of rows frames, one colour.
PackMember LightStrip(int32_t number, int32_t rows, uint32_t colour) {
  return {"L" + std::to_string(number) + ".bmp",
          EncodeSolidBmp(LightWidth, FrameHeight * rows, colour)};
}

class WorldLights : public HudWorldTest {
 protected:
  void PrepareFiles() override {
    WritePictures({LightStrip(10247, 14, RingColour), LightStrip(10006, 1, PoseColour),
                   LightStrip(10174, 12, BonusColour), LightStrip(10514, 1, GrillColour),
                   LightStrip(10552, 1, PrizeColour)});
    WriteNpcs({{.name = "Cook", .kind = 3, .npcId = GrillNpcId, .look = 301}});
    TRole role;
    role.Id = GrillRole;
    role.NpcId = GrillNpcId;
    role.X = 500;
    role.Y = 300;
    role.MoveKind = 1;
    role.Direction = 2;
    EveBlob blob;
    blob.title = "Grill";
    blob.roles = {role};
    const std::vector<uint8_t> pack =
        EventPack({{std::to_string(GrillMap) + ".eve", EncodeEveBlob(blob)}});
    folder_.Write("Data/Eve.Emg", std::string(pack.begin(), pack.end()));
    // The event pack is read from the working folder.
    working_.emplace(folder_.Path());
  }
  uint16_t EntryMap() const override { return GrillMap; }
  void SetUp() override {
    HudWorldTest::SetUp();
    if (HasFatalFailure()) return;
    TLookMessage other;
    other.Id = WalkerId;
    other.MapNo = GrillMap;
    other.X = 300;
    other.Y = 300;
    other.Name = "Walker";
    server_->Reply(OtherEnterMessage(other));
    ASSERT_TRUE(FramesUntil([] { return HumManage->IndexOfId(WalkerId) != 0; }));
    ASSERT_TRUE(FramesUntil([] { return !Px_MsgPanel->Visible; }));
  }
  const TPlayers& Other() const { return *Players[size_t(HumManage->IndexOfId(WalkerId))]; }
  static const TMapNpc* GrillNpc() { return MapNpcs[GrillRole]; }
  // The middle of a light's frame drawn over the point (x, y), its bottom at y + lift.
  uint16_t LightPixel(int32_t x, int32_t y, int32_t lift = 0) {
    return Shown().Pixel(x, y + lift - FrameHeight / 2);
  }
  // Frames run until the screen shows the colour where the light stands.
  bool ShowsLight(const std::function<uint16_t()>& pixel, uint32_t colour) {
    return FramesUntil([&] { return pixel() == Rgb(colour); });
  }

  std::optional<ScopedWorkingFolder> working_;
};

TEST_F(WorldLights, TheWeddingRingShowsAtTheFeetOfBothPartnersAndGoesWhenItHasPlayed) {
  ASSERT_NE(LightPixel(Player->ScreenX + 9, Player->ScreenY), Rgb(RingColour));
  server_->Reply(TBodyBuilder(45, 14).I32(OwnId).I32(WalkerId));
  auto own = [&] { return LightPixel(Player->ScreenX + 9, Player->ScreenY); };
  auto other = [&] { return LightPixel(Other().ScreenX + 9, Other().ScreenY); };
  ASSERT_TRUE(ShowsLight(own, RingColour));
  EXPECT_EQ(other(), Rgb(RingColour));
  // Fourteen frames of 80 ms, played once.
  EXPECT_TRUE(FramesUntil([&] { return own() != Rgb(RingColour) && !Player->RingLight; }));
  EXPECT_NE(other(), Rgb(RingColour));
}

// The demo's block as the demo server plays it: the chat line "celebrate" rings Walker.
TEST_F(WorldLights, TheDemoServersCelebrationRingsWalker) {
  std::istringstream block(
      DemoScriptBlock("# ---- The wedding ring (begin)", "# ---- The wedding ring (end)"));
  std::vector<TScriptLine> lines;
  std::string error;
  ASSERT_TRUE(ReadServerScript(block, "wedding ring", lines, error)) << error;
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_TRUE(AddScriptStep(*server_, lines[0]));
  auto walker = [&] { return LightPixel(Other().ScreenX + 9, Other().ScreenY); };
  ASSERT_NE(walker(), Rgb(RingColour));
  Input().Key(vkReturn);
  Input().Text("celebrate");
  Input().Key(vkReturn);
  EXPECT_TRUE(ShowsLight(walker, RingColour));
}

TEST_F(WorldLights, ThePoseOfActionFiftyNineLightsThePlayer) {
  auto pose = [&] { return LightPixel(Other().ScreenX, Other().ScreenY); };
  ASSERT_NE(pose(), Rgb(PoseColour));
  server_->Reply(TBodyBuilder(32, 2).I32(WalkerId).U8(59));
  EXPECT_TRUE(ShowsLight(pose, PoseColour));
}

TEST_F(WorldLights, ACartOfKindOneGlowsOverThePlayer) {
  // Additive at level 210 over the black ground: the red of the picture, a little darker.
  auto glow = [&] { return LightPixel(Player->ScreenX, Player->ScreenY, 50); };
  auto red = [](uint16_t p) { return p >> 11; };
  ASSERT_EQ(red(glow()), 0);
  server_->Reply(TBodyBuilder(23, 69).I32(OwnId).U8(0).I32(0).I32(0).U8(1).U8(0));
  EXPECT_TRUE(FramesUntil([&] { return red(glow()) >= 20 && (glow() & 0x07FF) == 0; }));
}

TEST_F(WorldLights, TheGrillNpcIsLitWhileThePlayerGrillsAtIt) {
  ASSERT_NE(GrillNpc(), nullptr);
  auto grill = [&] { return LightPixel(GrillNpc()->ScreenX, GrillNpc()->ScreenY); };
  ASSERT_NE(grill(), Rgb(GrillColour));
  server_->Reply(TBodyBuilder(20, 53).U8(1).U8(GrillRole));
  EXPECT_TRUE(ShowsLight(grill, GrillColour));
}

TEST_F(WorldLights, ThePrizeLightRisesOverTheNpcThatHandsItOver) {
  ASSERT_NE(GrillNpc(), nullptr);
  auto prize = [&] { return LightPixel(GrillNpc()->ScreenX - 13, GrillNpc()->ScreenY - 63); };
  ASSERT_NE(prize(), Rgb(PrizeColour));
  server_->Reply(TBodyBuilder(23, 106).U8(GrillRole).U8(0).U16(46131));
  EXPECT_TRUE(ShowsLight(prize, PrizeColour));
}

}  // namespace
}  // namespace world_lights_test
