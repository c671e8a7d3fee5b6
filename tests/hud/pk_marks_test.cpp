// The PK entry of the menu bar's fight pop-up marks the players near the local player: while the
// pick is armed each of them shows the marker over its figure on the screen, a player farther
// than 200 pixels does not, and the click that makes the pick puts the marks away.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>

#include "core/frame_globals.h"
#include "core/main_window.h"
#include "hud/game_fight.h"
#include "hud/game_popup_menu.h"
#include "tests/hud/hud_world_fixture.h"
#include "ui/button.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"

namespace {

constexpr int32_t NearId = 7101, CloseId = 7102, FarId = 7103;
constexpr uint32_t MarkColour = 0xE02080;

class PkMarks : public HudWorldTest {
 protected:
  void PrepareFiles() override {
    WritePictures({{"Diamond.bmp", EncodeSolidBmp(12, 12, MarkColour)}});
  }
  void SetUp() override {
    HudWorldTest::SetUp();
    if (HasFatalFailure()) return;
    // The local player stands at (400, 300): two players within reach, one beyond it.
    for (auto [id, x, y] : {std::tuple{NearId, 500, 300}, std::tuple{CloseId, 300, 420},
                            std::tuple{FarId, 400, 520}}) {
      TLookMessage other;
      other.Id = id;
      other.MapNo = 1;
      other.X = uint16_t(x);
      other.Y = uint16_t(y);
      other.Name = "p" + std::to_string(id);
      server_->Reply(OtherEnterMessage(other));
    }
    ASSERT_TRUE(FramesUntil([] { return HumManage->IndexOfId(FarId) != 0; }));
    ASSERT_TRUE(FramesUntil([] { return !Px_MsgPanel->Visible; }));
  }
  // The screen pixel in the middle of where a player's marker stands.
  uint16_t MarkPixel(int32_t id) {
    const TPlayers& p = *Players[size_t(HumManage->IndexOfId(id))];
    return Shown().Pixel(p.ScreenX, p.MarkAnchorY() - 6);
  }
  void ClickButton(const TPx_Button& b) {
    const TRect r = b.GetScreenRect();
    ClickAt((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
};

TEST_F(PkMarks, ThePkEntryMarksThePlayersWithinReachUntilThePickIsMade) {
  Input().Move(600, 150);
  Frame();
  EXPECT_NE(MarkPixel(NearId), Rgb(MarkColour));
  Qe_GamePopupMenu->Show();
  Frame();
  ClickButton(*Qe_GamePopupMenu->Buttons[1]);
  ASSERT_TRUE(Qe_GameFight->Visible);
  Frame();
  ClickButton(*Qe_GameFight->Buttons[2]);
  ASSERT_EQ(MouseMode, 1);
  Input().Move(600, 150);
  Frame();
  EXPECT_EQ(MarkPixel(NearId), Rgb(MarkColour));
  EXPECT_EQ(MarkPixel(CloseId), Rgb(MarkColour));
  EXPECT_NE(MarkPixel(FarId), Rgb(MarkColour));

  // A click on the bare ground ends the pick, and the marks with it.
  ClickAt(650, 200);
  Frame();
  EXPECT_EQ(MouseMode, 0);
  EXPECT_NE(MarkPixel(NearId), Rgb(MarkColour));
  EXPECT_NE(MarkPixel(CloseId), Rgb(MarkColour));
}

}  // namespace
