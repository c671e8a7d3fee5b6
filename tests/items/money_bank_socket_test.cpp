// The money bank over the scripted server's socket: the server opens the window (29/5), the
// player types amounts and presses the arrows, the window checks them against the money carried
// and banked and sends 29/1 or 29/2, the server's answers change the banked amount and both
// amount texts follow, and the close button ends the visit (30/8, then 20/6).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "items/money_account_form.h"
#include "items/thing_account_form.h"
#include "platform/codepage.h"
#include "platform/virtual_keys.h"
#include "tests/items/items_socket_fixture.h"
#include "tools/body_builder.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "world/player/player.h"

namespace money_bank_socket_test {
namespace {
constexpr int32_t BankerGuestId = 4011;

// Each test starts with the window shut, 1500 carried and 200 banked; Open then shows it. The
// server has no answer rules of its own here, so a test that wants its amounts to move must
// register them or send the replies itself.
class MoneyBank : public ItemsSocketTest {
 protected:
  MoneyBank() : ItemsSocketTest(BankerGuestId) {}
  void SetUp() override {
    ItemsSocketTest::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so without this check
    // SetMoney would go on with a half-built fixture.
    if (HasFatalFailure()) return;
    SetMoney(1500, 200);
  }
  // The server's own counts of the money carried and banked.
  void SetMoney(int32_t carried, int32_t banked) {
    // The first number of 26/4 is the carried money and 29/4 holds the banked money. The two
    // travel as separate messages, so the wait below needs both values in place before a test goes
    // on.
    server_->Reply(TBodyBuilder(26, 4).I32(carried).I32(0));
    server_->Reply(TBodyBuilder(29, 4).I32(banked));
    ASSERT_TRUE(
        FramesUntil([&] { return Player->Money == carried && Player->BankMoney == banked; }));
  }
  void Open() {
    server_->Reply(TBodyBuilder(29, 5));
    ASSERT_TRUE(FramesUntil([] { return MoneyAccountForm->Visible; }));
  }
  // The editor's "0" rubbed out and the digits typed, as a player does.
  void TypeInto(TPx_Editor& editor, const char* digits) {
    // The click lands near the right edge to give the editor the keyboard, and End puts the caret
    // behind the last digit. From any other place Backspace would leave the digits to its right,
    // and the loop, which ends only on an empty text, would not finish.
    ClickOn(editor, editor.Width - 4, 8);
    Input().Key(vkEnd);
    while (!editor.Text.empty()) Input().Key(vkBack);
    Input().Text(digits);
    Frame();
  }
  std::vector<std::string> BankRequests() const {
    // The 29 requests come first and the 30 ones after them, so this list does not keep the order
    // of arrival between the two groups. It serves for counting; AWholeVisit checks order through
    // SentOf.
    std::vector<std::string> got = ReceivedOf(29);
    for (const std::string& f : ReceivedOf(30)) got.push_back(f);
    return got;
  }
};

TEST_F(MoneyBank, AWholeVisit) {
  // The server's answers: a deposit reported (29/1) and the carried money taken (26/2); a
  // withdrawal reported (29/2) and the money given (26/1).
  server_->On("\x1d\x02", {{"\x1d\x01", {{2, 29, 2, 4}}}, {"\x1a\x02", {{2, 29, 2, 4}}}});
  server_->On("\x1d\x01", {{"\x1d\x02", {{2, 29, 2, 4}}}, {"\x1a\x01", {{2, 29, 2, 4}}}});
  Open();
  TMoneyAccountForm& w = *MoneyAccountForm;
  // Both amount texts are padded on the left to seven characters: 200 gets four spaces and 1500
  // gets three.
  EXPECT_EQ(w.BankText, "    200");
  EXPECT_EQ(w.MoneyText, "   1500");
  EXPECT_EQ(w.DepositEditor->Text, "0");
  EXPECT_EQ(w.WithdrawEditor->Text, "0");

  TypeInto(*w.DepositEditor, "300");
  EXPECT_EQ(w.DepositEditor->Text, "300");
  ClickOn(*w.DepositButton);
  ASSERT_TRUE(FramesUntil([&] { return w.BankText == "    500"; }));
  ASSERT_TRUE(FramesUntil([&] { return w.MoneyText == "   1200"; }));
  // The window still holds the amount it asked for after both answers have been applied.
  EXPECT_EQ(w.RequestAmount, 300);

  TypeInto(*w.WithdrawEditor, "100");
  ClickOn(*w.WithdrawButton);
  // The withdrawal starts from the result of the deposit: 500 - 100 = 400 banked and 1200 + 100 =
  // 1300 carried.
  ASSERT_TRUE(FramesUntil([&] { return w.BankText == "    400" && w.MoneyText == "   1300"; }));

  ClickOn(*w.CloseButton, 30, 12);
  // No frames are waited for here: the window hides on the click itself, without an answer from
  // the server.
  EXPECT_FALSE(w.Visible);
  EXPECT_EQ(w.DepositEditor->Text, "0") << "hiding puts both editors back to 0";
  EXPECT_EQ(w.WithdrawEditor->Text, "0");
  // One list over the three groups shows their order too: deposit, withdrawal, leave, end of
  // service. The size is asserted next because the lines after it index the list.
  const std::vector<std::string> got = SentOf({29, 30, 20}, 4);
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0], TBodyBuilder(29, 2).I32(300).Bytes());
  EXPECT_EQ(got[1], TBodyBuilder(29, 1).I32(100).Bytes());
  EXPECT_EQ(got[2], TBodyBuilder(30, 8).Bytes());
  EXPECT_EQ(got[3], TBodyBuilder(20, 6).Bytes()) << "the end of the service follows the leave";
}

TEST_F(MoneyBank, TheSmallCloseButtonLeavesTooAndEscDoesNot) {
  Open();
  TMoneyAccountForm& w = *MoneyAccountForm;
  Input().Key(vkEscape);
  Frame();
  EXPECT_TRUE(w.Visible) << "Esc does not close the money bank";
  ClickOn(*w.CloseSmall, 4, 4);
  EXPECT_FALSE(w.Visible);
  // Esc was pressed before the click, so a leave sent by it would make this list longer than two.
  const std::vector<std::string> got = SentOf({30, 20}, 2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], TBodyBuilder(30, 8).Bytes());
  EXPECT_EQ(got[1], TBodyBuilder(20, 6).Bytes());
}

struct TMoneyBankCase {
  const char* name;
  // Both amounts matter for either direction: a deposit is held against the carried money and a
  // bank that may be full, a withdrawal against the banked money and a purse that may be full.
  int32_t carried, banked;
  bool deposit;       // else a withdrawal
  const char* typed;  // the editor's text
  int32_t sent;       // the amount sent, or -1 for nothing
};

TEST_F(MoneyBank, AmountsAreCheckedAgainstBothPurses) {
  // The limit is 9999999 for a single amount and for a purse or bank that can still take money.
  // Text must be a number as a whole: "12a" is refused and not cut to 12, while "0050" counts as
  // 50. The last row passes with 10 carried, although 10 + 9999999 goes beyond the limit: a
  // withdrawal looks at what is already carried, not at the sum.
  const TMoneyBankCase cases[] = {
      {"deposit of 0", 1500, 200, true, "0", -1},
      {"deposit carried", 1500, 200, true, "300", 300},
      {"deposit of all carried", 1500, 200, true, "1500", 1500},
      {"deposit of more than carried", 1500, 200, true, "1501", -1},
      {"deposit into a full bank", 500, 9999999, true, "100", -1},
      {"deposit of an empty text", 1500, 200, true, "", -1},
      {"deposit of letters", 1500, 200, true, "12a", -1},
      {"deposit of a negative amount", 1500, 200, true, "-5", -1},
      {"deposit past the limit", 20000000, 0, true, "10000000", -1},
      {"deposit with leading zeros", 1500, 200, true, "0050", 50},
      {"withdrawal of all banked", 1500, 200, false, "200", 200},
      {"withdrawal of more than banked", 1500, 200, false, "201", -1},
      {"withdrawal of 0", 1500, 200, false, "0", -1},
      {"withdrawal with a full purse", 9999999, 200, false, "10", -1},
      {"withdrawal with a purse past the limit", 12000000, 200, false, "10", -1},
      {"withdrawal from a bank past the limit", 10, 12000000, false, "9999999", 9999999},
  };
  Open();
  TMoneyAccountForm& w = *MoneyAccountForm;
  // Counts the requests since the start of the test. The received list is never emptied between
  // rows, so each row compares with this running total.
  size_t before = 0;
  for (const TMoneyBankCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetMoney(c.carried, c.banked);
    TPx_Editor& editor = c.deposit ? *w.DepositEditor : *w.WithdrawEditor;
    // SetText puts the text in directly, so rows such as "12a" or "-5" reach the button's check
    // whatever the editor accepts from the keyboard.
    editor.SetText(c.typed);
    ClickOn(c.deposit ? *w.DepositButton : *w.WithdrawButton);
    if (c.sent < 0) {
      // An absent request cannot be waited for, so frames are run first to let one arrive if it
      // was sent.
      Idle();
      EXPECT_EQ(BankRequests().size(), before) << "nothing is sent";
      continue;
    }
    const std::vector<std::string> got = SentOf({29}, before + 1);
    ASSERT_EQ(got.size(), before + 1);
    EXPECT_EQ(got.back(), TBodyBuilder(29, c.deposit ? 2 : 1).I32(c.sent).Bytes());
    ++before;
  }
}

struct TArrowCase {
  // Both arrows start from this same text; down is not applied to the result of up.
  const char* text;
  const char* up;
  const char* down;
};

TEST_F(MoneyBank, TheArrowsStepWithinTheLimit) {
  // A text that is no number, or a negative one, counts as 0: "-3" goes up to 1, not to -2. The
  // upper end is the fixed 9999999 and not the player's money, which is only 1500 and 200 here.
  const TArrowCase cases[] = {
      {"", "1", "0"},
      {"abc", "1", "0"},
      {"0", "1", "0"},
      {"1", "2", "0"},
      {"-3", "1", "0"},
      {"41", "42", "40"},
      {"9999999", "9999999", "9999998"},
      {"9999998", "9999999", "9999997"},
  };
  Open();
  TMoneyAccountForm& w = *MoneyAccountForm;
  for (const TArrowCase& c : cases) {
    SCOPED_TRACE(c.text);
    for (auto [editor, up, down] : {std::tuple{w.DepositEditor, w.DepositUp, w.DepositDown},
                                    std::tuple{w.WithdrawEditor, w.WithdrawUp, w.WithdrawDown}}) {
      editor->SetText(c.text);
      ClickOn(*up, 4, 4);
      EXPECT_EQ(editor->Text, c.up);
      // The text is put back between the clicks; otherwise 41 would go up to 42 and then down to
      // 41 instead of 40.
      editor->SetText(c.text);
      ClickOn(*down, 4, 4);
      EXPECT_EQ(editor->Text, c.down);
    }
  }
}

struct TBankReplyCase {
  const char* name;
  // A std::string and not a C string, because amounts contain zero bytes: 300 is 2c 01 00 00.
  std::string reply;
  int32_t banked;  // after the reply, from 200
};

// The reply sub-codes run the other way from the requests: 29/1 reports a deposit, 29/2 a
// withdrawal. A change past the limit or below 0 is ignored; the carried money stays.
TEST_F(MoneyBank, RepliesChangeOnlyTheBankedMoney) {
  // The start is 200, so 9999799 just reaches 9999999 and 9999800 would make 10000000. Bytes
  // missing at the end of a cut reply read as 0, lowest byte first: 05 alone is 5, leaving 195,
  // and 09 01 is 9 + 256 = 265.
  const TBankReplyCase cases[] = {
      {"deposit", TBodyBuilder(29, 1).I32(300), 500},
      {"deposit up to the limit", TBodyBuilder(29, 1).I32(9999799), 9999999},
      {"deposit past the limit", TBodyBuilder(29, 1).I32(9999800), 200},
      {"deposit below 0", TBodyBuilder(29, 1).I32(-201), 200},
      {"withdrawal", TBodyBuilder(29, 2).I32(150), 50},
      {"withdrawal of all", TBodyBuilder(29, 2).I32(200), 0},
      {"withdrawal of more than banked", TBodyBuilder(29, 2).I32(201), 200},
      {"withdrawal cut short", std::string("\x1d\x02\x05", 3), 195},
      {"the banked money set", TBodyBuilder(29, 4).I32(777), 777},
      {"the banked money set, cut short", std::string("\x1d\x04\x09\x01", 4), 265},
  };
  Open();
  for (const TBankReplyCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetMoney(1500, 200);
    // An ignored reply changes nothing that could be waited for. The marker is set first and
    // cleared by the 29/7 sent behind the reply, so a cleared marker means the reply has been
    // handled as well.
    MoneyAccountForm->Marker1 = 1;
    server_->Reply(c.reply);
    server_->Reply(TBodyBuilder(29, 7));  // clears the marker: the frames know the reply is in
    ASSERT_TRUE(FramesUntil([] { return MoneyAccountForm->Marker1 == 0; }));
    EXPECT_EQ(Player->BankMoney, c.banked);
    EXPECT_EQ(Player->Money, 1500);
    char text[16];
    // The same seven-character padding as the window's own text, so 50 is expected with five
    // spaces in front.
    std::snprintf(text, sizeof text, "%7d", c.banked);
    EXPECT_EQ(MoneyAccountForm->BankText, text);
  }
  ClearPanel();
  server_->Reply(TBodyBuilder(29, 3));
  ASSERT_TRUE(FramesUntil([] { return Px_MsgPanel->Visible; }));
  EXPECT_EQ(Panel(), cp874("ร้านแลกเงินเนื้อที่ไม่พอ.."));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000);
}

TEST_F(MoneyBank, ReplyTwentyNineSixOpensTheItemBankAndNineItsLevel) {
  server_->Reply(TBodyBuilder(29, 6));
  ASSERT_TRUE(FramesUntil([] { return ThingAccountForm->Visible; }));
  EXPECT_FALSE(MoneyAccountForm->Visible);
  // 29/6 opens the item bank on page 1; the 29/9 below sets the level and turns to page 2.
  EXPECT_EQ(ThingAccountForm->Page, 1);
  server_->Reply(TBodyBuilder(29, 9).U8(3));
  ASSERT_TRUE(FramesUntil([] { return ThingAccountForm->Level == 3; }));
  EXPECT_EQ(ThingAccountForm->Page, 2);
  // Sub-codes 7 and 8 only clear the markers; a reply of any sub-code cut to its code and
  // sub-code changes no amount.
  MoneyAccountForm->Marker1 = 1;
  // The braces make a string of exactly these two characters. With parentheses the first would be
  // taken as a count and the second as the character to repeat.
  for (uint8_t sub = 1; sub <= 9; ++sub) server_->Reply(std::string{'\x1d', char(sub)});
  server_->Reply(TBodyBuilder(29, 7));
  ASSERT_TRUE(FramesUntil([] { return MoneyAccountForm->Marker1 == 0; }));
  EXPECT_EQ(Player->BankMoney, 0) << "29/4 cut short sets 0";
  EXPECT_EQ(Player->Money, 1500);
  // The level missing from the cut 29/9 reads as 0 and replaces the 3 set above.
  EXPECT_EQ(ThingAccountForm->Level, 0);
}
}  // namespace
}  // namespace money_bank_socket_test
