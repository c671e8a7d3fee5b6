// Moving to a temporary cross-server end to end: two scripted servers on
// loopback, the main window as the program makes it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/cross_server.h"
#include "core/main_window.h"
#include "core/protocol.h"
#include "core/select_server.h"
#include "core/settings.h"
#include "core/status_connection.h"
#include "core/wire_transport.h"
#include "platform/codepage.h"
#include "tests/kit/byte_string.h"
#include "tests/kit/main_window_fixture.h"
#include "tools/scripted_server.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/ui_handler.h"
#include "world/player/player.h"

namespace {

constexpr uint32_t ServerMoveWaitMs = 10000;  // a guard against a hang

// Built by count because the literal "\0" would convert to an empty string and lose the byte.
const std::string Greeting(1, char(0));

// The login for account QW5: code 1, the password's length in one byte, the number 5, the letters
// QW, a word and the password without a terminator. For "moved-pw" the length byte is 8.
std::string LoginBody(const std::string& password) {
  return std::string(1, char(1)) + char(uint8_t(password.size())) + TFConnect::IntToStr4(5) + "QW" +
         TFConnect::WordToStr2(187) + password;
}

// Joined with nothing between the lines; an empty result is how the tests tell that no message has
// come yet.
std::string PanelText() {
  std::string text;
  for (const std::string& line : Px_MsgPanel->Lines) text += line;
  return text;
}

class ServerMoveTest : public MainWindowTest {
 protected:
  // Servers 3, 95 and 97 share the loopback address, so GamePort alone decides which scripted
  // server a connection reaches. Entry 96 has no address on purpose, for the first failure case.
  void Prepare() override {
    folder_.Write("Setup.ini",
                  "[System]\r\nLightAddress=127.0.0.1\r\nStatusPort=1\r\n"
                  "TransferPassword=moved-pw\r\n");
    folder_.Write("Server.ini",
                  "3.South*127.0.0.1*x\r\n95.Temp*127.0.0.1\r\n96.Broken*\r\n"
                  "97.Closed*127.0.0.1\r\n");
  }

  void SetUp() override {
    MainWindowTest::SetUp();
    // A failed assertion in the base only leaves the base's own SetUp, so it has to be checked for
    // here.
    if (HasFatalFailure()) return;
    home_ = std::make_unique<TScriptedServer>(ClientSettings.WireKey);
    target_ = std::make_unique<TScriptedServer>(ClientSettings.WireKey);
    ASSERT_TRUE(home_->Listening() && target_->Listening());
  }
  void TearDown() override {
    home_.reset();
    target_.reset();
    // These are globals and would carry over into the next test.
    ServerNo = TransferToServerNo = TransferFromServerNo = 0;
    MainWindowTest::TearDown();
  }

  // Each pass moves the test clock on by one send interval, then runs the send queue before the
  // receive queue. The result is false when the time runs out, so callers assert on it.
  template <typename F>
  bool Until(F done) {
    return Application->ProcessMessagesUntil(
        [&] {
          clock_->Advance(SendIntervalMs);
          Form1->Hx_DelSedQueue();
          Form1->Hx_DelRevQueue();
          return done();
        },
        ServerMoveWaitMs);
  }

  // In the world on the home server 3, which then offers the move's result.
  void InTheWorldAtHome() {
    ClientSettings.GamePort = home_->Port();
    // The reply's last byte becomes ServerNo, which the wait below looks for; the target server
    // answers with 95 in the same place.
    home_->Expect(Greeting).Reply(Bytes({1, 9, 3}));
    ConnectGameServer("127.0.0.1");
    ASSERT_TRUE(Until([] { return ServerNo == 3; }));
    ASSERT_TRUE(home_->Failures().empty()) << testing::PrintToString(home_->Failures());
    // What the login stored.
    Player->AccountName = "QW5";
    Player->SavedPassword = ClientSettings.TransferPassword;
    // Everything is hidden first, so a form seen after the move was shown by the move.
    Px_UIHandler->HideAll();
    FCtrl->LoggedIn = 1;
    FCtrl->SetInWorld(1);
  }

  // The message panel may be visible or not; empty entries among the forms are skipped.
  bool OnlyServerListShown() const {
    for (TPx_Component* f : Px_UIHandler->Forms)
      if (f && f->Visible && f != Px_SelectServer && f != Px_MsgPanel) return false;
    return Px_SelectServer->Visible;
  }

  std::unique_ptr<TScriptedServer> home_;
  std::unique_ptr<TScriptedServer> target_;
};

TEST_F(ServerMoveTest, MoveToACrossServerLogsInAgainThere) {
  InTheWorldAtHome();
  // The servers stand on different ports; the client goes to the target on
  // the game port.
  ClientSettings.GamePort = target_->Port();
  target_->Expect(Greeting).Reply(Bytes({1, 9, 95})).Expect(LoginBody("moved-pw"));
  // The third byte names the server to move to. This reply starts the move, so the target's port
  // and script are set up before it.
  home_->Reply(Bytes({46, 1, 95, 2, 3}));

  // WaitIdle(0) only polls, so the client's queues keep running between the checks.
  ASSERT_TRUE(Until([&] { return target_->WaitIdle(0); }))
      << testing::PrintToString(target_->Failures());
  EXPECT_TRUE(home_->WaitPeerClosed(ServerMoveWaitMs));
  EXPECT_TRUE(target_->Failures().empty()) << testing::PrintToString(target_->Failures());
  EXPECT_EQ(ServerNo, 95);
  EXPECT_EQ(TransferToServerNo, 0);
  EXPECT_EQ(TransferFromServerNo, 0);
  EXPECT_EQ(FCtrl->TransferWait, 0);
  EXPECT_EQ(FCtrl->InWorld, 0);
  EXPECT_EQ(Player->AccountName, "QW5");
}

// Each failure ends the wait and leaves the server list with the error shown.
TEST_F(ServerMoveTest, AFailedMoveReturnsToTheServerListWithItsError) {
  struct Case {
    const char* name;
    uint8_t target;
    bool refuse;       // the target's port has nobody listening
    bool hangUp;       // the target takes the connection and closes it at once
    const char* text;  // UTF-8
  };
  // The first case fails on the entry without an address. The other two both go to 97 and differ
  // only in how the scripted target behaves.
  for (const Case& c : {Case{"no address", 96, false, false, "รูปแบบServer.iniผิดพลาด โปรดล๊อคอินใหม่"},
                        Case{"connection refused", 97, true, false,
                             "ยังไม่ได้ต่อสายกับServerเป้าหมาย โปรดรอสักครู่จึงทดลองใหม่"},
                        Case{"target hangs up", 97, false, true, "สายหลุดจาก Server"}}) {
    SCOPED_TRACE(c.name);
    // New servers for each case, as the last one may have destroyed the target or used up its
    // script. ServerNo is zeroed so that the login below really waits for 3 again.
    home_ = std::make_unique<TScriptedServer>(ClientSettings.WireKey);
    target_ = std::make_unique<TScriptedServer>(ClientSettings.WireKey);
    Px_MsgPanel->Lines.clear();
    ServerNo = 0;
    InTheWorldAtHome();
    if (HasFatalFailure()) return;
    if (c.hangUp) target_->Expect(Greeting).Drop();
    // The port is read before the target may be destroyed; afterwards nobody listens on it.
    uint16_t port = target_->Port();
    if (c.refuse) target_.reset();
    ClientSettings.GamePort = port;
    home_->Reply(Bytes({46, 1, c.target, 1, 2}));

    // TransferWait can still be 0 before the home server's message is handled, so the panel's text
    // is awaited as well.
    ASSERT_TRUE(Until([] { return FCtrl->TransferWait == 0 && !PanelText().empty(); }));
    // The panel breaks its lines at the blanks.
    const auto words = [](std::string text) {
      std::erase(text, ' ');
      return text;
    };
    EXPECT_EQ(words(PanelText()), words(cp874(c.text)));
    EXPECT_TRUE(Px_MsgPanel->Visible);
    EXPECT_TRUE(OnlyServerListShown());
    EXPECT_FALSE(Form1->ClientSocket1->Active());
    EXPECT_TRUE(StatusPending.empty());
  }
}

TEST_F(ServerMoveTest, AMoveBetweenOrdinaryServersEndsAtTheServerList) {
  InTheWorldAtHome();
  // The client is put on server 5 so that 3, the number in the message, is a different server; the
  // text expected below takes its name from entry 3 of Server.ini.
  ServerNo = 5;
  home_->Reply(Bytes({46, 1, 3, 0, 7}));
  ASSERT_TRUE(Until([] { return !PanelText().empty(); }));
  EXPECT_EQ(PanelText(), cp874("ย้ายชื่อถึง 3.South สำเร็จ"));
  EXPECT_TRUE(OnlyServerListShown());
  EXPECT_EQ(FCtrl->TransferWait, 0);
  EXPECT_FALSE(Form1->ClientSocket1->Active());
  EXPECT_TRUE(home_->WaitPeerClosed(ServerMoveWaitMs));
}

}  // namespace
