// The server list, the login window and the exit dialog are the only ways on
// from their screens: Esc, pressed there or while the game still loads,
// leaves each of them standing, and the next click on it does its work.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "core/cross_server.h"
#include "core/protocol.h"
#include "tests/kit/byte_string.h"
#include "tests/kit/server_list_clicks.h"
#include "tools/body_builder.h"

namespace {

const std::string Greeting(1, '\0');

class EscOnTheScreens : public ServerListClicks {
 protected:
  void TearDown() override {
    ServerNo = 0;
    ServerListClicks::TearDown();
  }
  void Esc() {
    input_->Key(27);
    Frame();
  }
  // The server list's listening line leads to the login window.
  void ToTheLogin() {
    server_->Expect(Greeting).Reply(TBodyBuilder(1, 9).U8(2));
    ClickAt(ServerLineX, ServerLineY(ListeningLine));
    ASSERT_TRUE(Until([] { return Px_IDPassored->Visible; }));
  }
};

TEST_F(EscOnTheScreens, EscOnTheServerListLeavesItAndAClickStillConnects) {
  Esc();
  ASSERT_TRUE(Px_SelectServer->Visible);
  ToTheLogin();
  EXPECT_FALSE(Px_SelectServer->Visible);
  EXPECT_TRUE(server_->Failures().empty()) << testing::PrintToString(server_->Failures());
}

TEST_F(EscOnTheScreens, EscOnTheLoginLeavesItAndItsCancelStillLeadsBack) {
  ToTheLogin();
  Esc();
  ASSERT_TRUE(Px_IDPassored->Visible);
  ClickAt(CancelX, CancelY);
  EXPECT_FALSE(Px_IDPassored->Visible);
  EXPECT_TRUE(Px_SelectServer->Visible);
  EXPECT_TRUE(server_->Failures().empty()) << testing::PrintToString(server_->Failures());
}

TEST_F(EscOnTheScreens, EscOnTheExitDialogLeavesItAndItsBackStillLeadsBack) {
  ClickAt(ServerLineX, ServerLineY(RefusingLine));
  ASSERT_TRUE(Until([] { return Ko_WillCloseForm1->Visible; }));
  Esc();
  ASSERT_TRUE(Ko_WillCloseForm1->Visible);
  ClickAt(BackX, DialogButtonY);
  EXPECT_FALSE(Ko_WillCloseForm1->Visible);
  EXPECT_TRUE(Px_SelectServer->Visible);
}

// Esc while the game still loads: the server list stands already, and the
// frame timer, which opens the input, has not started yet.
class EscWhileLoading : public EscOnTheScreens {
 protected:
  void WhileLoading() override {
    ASSERT_FALSE(Form1->DXTimer1->Enabled());
    ASSERT_TRUE(Px_SelectServer->Visible);
    Input().Key(27);
  }
};

TEST_F(EscWhileLoading, LeavesTheServerListAndAClickStillConnects) {
  ASSERT_TRUE(Px_SelectServer->Visible);
  ToTheLogin();
  EXPECT_FALSE(Px_SelectServer->Visible);
  EXPECT_TRUE(server_->Failures().empty()) << testing::PrintToString(server_->Failures());
}

}  // namespace
