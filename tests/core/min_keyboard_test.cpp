/*
 * Drives the login window and its on-screen keyboard through focus changes, key presses, clicks
 * and direct calls. The keyboard's visibility is brought in line with the password editor's focus
 * when a frame runs, so a focus change is followed by FrameAt before it is checked. A successful
 * login hides the window, empties the password and puts one request into SedQueue, which needs
 * ConnectionOpen set. The last test goes the whole way, from the server list to the bytes that the
 * scripted server receives.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/input_device.h"
#include "core/login_window.h"
#include "core/main_window.h"
#include "core/min_keyboard.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "platform/codepage.h"
#include "tests/kit/pre_world_fixture.h"
#include "tools/body_builder.h"
#include "ui/button.h"
#include "ui/talk_msg_form_plus.h"
#include "world/player/player.h"

namespace {
class LoginAndKeyboard : public PreWorldTest {
 protected:
  TPx_IDPassored& Login() { return *Px_IDPassored; }
  TPx_MinKeyboard& Keyboard() { return *Px_MinKeyboard; }

  // The cell (0-11) each key stands in, from its place on the window.
  std::string Layout() {
    // Turns each key's position into a letter from a to l, in the order of Keys. A key at Left
    // 115, Top 60 has column 85 / 65 = 1, place 20 / 20 = 1 and row 25 / 25 = 1, so its cell is 1
    // * 4 + 1 = 5, letter f.
    std::string cells;
    for (const TPx_Button* key : Keyboard().Keys) {
      const int32_t column = (key->Left - 30) / 65;
      const int32_t j = (key->Left - 30 - 65 * column) / 20;
      const int32_t row = (key->Top - 35) / 25;
      // Integer division drops remainders, so the position is built again from its parts; a key a
      // few pixels off the grid would otherwise pass.
      EXPECT_EQ(key->Left, 30 + 65 * column + 20 * j);
      EXPECT_EQ(key->Top, 35 + 25 * row);
      cells += char('a' + column * 4 + row);
    }
    return cells;
  }
};

TEST_F(LoginAndKeyboard, EachOpeningPlacesTheTwelveGroupsInTheTwelveCells) {
  std::set<std::string> seen;
  for (int opening = 0; opening < 6; ++opening) {
    Keyboard().Show();
    std::string order(Keyboard().GroupOrder.begin(), Keyboard().GroupOrder.end());
    std::string sorted = order;
    std::sort(sorted.begin(), sorted.end());
    // The escapes are octal, so \10 to \14 are 8 to 12. After sorting, an order that repeats or
    // misses a group no longer equals 1 to 12.
    EXPECT_EQ(sorted, std::string("\1\2\3\4\5\6\7\10\11\12\13\14"));
    const std::string cells = Layout();
    // A group's three keys share one cell: 1-2-3 ... Y-Z-0.
    for (int32_t k = 1; k < 36; k += 3) {
      // Key 0 closes the last group: for k = 34 the keys are 34, 35 and 0, because k + 2 = 36 is
      // past the end.
      const int32_t third = k + 2 < 36 ? k + 2 : 0;
      EXPECT_EQ(cells[size_t(k)], cells[size_t(k + 1)]);
      EXPECT_EQ(cells[size_t(k)], cells[size_t(third)]);
    }
    // Twelve different letters mean that no two groups share a cell, which the loop above would
    // not notice.
    EXPECT_EQ(std::set<char>(cells.begin(), cells.end()).size(), 12u);
    seen.insert(order);
    Keyboard().Hide();
  }
  // One opening may repeat another by chance, so it is enough that the six are not all the same.
  EXPECT_GT(seen.size(), 1u) << "the arrangement is new at each opening";
  EXPECT_EQ(Keyboard().Keys[10]->PictureIndex, PicDB->GetIndex("btn_A"));
  EXPECT_EQ(Keyboard().Keys[7]->PictureIndex, PicDB->GetIndex("btn_7"));
  // Rules out that the comparison above passed because both sides were -1.
  EXPECT_NE(Keyboard().Keys[7]->PictureIndex, -1);
}

TEST_F(LoginAndKeyboard, KeysAppendPastTheTypedLimitAndClearEmpties) {
  // The editor already holds ten characters, the limit for typing. The keyboard adds three more:
  // 10 is A, 35 is Z and 0 is the digit 0, while 36 and -1 lie just outside the keys and change
  // nothing.
  Login().PasswordEditor.SetText("0123456789");
  Keyboard().KeyClick(10);
  Keyboard().KeyClick(35);
  Keyboard().KeyClick(0);
  Keyboard().KeyClick(36);
  Keyboard().KeyClick(-1);
  EXPECT_EQ(Login().PasswordEditor.Text, "0123456789AZ0");
  Keyboard().ClearClick();
  EXPECT_EQ(Login().PasswordEditor.Text, "");
}

TEST_F(LoginAndKeyboard, TheKeyboardFollowsThePasswordEditorsFocus) {
  Login().Show();
  FrameAt(0, 0);
  EXPECT_FALSE(Keyboard().Visible);
  Login().AccountEditor.SetText("QW12");
  Login().AccountEnter();
  EXPECT_EQ(Dev().FFocusedObject, &Login().PasswordEditor);
  FrameAt(0, 0);
  EXPECT_TRUE(Keyboard().Visible);
  Dev().SetFocus(&Login().AccountEditor);
  FrameAt(0, 0);
  EXPECT_FALSE(Keyboard().Visible);

  // An account with the prefix QX is refused: its text is emptied and a notice takes the focus, so
  // the password editor is not reached.
  Login().AccountEditor.SetText("QX12");
  Login().AccountEnter();
  EXPECT_EQ(Dev().FFocusedObject, Px_MsgPanel) << "the refusal's notice holds the focus";
  EXPECT_EQ(Login().AccountEditor.Text, "");
  Px_MsgPanel->Hide();
  EXPECT_EQ(Dev().FFocusedObject, &Login().AccountEditor) << "and hands it back to the account";

  // The keyboard is opened by hand and the login window hidden without going through Cancel or a
  // login, so the next frame alone must close it.
  Keyboard().Show();
  Login().SetVisible(false);
  FrameAt(0, 0);
  EXPECT_FALSE(Keyboard().Visible) << "the keyboard goes with the login window";
}

TEST_F(LoginAndKeyboard, CancelClosesTheSocketAndReturnsToTheServerList) {
  Login().Show();
  Login().PasswordEditor.SetText("secret");
  Form1->ClientSocket1->Address = "127.0.0.1";
  Form1->ClientSocket1->Port = server_->Port();
  Form1->ClientSocket1->Open();
  // The connection must be up before Cancel is clicked; otherwise the server would have no peer
  // whose closing it could see.
  ASSERT_TRUE(Until([] { return Form1->ClientSocket1->Connected(); }));
  Login().CancelButton->Click();
  EXPECT_FALSE(Login().Visible);
  EXPECT_FALSE(Form1->ClientSocket1->Active());
  EXPECT_TRUE(Px_SelectServer->Visible);
  EXPECT_EQ(Login().PasswordEditor.Text, "");
  EXPECT_TRUE(server_->WaitPeerClosed(PreWorldWaitMs));
}

constexpr uint16_t VkTab = 9, VkReturn = 13, VkV = 'V';

// The account takes letters and digits and leads to the password on Enter
// or Tab; the password is typed up to ten characters, shown masked, may be
// pasted, and Enter or Tab in it logs in.
TEST_F(LoginAndKeyboard, TheEditorsKeysLeadFromTheAccountToTheLogin) {
  // With the gate closed Send would queue nothing, and the counts of SedQueue below would prove
  // nothing.
  ConnectionOpen = 1;
  Login().Show();
  ASSERT_EQ(Dev().FFocusedObject, &Login().AccountEditor);
  // The hyphen, the space and the Thai letter are dropped, which leaves qx12. The prefix check
  // ignores case, so the Tab below has this account refused as QX12.
  TypeChars("qx-1 2" + cp874("ก"));
  EXPECT_EQ(Login().AccountEditor.Text, "qx12") << "letters and digits only";
  PressKey(VkTab);
  EXPECT_EQ(Login().AccountEditor.Text, "") << "QX12 is refused";
  // Hiding the notice gives the focus back to the account editor, so the next characters land
  // there.
  Px_MsgPanel->Hide();
  ASSERT_EQ(Dev().FFocusedObject, &Login().AccountEditor);
  TypeChars("qw12");
  PressKey(VkReturn);
  EXPECT_EQ(Dev().FFocusedObject, &Login().PasswordEditor);
  // Twelve characters are typed and the last two are dropped.
  TypeChars("abcdefghijkl");
  EXPECT_EQ(Login().PasswordEditor.Text, "abcdefghij");
  EXPECT_EQ(Login().PasswordEditor.ShownPart(), "**********");

  Login().PasswordEditor.Clear();
  draw.SetClipboardText("pa55");
  PressKey(VkV, ssCtrl);
  // The character that follows the Ctrl+V keystroke must not end up in the text: the result is
  // pa55, without a v.
  TypeChars("v");
  EXPECT_EQ(Login().PasswordEditor.Text, "pa55");
  EXPECT_EQ(draw.ClipboardText(), "") << "a pasted password does not stay on the clipboard";
  EXPECT_EQ(SedQueue->Count(), 0);

  PressKey(VkTab);
  EXPECT_FALSE(Login().Visible);
  EXPECT_EQ(SedQueue->Count(), 1) << "the login request";
  EXPECT_EQ(Login().PasswordEditor.Text, "");
}

// The Login button through the display: a press that began elsewhere and
// slid onto it logs in nobody; one click sends one login.
TEST_F(LoginAndKeyboard, OneClickOnLoginSendsOneLoginAndASlideOntoItNone) {
  ConnectionOpen = 1;
  Login().Show();
  Login().AccountEditor.SetText("QW5");
  Login().PasswordEditor.SetText("secret");
  const int32_t x = 276 + 40 + 35, y = 177 + 100 + 12;
  // The press starts away from the button and is released on it at (351, 289). A click needs both
  // on the button, so no login may follow.
  Press(20, 20);
  Release(x, y);
  EXPECT_TRUE(Login().Visible);
  EXPECT_EQ(SedQueue->Count(), 0);
  ClickAt(x, y);
  EXPECT_FALSE(Login().Visible);
  EXPECT_EQ(SedQueue->Count(), 1);
}

TEST_F(LoginAndKeyboard, EnterInThePasswordEditorLogsIn) {
  ConnectionOpen = 1;
  Login().Show();
  Login().AccountEditor.SetText("QW5");
  Dev().SetFocus(&Login().PasswordEditor);
  PressKey(VkReturn);
  EXPECT_TRUE(Login().Visible) << "no password yet";
  EXPECT_EQ(SedQueue->Count(), 0);
  // The notice about the missing password is closed first, and the focus is set again so that the
  // following keys reach the password editor.
  Px_MsgPanel->Hide();
  Dev().SetFocus(&Login().PasswordEditor);
  // Thai characters among the typed ones do not stop the login.
  TypeChars(cp874("รหัส1"));
  PressKey(VkReturn);
  EXPECT_FALSE(Login().Visible);
  EXPECT_EQ(SedQueue->Count(), 1);
}

// From the server list to the login request, the password given partly with
// the on-screen keyboard: the request carries the prefix as typed, and
// nothing of the password stays in the client.
TEST_F(LoginAndKeyboard, TheLoginRequestReachesTheServerByteForByte) {
  folder.Write("SERVER.INI", "1.Loopback*127.0.0.1\r\n");
  Px_SelectServer->Show();
  // The greeting is one zero byte. It is built by count because a plain "\0" literal would convert
  // to an empty string.
  server_->Expect(std::string(1, '\0')).Reply(TBodyBuilder(1, 9).U8(1));
  // The length 16 is given because the body contains zero bytes, which would end the string early.
  // The literal is split so that the hex escape \x00 does not swallow the a and b of the password
  // as further digits.
  server_->Expect(
      std::string("\x01\x06\x7B\x00\x00\x00"
                  "qw"
                  "\xBB\x00"
                  "ab1Z7A",
                  16));
  Px_SelectServer->ChooseServer(0);
  // The login window opens only after the greeting and its reply have crossed the socket, so ticks
  // are run until it is visible.
  ASSERT_TRUE(Until([this] {
    Tick();
    return Px_IDPassored->Visible;
  }));
  Tick();
  Login().AccountEditor.SetText("qw123");
  Login().PasswordEditor.SetText("ab1");
  // 35, 7 and 10 add Z, 7 and A to the typed ab1. The password is then six characters long, which
  // is the 06 in the expected body, and 123 is the 7B.
  Keyboard().KeyClick(35);
  Keyboard().KeyClick(7);
  Keyboard().KeyClick(10);
  // Opened on purpose, so that the check below shows the login closing the keyboard too.
  Keyboard().Show();
  Login().PasswordEnter();
  EXPECT_FALSE(Login().Visible);
  EXPECT_FALSE(Keyboard().Visible);
  EXPECT_EQ(Login().PasswordEditor.Text, "");
  EXPECT_EQ(Player->AccountName, "qw123");
  // PasswordEnter only queues the request; this tick sends it.
  Tick();
  ASSERT_TRUE(server_->WaitIdle(PreWorldWaitMs));
  // The message after << is evaluated only when the check fails, so element 0 is read only when
  // there is a failure to show.
  EXPECT_TRUE(server_->Failures().empty()) << server_->Failures()[0];
  EXPECT_EQ(SedQueue->Count(), 0);
}
}  // namespace
