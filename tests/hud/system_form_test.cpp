// The system menu on the entered map over the scripted server's socket, opened with the chat
// bar's system button: the express switch sends 15/18 with 1 then 0 and the server's 15/19
// sets it or says the other player refuses; log out and quit ask first, darkening the screen
// outside a fight, and log out confirmed leaves the world for the server list; the skin choice
// goes into the per-character settings file at every hiding; the description line follows the
// last button under the mouse.
#include "hud/system_form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "core/select_server.h"
#include "core/wire_transport.h"
#include "hud/input_bar.h"
#include "hud/settings_file.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "tests/hud/hud_world_fixture.h"
#include "tools/body_builder.h"
#include "ui/char_msg.h"
#include "ui/skin_select_form.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/ui_handler.h"
#include "world/player/player.h"

namespace {
// Drives the system menu by mouse clicks and server messages, then checks the form's own state,
// the bytes sent to the server and the settings file on disk. PrepareFiles supplies the button
// pictures, and Open has to run before a test clicks inside the menu. The file is written when the
// menu hides, so SettingsLines tells something only after a close. The log out tests go further,
// through the question panel and the screen's darkening, to the state left once the player is
// gone.
class SystemMenu : public HudWorldTest {
 protected:
  void PrepareFiles() override {
    std::vector<PackMember> pictures{
        {"btn_ExpressOff.bmp", EncodeSolidBmp(70, 75, 0x803030)},
        {"btn_ExpressOn.bmp", EncodeSolidBmp(70, 75, 0x308030)},
        {"icon_System.bmp", EncodeSolidBmp(60, 20, 0x303080)},
    };
    // The picture names count from 1, btn_system1.bmp to btn_system14.bmp.
    for (int32_t k = 1; k <= 14; ++k)
      pictures.push_back(
          {"btn_system" + std::to_string(k) + ".bmp", EncodeSolidBmp(70, 75, 0x606060)});
    WritePictures(pictures);
  }
  // A failed ASSERT leaves only this helper, and the calling test runs on with the menu shut.
  void Open() {
    ClickOn(Px_InputBar->FunctionButtons[4]);
    ASSERT_TRUE(Px_SystemForm->Visible);
  }
  // Reads the file afresh from disk under the current player's id. After a log out that id is 0,
  // so a test that logs out must keep the old id and load the file itself.
  static std::vector<std::string> SettingsLines() {
    TSettingsFile file;
    file.Load(SettingsFilePath(uint32_t(Player->Id)));
    return file.Lines;
  }
};

// No 15/19 is delivered here, so the picture has to change on the click itself. The sent messages
// are compared once at the end, which also checks their order: 1, then 0.
TEST_F(SystemMenu, TwoExpressClicksSendOneThenZero) {
  Open();
  ClickOn(Px_SystemForm->ExpressButton);
  EXPECT_EQ(Px_SystemForm->ExpressButton.PictureIndex, PictureNamed("btn_ExpressOn"));
  ClickOn(Px_SystemForm->ExpressButton);
  EXPECT_EQ(Px_SystemForm->ExpressButton.PictureIndex, PictureNamed("btn_ExpressOff"));
  EXPECT_EQ(SentSinceMark(15), (std::vector<std::string>{TBodyBuilder(15, 18).U8(1).Bytes(),
                                                         TBodyBuilder(15, 18).U8(0).Bytes()}));
}

// The first byte picks the meaning: with 1 the second byte is the switch's new value, with 2 the
// message is a notice. The notice carries 1 while the switch is 0, so a form that took it for a
// setting would fail. The menu is never opened, so the replies must work on a hidden form.
TEST_F(SystemMenu, TheServersRefusalReplySetsTheSwitchOrSaysTheOtherRefuses) {
  Deliver(TBodyBuilder(15, 19).U8(1).U8(1), [] { return Px_SystemForm->ExpressSwitch == 1; });
  EXPECT_EQ(Px_SystemForm->ExpressButton.PictureIndex, PictureNamed("btn_ExpressOn"));
  Deliver(TBodyBuilder(15, 19).U8(1).U8(0), [] { return Px_SystemForm->ExpressSwitch == 0; });
  EXPECT_EQ(Px_SystemForm->ExpressButton.PictureIndex, PictureNamed("btn_ExpressOff"));
  // Marks where the notice's lines begin, so that older text in the list can't satisfy the search.
  const int32_t lines = TalkMsgForm->List->GetCount();
  Deliver(TBodyBuilder(15, 19).U8(2).U8(1), [&] { return TalkMsgForm->List->GetCount() > lines; });
  // The window may wrap the line; its pieces follow each other.
  std::string added;
  for (int32_t i = lines; i < TalkMsgForm->List->GetCount(); ++i)
    added += TalkMsgForm->List->GetLine(i);
  EXPECT_NE(added.find(cp874("ผู้เล่นอยู่ในสถานะปฏิเสธการรับ")), std::string::npos);
  EXPECT_EQ(Px_SystemForm->ExpressSwitch, 0) << "a notice leaves the switch";
  EXPECT_TRUE(SentSinceMark(15).empty()) << "the replies send nothing";
}

TEST_F(SystemMenu, LogOutAsksOverADarkenedScreenAndNoBrightensItAgain) {
  Open();
  ClickOn(Px_SystemForm->MenuButtons[9]);
  EXPECT_EQ(Form1->TransKind, 1);
  ASSERT_TRUE(Px_AskPanel->Visible);
  // TransKind goes 1 while darkening, then 0 when that is done. Waiting for 0 here means the 2
  // checked after the cancel can come only from the cancel.
  ASSERT_TRUE(FramesUntil([] { return Px_AskPanel->Opened && Form1->TransKind == 0; }));
  ClickOn(*Px_AskPanel->CancelButton);
  EXPECT_EQ(Form1->TransKind, 2);
  EXPECT_EQ(FCtrl->InWorld, 1) << "the player stays";
}

TEST_F(SystemMenu, LogOutConfirmedLeavesTheWorldForTheServerListAndKeepsTheSkin) {
  Open();
  ClickOn(Px_SystemForm->MenuButtons[9]);
  ASSERT_TRUE(FramesUntil([] { return Px_AskPanel->Opened; }));
  // Taken before the confirmation, which puts a new player with id 0 in place; the settings are
  // still saved under the old id.
  const uint32_t id = uint32_t(Player->Id);
  ClickOn(*Px_AskPanel->OkButton);
  EXPECT_EQ(FCtrl->InWorld, 0);
  EXPECT_EQ(FCtrl->LoggedIn, 0);
  // A new local player, as the program starts with: none of the character that left stays.
  ASSERT_NE(Player, nullptr);
  EXPECT_EQ(Player->Id, 0) << "a new local player";
  EXPECT_EQ(Player->Name, "");
  EXPECT_EQ(Player->MapNo, 0);
  EXPECT_EQ(Player->X, 0);
  EXPECT_EQ(Player->MarksChanged, 1) << "its marks are drawn anew";
  EXPECT_EQ(Form1->ShowFrozen, 0);
  EXPECT_TRUE(Px_SelectServer->Visible);
  EXPECT_FALSE(Px_SystemForm->Visible);
  EXPECT_FALSE(Px_AskPanel->Visible);
  ASSERT_TRUE(Until([] { return !Form1->ClientSocket1->Connected(); }));
  TSettingsFile file;
  file.Load(SettingsFilePath(id));
  EXPECT_EQ(file.Lines,
            (std::vector<std::string>{"User=" + std::to_string(id),
                                      "skin=" + std::to_string(Px_SkinSelectForm->CurrentSkin)}));
}

// The foreign key and the matching User line keep their places, and the skin line is added at the
// end.
TEST_F(SystemMenu, HidingAppendsTheSkinToAFileOfOtherKeys) {
  TSettingsFile file;
  file.Lines = {"Other=7", "User=" + std::to_string(Player->Id)};
  ASSERT_TRUE(file.Save(SettingsFilePath(uint32_t(Player->Id))));
  Open();
  ClickOn(Px_SystemForm->CloseButton);
  EXPECT_FALSE(Px_SystemForm->Visible);
  EXPECT_EQ(SettingsLines(),
            (std::vector<std::string>{"Other=7", "User=" + std::to_string(Player->Id),
                                      "skin=" + std::to_string(Px_SkinSelectForm->CurrentSkin)}));
}

// Both old lines are replaced where they stand: User=77 takes the player's id and skin=3 the
// current skin, with no second line of either key.
TEST_F(SystemMenu, AFileOfAnotherCharacterTakesTheIdAtTheNextHiding) {
  TSettingsFile file;
  file.Lines = {"User=77", "skin=3"};
  ASSERT_TRUE(file.Save(SettingsFilePath(uint32_t(Player->Id))));
  Open();
  ClickOn(Px_SystemForm->SmallCloseButton);
  EXPECT_EQ(SettingsLines(),
            (std::vector<std::string>{"User=" + std::to_string(Player->Id),
                                      "skin=" + std::to_string(Px_SkinSelectForm->CurrentSkin)}));
}

TEST_F(SystemMenu, TheDescriptionStaysWithTheLastButtonUnderTheMouse) {
  Open();
  EXPECT_EQ(Px_SystemForm->DescriptionIndex, 0) << "the task list's at first";
  const TRect r = Px_SystemForm->MenuButtons[9].GetScreenRect();
  Input().Move(r.Left + 5, r.Top + 5);
  Frame();
  EXPECT_EQ(Px_SystemForm->DescriptionIndex, 9);
  const TRect w = Px_SystemForm->GetScreenRect();
  // Leaves the button for another spot in the window; the index must stay 9 and not fall back to
  // the 0 it opened with.
  Input().Move(w.Left + 110, w.Top + 300);
  Frame();
  EXPECT_EQ(Px_SystemForm->DescriptionIndex, 9);
}

TEST_F(SystemMenu, DeletingTheCharacterIsRefusedInPrison) {
  Open();
  // Set after the menu is open, so the refusal has to follow the map at the click and not at the
  // opening.
  Player->MapNo = 10701;
  ClickOn(Px_SystemForm->MenuButtons[6]);
  EXPECT_EQ(PanelText(), cp874("ระหว่างขังคุก,ไม่สามารถลบตัวละคร"));
}

struct HelpCase {
  uint8_t battle, lake;
  bool shown;
};
class SystemHelpButton : public SystemMenu, public ::testing::WithParamInterface<HelpCase> {};

// Both values are set before Open, so that the menu already finds them when it appears.
TEST_P(SystemHelpButton, ShowsDuringABattleEventOrALakeBattle) {
  Player->ExpBonusA = GetParam().battle;
  Player->ExpBonusB = GetParam().lake;
  Open();
  EXPECT_EQ(Px_SystemForm->MenuButtons[TPx_SystemForm::HelpButton].Visible, GetParam().shown);
}

// Either value alone is enough, as 2 with 0 and 0 with 3 show. The pair 4 and 6 keeps the button
// hidden, so a test for nonzero would not do.
INSTANTIATE_TEST_SUITE_P(Cases, SystemHelpButton,
                         ::testing::Values(HelpCase{2, 0, true}, HelpCase{0, 3, true},
                                           HelpCase{4, 6, false}, HelpCase{0, 0, false}));
}  // namespace
