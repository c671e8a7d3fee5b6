// The warship dock's keeper of the demo over the sample game's own files: the player stands on
// the lake map, the Harbourmaster by the pier is clicked through the display, the talk request
// reaches the scripted server, and the demo server's answer to it opens the dock with the
// player's two warships.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/select_server.h"
#include "games/water_war_inn_form.h"
#include "tests/hud/hud_world_fixture.h"
#include "tests/kit/built_sample_game.h"
#include "tests/kit/demo_script.h"
#include "tests/kit/scoped_working_folder.h"
#include "tools/body_builder.h"
#include "world/player/player.h"

namespace harbour_keeper_test {
namespace {
// Where the sample puts the Harbourmaster on the lake map. The player comes there as through the
// sample map's door, to (700, 500), which puts the view at (300, 200).
constexpr int32_t KeeperX = 740 - 300, KeeperY = 380 - 200;

class HarbourKeeper : public HudWorldTest {
 protected:
  void PrepareFiles() override {
    CopyBuiltSampleGame(folder_.Path());
    std::filesystem::remove_all(folder_.Path() / "Mp3s");
    // No status service: nothing listens on port 1.
    folder_.Write("Setup.ini", "[System]\r\nLightAddress=127.0.0.1\r\nStatusPort=1\r\n");
    // The event pack is read from the working folder's Data.
    working_.emplace(folder_.Path());
  }
  // Message 12 moves the player to the lake map (12000) at (700, 500), as the demo's door does;
  // the arrival is answered with the world ready (5/4).
  void GoToTheLake() {
    // The fixture enters the world without the login, which would have closed the sample's
    // server list over the middle of the screen.
    if (Px_SelectServer) Px_SelectServer->Hide();
    server_->Reply(TBodyBuilder(12).I32(OwnId).U16(12000).U16(700).U16(500).U16(0));
    ASSERT_TRUE(FramesUntil([] { return Player->MapNo == 12000 && Form1->TransKind == 0; }));
    server_->Reply(TBodyBuilder(5, 4));
    for (int32_t k = 0; k < 5; ++k) Frame();
    MarkRequests();
  }
  std::optional<ScopedWorkingFolder> working_;
};

TEST_F(HarbourKeeper, AClickOnTheHarbourmasterIsAnsweredWithTheDock) {
  const std::vector<std::string> replies =
      DemoScriptBodies("# ---- The harbour keeper (begin)", "# ---- The harbour keeper (end)");
  // The click's answer, then the touch's.
  ASSERT_EQ(replies.size(), 4u);
  ASSERT_NO_FATAL_FAILURE(GoToTheLake());
  ClickAt(KeeperX, KeeperY + 4);
  const std::vector<std::string> talk = SentSinceMark(20);
  ASSERT_EQ(talk.size(), 1u) << "a click on the keeper asks for a talk";
  EXPECT_EQ(talk[0].substr(0, 4), std::string("\x14\x01\x01\x00", 4)) << "role 1";
  for (size_t k = 0; k + 1 < replies.size(); ++k) server_->Reply(replies[k]);
  // The dock's own picture stands at (274, 28), over the lake.
  ASSERT_TRUE(FramesUntil([this] { return Shown().Pixel(274 + 8, 28 + 200) == Rgb(0x203848); }));
  EXPECT_TRUE(WaterWarInnForm->Visible);
  EXPECT_EQ(Player->Ships[1].ItemId, 21);
  EXPECT_EQ(Player->Ships[2].ItemId, 23);
  EXPECT_EQ(WaterWarInnForm->SelectedShip, 1) << "the fighting ship is chosen";
  EXPECT_EQ(WaterWarInnForm->BoatCells[2].ItemId, 23u) << "the second boat cell shows its ship";
}
}  // namespace
}  // namespace harbour_keeper_test
