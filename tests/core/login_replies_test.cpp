/*
 * Drives the screens before the world with replies from a scripted game server and checks which
 * window each reply opens, what text it shows and which client flags it sets. Each test first goes
 * through the greeting, and most then send a login before the reply under test. Replies travel
 * over the connection while the client moves on only inside Tick, so each wait ticks the client
 * and then looks for a visible effect. Tests end by letting the server go idle and checking that
 * its script met no failure.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/cross_server.h"
#include "core/login_window.h"
#include "core/new_character.h"
#include "core/select_server.h"
#include "core/wire_transport.h"
#include "games/chg_name.h"
#include "hud/will_close_form.h"
#include "platform/codepage.h"
#include "tests/kit/message_text.h"
#include "tests/kit/pre_world_fixture.h"
#include "tools/body_builder.h"
#include "ui/talk_msg_form_plus.h"
#include "world/player/player.h"

namespace {
// The replies of the greeting and the login, as the game server sends them
// over the wire, driving the screens before the world.
class LoginReplies : public PreWorldTest {
 protected:
  // The base fixture is set up first, because the windows made here are handed to its Add. They
  // are the ones the login replies can open besides the login itself.
  void SetUp() override {
    PreWorldTest::SetUp();
    Ix_mansel = Add(new TIx_mansel);
    Ub_ChgName = Add(new TUb_ChgName);
    Ko_WillCloseForm1 = Add(new TKo_WillCloseForm1);
  }
  // ServerNo is a plain global that outlives the fixture, so it goes back to 0; otherwise a
  // greeting's number would still stand in the next test. The window pointers are cleared before
  // the base takes its part down.
  void TearDown() override {
    ServerNo = 0;
    Ix_mansel = nullptr;
    Ub_ChgName = nullptr;
    Ko_WillCloseForm1 = nullptr;
    PreWorldTest::TearDown();
  }

  // Reads the global on each call, so it may be used only between SetUp and TearDown, while the
  // login window exists.
  TPx_IDPassored& Login() { return *Px_IDPassored; }

  // Picks the first server of the list; the client connects and greets,
  // and the server accepts with its number.
  void ConnectAndGreet(uint8_t serverNumber) {
    // The list file has to be in place before the list is shown, and index 0 then means its first
    // line.
    folder.Write("SERVER.INI", "1.Server 1*127.0.0.1\r\n2.Server 2*10.0.0.2\r\n");
    Px_SelectServer->Show();
    Px_SelectServer->ChooseServer(0);
    // The greeting is one zero byte. The length is given to std::string because a plain "\0"
    // literal would make an empty string. For server number 4 the answer is the bytes 1, 9, 4.
    server_->Expect(std::string(1, '\0')).Reply(TBodyBuilder(1, 9).U8(serverNumber));
    // The login window becoming visible is the sign that the answer has been taken. A fatal check
    // here leaves only this helper, not the test that called it.
    ASSERT_TRUE(Until([&] {
      Tick();
      return Login().Visible;
    }));
    ASSERT_TRUE(server_->WaitIdle(PreWorldWaitMs));
  }

  // Types an account and password and logs in; the login request is the
  // client's next frame.
  void LogIn(const char* account, const char* password) {
    // The count is taken before the click. Taken later, it could already include the request, and
    // the wait below would look for one frame too many.
    const size_t before = server_->Received().size();
    Login().AccountEditor.SetText(account);
    Login().PasswordEditor.SetText(password);
    Login().LoginClick();
    ASSERT_TRUE(Until([&] {
      Tick();
      return server_->Received().size() > before;
    }));
    EXPECT_EQ(server_->Received().back()[0], '\x01') << "the login request";
  }

  // The server's reply, and ticks until the client has taken it.
  template <typename F>
  bool ReplyUntil(const std::string& body, F done) {
    // The condition is tested only after a Tick, and it must be something the reply itself
    // changes. If it held beforehand, the wait would end after one Tick, perhaps before the reply
    // had arrived. The result is false when the wait gives up, so callers assert it.
    server_->Reply(body);
    return Until([&] {
      Tick();
      return done();
    });
  }

  void ExpectNoFailures() {
    ASSERT_TRUE(server_->WaitIdle(PreWorldWaitMs));
    // The streamed text is evaluated only when the check fails, that is when the list has an
    // entry, so the index 0 is never read from an empty list.
    EXPECT_TRUE(server_->Failures().empty()) << server_->Failures()[0];
  }
};

TEST_F(LoginReplies, TheAcceptedGreetingLeavesTheServerListForTheLogin) {
  ConnectAndGreet(4);
  EXPECT_FALSE(Px_SelectServer->Visible);
  EXPECT_TRUE(Login().Visible);
  EXPECT_EQ(ServerNo, 4);
  ExpectNoFailures();
}

// Both logins use the same connection: after the refusal no second greeting is made, and the login
// window must be ready to send again.
TEST_F(LoginReplies, AWrongPasswordReopensTheLoginEmptiedAndTheNextLoginOpensTheWizard) {
  ConnectAndGreet(1);
  LogIn("QW1234", "bad");
  EXPECT_FALSE(Login().Visible) << "the login window waits for the reply hidden";
  ASSERT_TRUE(ReplyUntil(TBodyBuilder(1, 6), [&] { return Login().Visible; }));
  EXPECT_EQ(Login().AccountEditor.Text, "");
  EXPECT_EQ(Login().PasswordEditor.Text, "");
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("รหัสผ่านหมายเลขแอ็คเคาท์ไม่ถูกต้อง"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);
  EXPECT_EQ(FCtrl->LoggedIn, 0);

  // An account without a character yet: the wizard, in the server's test mode.
  LogIn("QW1234", "good");
  // The byte after code 1, sub 3 is the test mode flag. The 1 sent here is what TestMode must hold
  // below.
  ASSERT_TRUE(ReplyUntil(TBodyBuilder(1, 3).U8(1), [] { return Ix_mansel->Visible; }));
  EXPECT_EQ(FCtrl->LoggedIn, 1);
  EXPECT_EQ(Player->Id, 1234) << "the account's number is the character's id";
  EXPECT_EQ(Ix_mansel->TestMode, 1);
  EXPECT_FALSE(Login().Visible);
  ExpectNoFailures();
}

struct LoginRefusalCase {
  const char* name;
  uint8_t sub;
  const char* text;  // UTF-8
};
class LoginRefusalsOverTheWire : public LoginReplies,
                                 public ::testing::WithParamInterface<LoginRefusalCase> {};

// A refusal puts the player back at an emptied login with the reason in the message panel. The
// disconnection window stays closed, unlike in the lock cases further down.
TEST_P(LoginRefusalsOverTheWire, ReopenTheLoginWithTheReason) {
  const LoginRefusalCase& c = GetParam();
  ConnectAndGreet(1);
  LogIn("QW77", "pw");
  ASSERT_TRUE(ReplyUntil(TBodyBuilder(1, c.sub), [&] { return Login().Visible; }));
  EXPECT_EQ(Login().AccountEditor.Text, "");
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874(c.text));
  EXPECT_FALSE(Ko_WillCloseForm1->Visible);
  ExpectNoFailures();
}

// The case names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Refusals, LoginRefusalsOverTheWire,
    ::testing::Values(LoginRefusalCase{"transfer_server_down", 5,
                                       "ไม่สามารถต่อสายกับServerย้ายชื่อ โปรดรอสักครู่จึงทดลองใหม่"},
                      LoginRefusalCase{"target_not_connected", 7,
                                       "ยังไม่ได้ต่อสายกับServerเป้าหมาย โปรดรอสักครู่จึงทดลองใหม่"}),
    [](const auto& info) { return std::string(info.param.name); });

// Holds a whole reply body rather than a sub code, since a lock carries a duration after its two
// leading bytes and a busy reply carries nothing.
struct LoginWindowCase {
  const char* name;
  std::string reply;  // the body, from the code byte on
  const char* text;   // UTF-8
};
class LoginLocks : public LoginReplies, public ::testing::WithParamInterface<LoginWindowCase> {};

// The login stays hidden here, and the way back to it is the Back button. LoggedIn must still be
// 0, as neither reply accepts the account.
TEST_P(LoginLocks, ShowTheDisconnectionWindowWithBackAndExit) {
  const LoginWindowCase& c = GetParam();
  ConnectAndGreet(1);
  LogIn("QW77", "pw");
  ASSERT_TRUE(ReplyUntil(c.reply, [] { return Ko_WillCloseForm1->Visible; }));
  EXPECT_EQ(Ko_WillCloseForm1->TextEditor.Text, cp874(c.text));
  EXPECT_TRUE(Ko_WillCloseForm1->BackButton.Visible);
  EXPECT_TRUE(Ko_WillCloseForm1->ExitButton.Visible);
  EXPECT_FALSE(Ko_WillCloseForm1->FixButton.Visible);
  EXPECT_FALSE(Login().Visible);
  EXPECT_EQ(FCtrl->LoggedIn, 0);
  ExpectNoFailures();
}

// The duration is in milliseconds and the text counts whole minutes: 90000 is a minute and a half
// and is shown as 2, so the part minute is not dropped.
INSTANTIATE_TEST_SUITE_P(Replies, LoginLocks,
                         ::testing::Values(LoginWindowCase{"locked_90_seconds",
                                                           TBodyBuilder(1, 8).I32(90000),
                                                           "Accountนี้ถูกล๊อค2นาที"},
                                           LoginWindowCase{"server_busy", TBodyBuilder(1, 10),
                                                           "Serverกำลังยุ่งโปรดรอสักครู่"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The account counts as logged in although no character is entered yet. Mode 1 is what marks the
// rename window as opened from the login.
TEST_F(LoginReplies, ARenameFirstOpensTheRenameWindowInLoginMode) {
  ConnectAndGreet(1);
  LogIn("QW77", "pw");
  ASSERT_TRUE(ReplyUntil(TBodyBuilder(1, 11), [] { return Ub_ChgName->Visible; }));
  EXPECT_EQ(Ub_ChgName->Mode, 1);
  EXPECT_EQ(FCtrl->LoggedIn, 1);
  ExpectNoFailures();
}

TEST_F(LoginReplies, ADisconnectionBeforeTheWorldShowsItsReasonAndIsAnswered) {
  ConnectAndGreet(1);
  // Counted before the reply goes out, so that the client's answer is sure to be the frame that
  // raises the count.
  const size_t before = server_->Received().size();
  ASSERT_TRUE(ReplyUntil(TBodyBuilder(0).U8(17), [] { return Ko_WillCloseForm1->Visible; }));
  EXPECT_EQ(Ko_WillCloseForm1->TextEditor.Text, "17:" + cp874("เวอร์ชั่นไม่ถูกต้อง,โปรดแก้ไขไฟล์ใหม่"));
  EXPECT_TRUE(Ko_WillCloseForm1->FixButton.Visible);
  EXPECT_TRUE(Ko_WillCloseForm1->ExitButton.Visible);
  EXPECT_FALSE(Ko_WillCloseForm1->BackButton.Visible);
  EXPECT_FALSE(Ko_WillCloseForm1->EndButton.Visible);
  ASSERT_TRUE(Until([&] {
    Tick();
    return server_->Received().size() > before;
  }));
  EXPECT_EQ(server_->Received().back(), std::string(1, '\0'));
  ExpectNoFailures();
}

// Nothing visible follows from the ignored replies, so there is nothing to wait for directly. The
// accepted greeting sent after them serves as a marker: replies are taken in order, so once
// ServerNo is 2 the five before it have been handled. Without it the checks could pass merely
// because nothing had arrived.
TEST_F(LoginReplies, RepliesThatMeanNothingHereLeaveTheLoginAsItIs) {
  ConnectAndGreet(1);
  Login().AccountEditor.SetText("QW77");
  for (uint8_t sub : {0, 2, 4, 12, 200}) server_->Reply(TBodyBuilder(1, sub).U8(1));
  server_->Reply(TBodyBuilder(1, 9).U8(2));
  ASSERT_TRUE(Until([&] {
    Tick();
    return ServerNo == 2;
  }));
  EXPECT_TRUE(Login().Visible);
  EXPECT_EQ(Login().AccountEditor.Text, "QW77");
  EXPECT_FALSE(Ix_mansel->Visible);
  EXPECT_FALSE(Ko_WillCloseForm1->Visible);
  EXPECT_FALSE(Px_MsgPanel->Visible);
  ExpectNoFailures();
}
}  // namespace
