// The exit dialog over the scripted server's real socket, clicked through
// the headless display: each way a connection ends shows its reason and its
// buttons, and each button does what it says.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/cross_server.h"
#include "core/main_window.h"
#include "core/protocol.h"
#include "hud/will_close_form.h"
#include "media/bmp_decoder.h"
#include "platform/app_messages.h"
#include "platform/codepage.h"
#include "tests/kit/byte_string.h"
#include "tests/kit/server_list_clicks.h"
#include "ui/ui_handler.h"

namespace {

const std::string Greeting(1, '\0');

class WillCloseDialog : public ServerListClicks {
 protected:
  void TearDown() override {
    ServerNo = 0;
    ServerListClicks::TearDown();
  }
  std::string Buttons() const { return ShownButtons(*Ko_WillCloseForm1); }
  void ExpectServerListOnly() {
    EXPECT_TRUE(Px_SelectServer->Visible);
    EXPECT_FALSE(Ko_WillCloseForm1->Visible);
    EXPECT_EQ(Ko_WillCloseForm1->TextEditor.Text, "");
    EXPECT_EQ(FCtrl->DisconnectText, "");
  }
};

TEST_F(WillCloseDialog, StandsWhereItBelongsWithTheCaptionAsItsFirstText) {
  const TKo_WillCloseForm1& w = *Ko_WillCloseForm1;
  EXPECT_FALSE(w.Visible);
  EXPECT_EQ(w.Left, 300);
  EXPECT_EQ(w.Top, 80);
  EXPECT_EQ(w.Width, 200);
  EXPECT_EQ(w.Height, 150);
  EXPECT_EQ(w.TextEditor.Text, Form1->Caption);
  EXPECT_EQ(Buttons(), "back fix exit ");
  EXPECT_EQ(w.BackButton.Caption, cp874("หน้าที่แล้ว"));
  EXPECT_EQ(w.FixButton.Caption, cp874("แก้ไข"));
  EXPECT_EQ(w.ExitButton.Caption, cp874("ออก"));
  EXPECT_EQ(w.EndButton.Caption, cp874("ยุติ"));
}

TEST_F(WillCloseDialog, ARefusedConnectionOffersTheWayBackToAServerListThatConnectsAgain) {
  server_->Expect(Greeting).Reply(Bytes({1, 9, 2}));
  ClickAt(ServerLineX, ServerLineY(RefusingLine));
  ASSERT_TRUE(Until([] { return Ko_WillCloseForm1->Visible; }));
  EXPECT_EQ(Ko_WillCloseForm1->TextEditor.Text, cp874("สายหลุดจาก Server"));
  EXPECT_EQ(Buttons(), "back exit ");
  EXPECT_FALSE(Px_SelectServer->Visible);
  // On screen: the dialog's panel, and its two buttons at their places.
  Frame();
  EXPECT_EQ(Shown().Pixel(400, 160), BitmapColour(0x40, 0x60, 0x80, 0));
  EXPECT_EQ(Shown().Pixel(404, 192), BitmapColour(0x60, 0x50, 0x40, 0)) << "back";
  EXPECT_EQ(Shown().Pixel(334, 192), BitmapColour(0x60, 0x50, 0x40, 0)) << "exit";

  ClickAt(BackX, DialogButtonY);
  ExpectServerListOnly();
  EXPECT_FALSE(Application->Terminated());

  ClickAt(ServerLineX, ServerLineY(ListeningLine));
  ASSERT_TRUE(Until([] { return Px_IDPassored->Visible; }));
  EXPECT_EQ(ServerNo, 2);
  EXPECT_TRUE(server_->Failures().empty()) << testing::PrintToString(server_->Failures());
}

// The server names its reason with message 0 and closes; the button the
// reason offers is clicked.
struct ReasonCase {
  const char* name;
  uint8_t reason;
  const char* text;  // UTF-8
  const char* buttons;
  int32_t clickX;
  bool ends;  // the program ends; otherwise the server list is back
};
void PrintTo(const ReasonCase& c, std::ostream* os) {
  *os << c.name;
}

class WillCloseReason : public WillCloseDialog, public ::testing::WithParamInterface<ReasonCase> {};

TEST_P(WillCloseReason, ShowsItsTextAndButtonsAndTheClickedOneDoesItsWork) {
  const ReasonCase& c = GetParam();
  server_->Expect(Greeting).Reply(Bytes({0, c.reason})).Expect(Greeting).Drop();
  ClickAt(ServerLineX, ServerLineY(ListeningLine));
  ASSERT_TRUE(Until([] { return Ko_WillCloseForm1->Visible && !Form1->ClientSocket1->Active(); }));
  EXPECT_EQ(Ko_WillCloseForm1->TextEditor.Text, cp874(c.text));
  EXPECT_EQ(Buttons(), c.buttons);

  ClickAt(c.clickX, DialogButtonY);
  EXPECT_EQ(Application->Terminated(), c.ends);
  if (!c.ends) ExpectServerListOnly();
  EXPECT_TRUE(server_->Failures().empty()) << testing::PrintToString(server_->Failures());
}

INSTANTIATE_TEST_SUITE_P(Reasons, WillCloseReason,
                         ::testing::Values(ReasonCase{"Back", 19, "19:ล็อคอินซ้ำซ้อน ตัดสาย",
                                                      "back exit ", ServerListClicks::BackX, false},
                                           ReasonCase{"Exit", 19, "19:ล็อคอินซ้ำซ้อน ตัดสาย",
                                                      "back exit ", ServerListClicks::ExitX, true},
                                           ReasonCase{"Stop", 20, "ตัดสาย:20", "stop ",
                                                      ServerListClicks::StopX, true},
                                           ReasonCase{"Fix", 17, "17:เวอร์ชั่นไม่ถูกต้อง,โปรดแก้ไขไฟล์ใหม่",
                                                      "fix exit ", ServerListClicks::BackX, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WillCloseDialog, FixStartsTheUpdaterOfTheProgramFolderAndEndsTheProgram) {
  // The updater leaves a mark that it ran.
  folder_.Write("Update.EXE", "#!/bin/sh\necho ran > updated\n");
  std::filesystem::permissions(folder_.Path() / "Update.EXE", std::filesystem::perms::owner_exec,
                               std::filesystem::perm_options::add);
  server_->Expect(Greeting).Reply(Bytes({0, 17})).Expect(Greeting).Drop();
  ClickAt(ServerLineX, ServerLineY(ListeningLine));
  ASSERT_TRUE(
      Until([] { return Ko_WillCloseForm1->Visible && Ko_WillCloseForm1->FixButton.Visible; }));

  // Another copy of the client running beside this one.
  std::vector<uint32_t> otherCopy;
  TAppMessages other([&](uint32_t m, uint32_t w, uint32_t l) { otherCopy.push_back(m + w + l); },
                     Form1->AppMessages->Folder());
  ASSERT_TRUE(other.Listening());

  ClickAt(BackX, DialogButtonY);
  EXPECT_TRUE(Application->Terminated());
  EXPECT_TRUE(Until([&] { return folder_.Exists("updated"); }));
  // The other copy is told to close too, the message with both parameters 0.
  ASSERT_TRUE(Until([&] { return !otherCopy.empty(); }));
  EXPECT_EQ(otherCopy, std::vector<uint32_t>{32769});
}

// The other side of it: a copy that started the updater tells this one to close, and it does,
// as its close box would; any other private message changes nothing.
TEST_F(WillCloseDialog, TheCloseMessageOfAnotherCopyEndsTheProgram) {
  std::vector<uint32_t> heard;
  TAppMessages other([&](uint32_t m, uint32_t, uint32_t) { heard.push_back(m); },
                     Form1->AppMessages->Folder());
  ASSERT_TRUE(other.Listening());
  EXPECT_EQ(other.Broadcast(32770), 2) << "this client and the other copy itself";
  ASSERT_TRUE(Until([&] { return heard.size() == 1; }));
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_FALSE(Application->Terminated());
  EXPECT_EQ(other.Broadcast(32769), 2);
  EXPECT_TRUE(Until([] { return Application->Terminated(); }));
}

TEST_F(WillCloseDialog, ADropInTheWorldShowsTheLastReasonWithTheWayBack) {
  // The keep-alive stands for whatever the player does in the world; the
  // server answers it by hanging up.
  server_->Expect(Greeting).Reply(Bytes({1, 9, 2})).Expect(Bytes({10, 1})).Drop();
  ClickAt(ServerLineX, ServerLineY(ListeningLine));
  ASSERT_TRUE(Until([] { return Px_IDPassored->Visible; }));
  Px_UIHandler->HideAll();
  FCtrl->LoggedIn = 1;
  FCtrl->SetInWorld(1);
  FConnect->Send(10, 1);
  ASSERT_TRUE(Until([] { return Ko_WillCloseForm1->Visible; }));
  EXPECT_EQ(Ko_WillCloseForm1->TextEditor.Text, cp874("สายหลุดจาก Server"));
  EXPECT_EQ(Buttons(), "back exit ");
  EXPECT_EQ(FCtrl->DisconnectShown, 1);

  ClickAt(BackX, DialogButtonY);
  ExpectServerListOnly();
  EXPECT_EQ(FCtrl->InWorld, 0);
  EXPECT_EQ(FCtrl->LoggedIn, 0);
}

}  // namespace
