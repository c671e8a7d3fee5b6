// The status bar's money button, with the pointer resting on it: its tip tells the money the
// player carries, as the server's money messages leave it.
#include <gtest/gtest.h>

#include <string>

#include "hud/main_status.h"
#include "platform/codepage.h"
#include "tests/hud/hud_world_fixture.h"
#include "tools/body_builder.h"
#include "ui/gr_basic.h"
#include "world/player/player.h"

namespace {

class MoneyTip : public HudWorldTest {};

struct TTipCase {
  const char* name;
  std::string message;
  int32_t money;
  const char* tip;
};

TEST_F(MoneyTip, TheMoneyButtonsTipShowsThePurse) {
  const TTipCase cases[] = {
      {"the server's count", TBodyBuilder(26, 4).I32(1500).I32(0), 1500, "เงินทอง: 1500ตำลึง"},
      {"money given", TBodyBuilder(26, 1).I32(250), 1750, "เงินทอง: 1750ตำลึง"},
      {"money taken", TBodyBuilder(26, 2).I32(1650), 100, "เงินทอง: 100ตำลึง"},
  };
  const TPx_FixedButton& button = Px_MainStatus->Buttons[0];
  const TPoint at = button.GetScreenPos();
  Input().Move(at.X + 13, at.Y + 13);
  for (const TTipCase& c : cases) {
    SCOPED_TRACE(c.name);
    Deliver(c.message, [&] { return Player->Money == c.money; });
    Frame();
    // The tip's box is as wide as its text: its navy frame stands where this text ends.
    const THintBox shown = HintBoxAt(at.X, at.Y, cp874(c.tip));
    const int32_t y = shown.Box.Top + shown.Box.Height() / 2;
    EXPECT_EQ(Shown().Pixel(shown.Box.Right - 1, y), Rgb(0x000080)) << "the frame's right edge";
    EXPECT_EQ(Shown().Pixel(shown.Box.Left, y), Rgb(0x000080)) << "the frame's left edge";
    EXPECT_NE(Shown().Pixel(shown.Box.Right, y), Rgb(0x000080)) << "nothing of a longer text";
    const THintBox zero = HintBoxAt(at.X, at.Y, cp874("เงินทอง: 0 ตำลึง"));
    EXPECT_NE(Shown().Pixel(zero.Box.Right - 1, y), Rgb(0x000080)) << "not the tip of no money";
  }
}
}  // namespace
