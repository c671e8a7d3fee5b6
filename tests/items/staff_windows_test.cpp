// The two staff windows over the scripted server's socket: the game-master panel's buttons
// toggle them only for the ids whose class has the right, and what is typed into them goes to
// the server as 24/1, 24/2 (marks) and 26/1, 26/2 (money).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hud/debug_menu.h"
#include "items/gold_form.h"
#include "items/mission_form.h"
#include "platform/codepage.h"
#include "tests/items/items_socket_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/pack_writer.h"
#include "ui/button.h"
#include "ui/editor.h"

namespace staff_windows_test {
namespace {
// The panel's buttons take clicks where their skin is drawn: the pack holds it, solid.
void WriteDebugPanelSkin(TempFolder& folder) {
  const std::vector<uint8_t> pack =
      EncodePack({{"btn_module.bmp", EncodeSolidBmp(70, 25, 0x606060)}});
  folder.Write("pic/images.Bmg", std::string(pack.begin(), pack.end()));
}
struct TRightsCase {
  int32_t id;
  const char* who;
  bool money;  // the money window opens; the marks' right is granted to no class
};

class StaffRights : public ItemsSocketTest, public ::testing::WithParamInterface<TRightsCase> {
 protected:
  StaffRights() : ItemsSocketTest(GetParam().id) {}
  void Prepare() override { WriteDebugPanelSkin(folder_); }
};

TEST_P(StaffRights, ThePanelTogglesTheWindowsOnlyWithTheRight) {
  Ko_DebugMenu->Show();
  Frame();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ClickOn(*Ko_DebugMenu->ButtonOf(cp950("金錢")), 35, 12);
    EXPECT_EQ(GoldForm->Visible, GetParam().money && round == 0);
    ClickOn(*Ko_DebugMenu->ButtonOf(cp950("標記")), 35, 12);
    EXPECT_FALSE(MissionForm->Visible);
  }
}

INSTANTIATE_TEST_SUITE_P(Ids, StaffRights,
                         ::testing::Values(TRightsCase{7, "class2", true},
                                           TRightsCase{13, "class3", true},
                                           TRightsCase{24, "class11", true},
                                           TRightsCase{120, "staff", false},
                                           TRightsCase{4105, "player", false}),
                         [](const auto& info) { return std::string(info.param.who); });

class StaffWindows : public ItemsSocketTest {
 protected:
  StaffWindows() : ItemsSocketTest(7) {}
  void Prepare() override { WriteDebugPanelSkin(folder_); }
  std::vector<std::string> Requests() const {
    std::vector<std::string> got;
    for (uint8_t code : {24, 26})
      for (const std::string& f : ReceivedOf(code)) got.push_back(f);
    return got;
  }
  void NothingSentSince(size_t before) {
    Idle();
    EXPECT_EQ(Requests().size(), before) << "nothing is sent";
  }
  std::vector<std::string> Sent(size_t count) {
    EXPECT_TRUE(FramesUntil([&] { return Requests().size() >= count; }));
    return Requests();
  }
  // The editor emptied and the text typed into it.
  void Type(TPx_Editor& editor, const char* text) {
    ClickOn(editor, 4, 4);
    editor.SetText("");
    Input().Text(text);
    Frame();
  }
};

TEST_F(StaffWindows, TheMoneyWindowSendsAmountsFromOneToTheLimit) {
  Ko_DebugMenu->Show();
  Frame();
  ClickOn(*Ko_DebugMenu->ButtonOf(cp950("金錢")), 35, 12);
  ASSERT_TRUE(GoldForm->Visible);
  for (const char* refused : {"", "0", "10000000"}) {
    SCOPED_TRACE(refused);
    Type(*GoldForm->AmountEditor, refused);
    ClickOn(*GoldForm->AddButton);
    ClickOn(*GoldForm->ReduceButton);
  }
  NothingSentSince(0);
  Type(*GoldForm->AmountEditor, "9999999");
  ASSERT_EQ(GoldForm->AmountEditor->Text, "9999999");
  ClickOn(*GoldForm->AddButton);
  Type(*GoldForm->AmountEditor, "250");
  ClickOn(*GoldForm->ReduceButton);
  const std::vector<std::string> got = Sent(2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], TBodyBuilder(26, 1).I32(9999999).Bytes());
  EXPECT_EQ(got[1], TBodyBuilder(26, 2).I32(250).Bytes());
}

TEST_F(StaffWindows, TheMarkWindowSendsTheNumberAndTheValue) {
  // No class has the marks' right, so nothing in the game opens the window: the test shows it.
  MissionForm->Show();
  Frame();
  Type(*MissionForm->MarkEditor, "10001");
  Type(*MissionForm->ValueEditor, "");
  ClickOn(*MissionForm->AddButton);
  NothingSentSince(0);
  Type(*MissionForm->ValueEditor, "3");
  ClickOn(*MissionForm->AddButton);
  Type(*MissionForm->MarkEditor, "65537");
  Type(*MissionForm->ValueEditor, "258");
  ClickOn(*MissionForm->DeleteButton);
  const std::vector<std::string> got = Sent(2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], std::string("\x18\x01\x11\x27\x03", 5));
  EXPECT_EQ(got[1], TBodyBuilder(24, 2).U16(1).U8(2).Bytes()) << "the numbers wrap to their widths";
}
}  // namespace
}  // namespace staff_windows_test
