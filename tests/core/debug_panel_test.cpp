// The main window's debug panel for a developer entered over the scripted server's socket: the
// test window's button shows it, and its standard buttons, clicked through the form kit, end a
// frozen frame or start a transition, count in the memo, squash nobody outside a fight, send the
// raw test frame and the fight request to the server, and show the cloud level and the party
// tree.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/frame_globals.h"
#include "core/main_window.h"
#include "hud/test_form1.h"
#include "platform/forms.h"
#include "tests/hud/hud_world_fixture.h"
#include "tools/body_builder.h"
#include "tools/character_message_writer.h"
#include "ui/button.h"
#include "world/characters/hum_manage.h"
#include "world/player/player.h"
#include "world/sky/cloud_manage.h"

namespace {
// A developer id: rights class 2, allowed function 50.
constexpr int32_t PanelDeveloperId = 7;

class DebugPanel : public HudWorldTest {
 protected:
  int32_t EntryId() const override { return PanelDeveloperId; }
  void SetUp() override {
    HudWorldTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Ko_TestForm1->Visible);
    ClickOn(*Ko_TestForm1->TestButton);
    ASSERT_TRUE(Form1->TabControl2->Visible);
  }
  template <typename T = TButton>
  static T& Control(const char* name) {
    auto* c = dynamic_cast<T*>(Form1->FindComponent(name));
    EXPECT_NE(c, nullptr) << name;
    return *c;
  }
  static void Press(const char* name) { Control(name).Click(); }
  static std::vector<std::string> MemoLines() { return Form1->Memo1->Lines.Strings; }
};

TEST_F(DebugPanel, ButtonOneEndsAFrozenFrameThenStartsTheDarkening) {
  Press("Button10");
  EXPECT_EQ(Form1->TransKind, 1) << "nothing frozen: transition 1 starts";
  ASSERT_TRUE(FramesUntil([] { return Form1->TransKind == 0 && Form1->ShowFrozen == 1; }));
  Press("Button10");
  EXPECT_EQ(Form1->ShowFrozen, 0);
  EXPECT_EQ(FrozenBuf, nullptr) << "the frozen copy is freed";
  EXPECT_EQ(Form1->TransKind, 0);
  Press("Button10");
  EXPECT_EQ(Form1->TransKind, 1);
}

TEST_F(DebugPanel, TheStateButtonCountsToFourAndAgainInTheMemo) {
  Form1->Memo1->Clear();
  for (int i = 0; i < 6; ++i) Press("Button28");
  EXPECT_EQ(MemoLines(), (std::vector<std::string>{"1", "2", "3", "4", "0", "1"}));
}

TEST_F(DebugPanel, SquashAndStretchDoNothingOutsideAFight) {
  const uint8_t a = Player->EffectA, b = Player->EffectB;
  Press("Button31");
  Press("Button32");
  EXPECT_EQ(Player->EffectA, a);
  EXPECT_EQ(Player->EffectB, b);
  EXPECT_EQ(Form1->TransKind, 0);
}

TEST_F(DebugPanel, TheTestFrameAndTheFightRequestReachTheServer) {
  Press("Button33");
  Press("Button35");
  const std::vector<std::string> raw = SentSinceMark(50);
  ASSERT_EQ(raw.size(), 1u);
  ASSERT_EQ(raw[0].size(), 10u) << "two random bytes end it";
  EXPECT_EQ(raw[0].substr(0, 8), TBodyBuilder(50, 1).U8(0).U8(2).U8(3).U8(2).U16(10000).Bytes());
  MarkRequests();
  Press("Button35");
  EXPECT_EQ(SentSinceMark(11), std::vector<std::string>{TBodyBuilder(11, 250).Bytes()});
}

TEST_F(DebugPanel, TheScrollBarsShowTheirPlaceAndTheFourthLevelsTheClouds) {
  EXPECT_EQ(Control<TLabel>("Label8").Caption, "10");
  Control<TScrollBar>("ScrollBar4").SetPosition(40);
  EXPECT_EQ(Control<TLabel>("Label8").Caption, "40");
  EXPECT_EQ(CloudManage->CloudLevel, 40);
  Control<TScrollBar>("ScrollBar2").SetPosition(200);
  EXPECT_EQ(Control<TLabel>("Label6").Caption, "200");
}

TEST_F(DebugPanel, ThePartyButtonShowsTheTreeOfTheLocalPlayer) {
  EXPECT_FALSE(Form1->Panel1->Visible);
  Press("Button3");
  EXPECT_TRUE(Form1->Panel1->Visible);
  TTreeNodes& items = Form1->TreeView1->Items;
  ASSERT_GE(items.TopCount(), 1);
  TTreeNode* own = items.Top(0);
  EXPECT_EQ(own->Text, std::to_string(PanelDeveloperId));
  ASSERT_GE(own->Count(), 4);
  EXPECT_EQ(own->Item(0)->Text, "TeamStatus: 0");
  EXPECT_EQ(own->Item(1)->Text, "LeaderID: 0");
  EXPECT_EQ(own->Item(2)->Text, "PartnerNum: 0");
  EXPECT_EQ(own->Item(3)->Text, "NpcCount: 0");
}

// With a party the server made, the tree names the role, the leader and the member, and the
// member's own group follows the local player's.
TEST_F(DebugPanel, ThePartyTreeHoldsThePartyTheServerMade) {
  constexpr int32_t memberId = 7301;
  TLookMessage other;
  other.Id = memberId;
  other.MapNo = 1;
  other.X = 420;
  other.Y = 320;
  other.Name = "Liu";
  Deliver(OtherEnterMessage(other), [] { return HumManage->OnMap(memberId) != nullptr; });
  Deliver(TBodyBuilder(13, 5).I32(PanelDeveloperId).I32(memberId),
          [] { return Player->MemberCount == 1; });
  Press("Button3");
  TTreeNodes& items = Form1->TreeView1->Items;
  ASSERT_EQ(items.TopCount(), 2) << "the local player's group and the member's";
  TTreeNode* own = items.Top(0);
  ASSERT_GE(own->Count(), 5);
  EXPECT_EQ(own->Item(0)->Text, "TeamStatus: 1") << "the leader";
  EXPECT_EQ(own->Item(1)->Text, "LeaderID: " + std::to_string(PanelDeveloperId));
  EXPECT_EQ(own->Item(2)->Text, "PartnerNum: 1");
  EXPECT_EQ(own->Item(3)->Text,
            std::to_string(memberId) + "-" + std::to_string(Player->Members[1].Index));
  const int32_t slot = HumManage->IndexOfId(memberId);
  EXPECT_EQ(items.Top(1)->Text, std::to_string(memberId) + "-" + std::to_string(slot));
}

TEST_F(DebugPanel, TheFigureButtonTakesTheNumberTypedAndIgnoresOtherText) {
  Control<TEdit>("Edit1").Text = "33";
  Press("Button6");
  EXPECT_EQ(Player->LookNo, 33);
  Control<TEdit>("Edit1").Text = "3x";
  Press("Button6");
  EXPECT_EQ(Player->LookNo, 33);
  Control<TEdit>("Edit1").Text = "-1";
  Press("Button6");
  EXPECT_EQ(Player->LookNo, 65535) << "kept in 16 bits";
}
}  // namespace
