/*
 * Checks the login window alone, without a server: an accepted login is seen as one entry in the
 * send queue, a refused one as a message in the panel and an empty queue. The fixture makes the
 * message panel and the login window anew for each test. A table then runs typed accounts through
 * the click, and single tests cover the missing password and the masked editor.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/login_window.h"
#include "core/wire_transport.h"
#include "platform/codepage.h"
#include "tests/kit/dispatch_fixture.h"
#include "tests/kit/message_text.h"
#include "ui/talk_msg_form_plus.h"

namespace {
class LoginWindow : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    Px_MsgPanel = new TPx_TalkMsgFormPlus;
    Px_MsgPanel->Hide();
    Px_IDPassored = new TPx_IDPassored;
  }
  // Both globals are set to null after the delete so that nothing can reach a freed window while
  // the base is taken down.
  void TearDown() override {
    delete Px_IDPassored;
    Px_IDPassored = nullptr;
    delete Px_MsgPanel;
    Px_MsgPanel = nullptr;
    DispatcherTest::TearDown();
  }
};

struct AccountCase {
  const char* typed;
  const char* kept;  // the account editor afterwards; empty when refused
};
// GoogleTest finds this by the argument's type and prints the typed account in a failure instead
// of the raw bytes of the struct.
void PrintTo(const AccountCase& c, std::ostream* os) {
  *os << c.typed;
}
class AccountChecks : public LoginWindow, public ::testing::WithParamInterface<AccountCase> {};

// The expected text also decides the outcome: an empty one means refused. A refused account is
// wiped and the window stays open; an accepted one stays in its editor, only the password is
// emptied, and the window hides.
TEST_P(AccountChecks, SendTheLoginOnlyForAnAccountOfItsRange) {
  const AccountCase& c = GetParam();
  Px_IDPassored->Show();
  Px_IDPassored->AccountEditor.SetText(c.typed);
  Px_IDPassored->PasswordEditor.SetText("pw");
  Px_IDPassored->LoginClick();
  EXPECT_EQ(Px_IDPassored->AccountEditor.Text, c.kept);
  const bool accepted = *c.kept != '\0';
  EXPECT_EQ(SedQueue->Count(), accepted ? 1 : 0);
  EXPECT_EQ(Px_IDPassored->Visible, !accepted);
  if (!accepted) {
    EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("หมายเลขแอ็คเคาท์กรอกใส่ไม่ถูกต้อง"));
    EXPECT_EQ(Px_MsgPanel->DisplayTime, 3000u);
  } else {
    EXPECT_EQ(Px_IDPassored->PasswordEditor.Text, "");
  }
}

// Lower case passes and is kept as typed, and a letter O among the digits is read as zero, so
// QW1O5 becomes QW105. The prefix matters as well as the number: QX1030001 is refused while
// QX1130002 passes. The last number does not fit in 32 bits and must be refused rather than
// wrapped into range.
INSTANTIATE_TEST_SUITE_P(
    Accounts, AccountChecks,
    ::testing::Values(AccountCase{"qw12345", "qw12345"}, AccountCase{"QX12345", ""},
                      AccountCase{"QX140002", "QX140002"}, AccountCase{"QX1030001", ""},
                      AccountCase{"QW1130001", "QW1130001"}, AccountCase{"QX1130002", "QX1130002"},
                      AccountCase{"QW1O5", "QW105"}, AccountCase{"QW", ""}, AccountCase{"QW0", ""},
                      AccountCase{"QWabc", ""}, AccountCase{"QW99999999999", ""}),
    [](const auto& info) {
      // The index keeps the names unique, and the typed text must stay letters and digits to be
      // valid in a test name.
      std::string name = info.param.typed;
      return name + "_" + std::to_string(info.index);
    });

// The password editor is never filled. Unlike a bad account, a missing password leaves the account
// in place for the next try.
TEST_F(LoginWindow, AnEmptyPasswordKeepsTheAccountAndSendsNothing) {
  Px_IDPassored->Show();
  Px_IDPassored->AccountEditor.SetText("QW5");
  Px_IDPassored->LoginClick();
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("ยังไม่กรอกใส่รหัสผ่าน"));
  EXPECT_EQ(Px_IDPassored->AccountEditor.Text, "QW5");
  EXPECT_TRUE(Px_IDPassored->Visible);
  EXPECT_EQ(SedQueue->Count(), 0);
}

TEST_F(LoginWindow, ThePasswordIsShownMasked) {
  EXPECT_TRUE(Px_IDPassored->PasswordEditor.Password);
  EXPECT_FALSE(Px_IDPassored->AccountEditor.Password);
}
}  // namespace
