// The developer's panel as a staff player uses it: clicks on its buttons through the display's
// input path, the requests they send at the scripted server, the mouse modes they arm, and the
// rights that keep an ordinary player's clicks without effect.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/frame_globals.h"
#include "core/protocol.h"
#include "fight/calculator.h"
#include "hud/debug_menu.h"
#include "platform/codepage.h"
#include "tests/hud/hud_world_fixture.h"
#include "tools/body_builder.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "world/player/player.h"

namespace {

// An id of the staff's rights class 2, which may refill and gain levels.
constexpr int32_t DebugStaffId = 7;

class DebugPanel : public HudWorldTest {
 protected:
  int32_t EntryId() const override { return Staff() ? DebugStaffId : OwnId; }
  virtual bool Staff() const { return true; }
  void SetUp() override {
    HudWorldTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(FramesUntil([] { return !Px_MsgPanel->Visible; }));
    Ko_DebugMenu->Show();
    Frame();
    sent_ = server_->Received().size();
  }
  // A click on the panel's button of a caption.
  void Click(const char* caption) {
    const TPx_Button* b = Ko_DebugMenu->ButtonOf(cp950(caption));
    ASSERT_NE(b, nullptr) << caption;
    const TRect r = b->GetScreenRect();
    ClickAt((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  // The server's statistic for the local player, dispatched.
  void Stat(uint8_t code, int32_t value) {
    server_->Reply(TBodyBuilder(8, 1).U8(code).U8(1).I32(value).I32(0));
  }
  // The 8/1 requests that reached the server since the panel opened, once at least n did.
  std::vector<std::string> Changes(size_t n) {
    const auto of = [this] {
      std::vector<std::string> found;
      const std::vector<std::string> all = server_->Received();
      for (size_t i = sent_; i < all.size(); ++i)
        if (all[i].size() >= 2 && uint8_t(all[i][0]) == 8 && uint8_t(all[i][1]) == 1)
          found.push_back(all[i]);
      return found;
    };
    EXPECT_TRUE(FramesUntil([&] { return of().size() >= n; }));
    for (int i = 0; i < 3; ++i) Frame();
    return of();
  }
  static std::string Change(uint16_t target, uint8_t kind, int32_t value) {
    return TBodyBuilder(8, 1).U16(target).U8(kind).I32(value).U8(0);
  }
  size_t sent_ = 0;
};

TEST_F(DebugPanel, RefillSendsHpThenSp) {
  Deliver(TBodyBuilder(8, 1).U8(205).U8(1).I32(640).I32(0), [] { return Player->MaxHp == 640; });
  Deliver(TBodyBuilder(8, 1).U8(206).U8(1).I32(210).I32(0), [] { return Player->MaxSp == 210; });
  sent_ = server_->Received().size();
  Click("加血");
  EXPECT_EQ(Changes(2),
            (std::vector<std::string>{Change(0, 25, Player->MaxHp), Change(0, 26, Player->MaxSp)}));
}

TEST_F(DebugPanel, TheExperienceRequestStopsAtLevel200AndMendsTheLevelEditor) {
  Deliver(TBodyBuilder(8, 1).U8(35).U8(1).I32(195).I32(0), [] { return Player->Level == 195; });
  struct Case {
    const char* levels;
    const char* shown;  // the level editor afterwards
    uint8_t reached;
  };
  for (const Case& c : {Case{"500", "1", 196}, Case{"10", "5", 200}}) {
    sent_ = server_->Received().size();
    Ko_DebugMenu->LevelEditor->SetText(c.levels);
    Click("得經驗值");
    const int64_t want = TCalculator::TotalExp(c.reached, 0) - int64_t(Player->Experience);
    EXPECT_EQ(Changes(1), (std::vector<std::string>{Change(0, 36, int32_t(want))})) << c.levels;
    EXPECT_EQ(Ko_DebugMenu->LevelEditor->Text, c.shown);
  }
  // A target that is neither the player nor a general sends nothing.
  sent_ = server_->Received().size();
  Ko_DebugMenu->TargetEditor->SetText("7");
  Click("得經驗值");
  EXPECT_TRUE(Changes(0).empty());
}

// The mode buttons ask for function 105, which the rights table grants to no class: even the
// staff's clicks arm nothing.
TEST_F(DebugPanel, ButtonsOfTheUngrantedFunctionDoNothingEvenForStaff) {
  for (const char* caption : {"Pk", "加入隊", "觀戰", "參戰", "交易", "易將", "加入友"}) {
    MouseMode = 0;
    Click(caption);
    EXPECT_EQ(MouseMode, 0) << caption;
  }
}

TEST_F(DebugPanel, CloseOnlyHidesThePanel) {
  Click("關閉");
  EXPECT_FALSE(Ko_DebugMenu->Visible);
}

class DebugPanelWithoutRights : public DebugPanel {
 protected:
  bool Staff() const override { return false; }
};

TEST_F(DebugPanelWithoutRights, RefusedButtonsDoNothing) {
  MouseMode = 0;
  Click("加血");
  Click("得經驗值");
  Click("Pk");
  EXPECT_TRUE(Changes(0).empty());
  EXPECT_EQ(MouseMode, 0);
  // A button that asks no right still acts.
  Click("關閉");
  EXPECT_FALSE(Ko_DebugMenu->Visible);
}

}  // namespace
