// The account windows on the entered map over the scripted server's socket, opened from the
// system menu and filled by clicks and typed text: each window's checks in order (the refusal,
// the field the keys go back to once it closes), the questions over a darkened screen, and the
// requests 35/2, 35/1 and 55/1 byte for byte at the server; the cafe window's Cancel drops the
// connection.
#include "core/account_windows.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/input_device.h"
#include "core/main_window.h"
#include "hud/input_bar.h"
#include "hud/system_form.h"
#include "platform/client_socket.h"
#include "platform/codepage.h"
#include "platform/virtual_keys.h"
#include "tests/hud/hud_world_fixture.h"
#include "tools/body_builder.h"
#include "ui/talk_msg_form_plus.h"
#include "world/player/player.h"

namespace {
// A check of a window: the texts typed, what it says (null: nothing), the editor the keys go
// back to, whether it asks.
struct AccountCheck {
  const char* name;
  // Six entries serve the larger window. A row for the four-field delete window leaves the last
  // two null, and RunCheck copies only as many as the window has editors, so Fill never
  // dereferences them.
  std::array<const char*, 6> texts;
  const char* said;
  // Index into the window's Editors array. Rows with -1 are the ones where no message is expected,
  // so RunCheck has no panel to wait for.
  int32_t field;  // -1: none named
  const char* question;
};
void PrintTo(const AccountCheck& c, std::ostream* os) {
  *os << c.name;
}

class AccountWindows : public HudWorldTest {
 protected:
  void PrepareFiles() override {
    std::vector<PackMember> pictures{
        {"icon_System.bmp", EncodeSolidBmp(60, 20, 0x303080)},
        {"form_DeleteRole.bmp", EncodeSolidBmp(449, 299, 0x503020)},
        {"form_changePassword.bmp", EncodeSolidBmp(449, 299, 0x205030)},
        {"btn_OK.bmp", EncodeSolidBmp(70, 75, 0x606060)},
        {"btn_ok.bmp", EncodeSolidBmp(70, 75, 0x606060)},
        {"btn_cancel.bmp", EncodeSolidBmp(70, 75, 0x707070)},
    };
    // Names run from btn_system1.bmp to btn_system14.bmp; the numbering starts at 1, not 0.
    for (int32_t k = 1; k <= 14; ++k)
      pictures.push_back(
          {"btn_system" + std::to_string(k) + ".bmp", EncodeSolidBmp(70, 75, 0x606060)});
    WritePictures(pictures);
  }
  // An ASSERT leaves only this helper, not the test that called it, so callers wrap the opening in
  // ASSERT_NO_FATAL_FAILURE. The window is bound before the menu is clicked, so its form object
  // must already exist; only its visibility is awaited here.
  void OpenFromSystemMenu(size_t button, const TPx_GrBasic& window) {
    // A menu that is still showing is used as it is, which lets a test open a window twice without
    // caring whether the menu stayed up.
    if (!Px_SystemForm->Visible) ClickOn(Px_InputBar->FunctionButtons[4]);
    ASSERT_TRUE(Px_SystemForm->Visible);
    ClickOn(Px_SystemForm->MenuButtons[button]);
    ASSERT_TRUE(window.Visible);
  }
  void OpenDelete() { OpenFromSystemMenu(6, *Px_DeleteRoleForm); }
  void OpenChange() { OpenFromSystemMenu(2, *Px_ChangePassWordForm); }
  // Each text typed into its editor after a click on it; empty ones are left alone.
  template <size_t N>
  void Fill(std::array<TPx_Editor, N>& editors, const std::array<const char*, N>& texts) {
    for (size_t i = 0; i < N; ++i) {
      // Looks at the first character, so a skipped field must be "" and not null.
      if (!*texts[i]) continue;
      ClickOn(editors[i]);
      Input().Text(texts[i]);
      Frame();
      // The whole text must have arrived. If an editor dropped or cut a character, the test would
      // stop here instead of failing later on a misleading message or request.
      ASSERT_EQ(editors[i].Text, texts[i]) << "editor " << i;
    }
  }
  // The question's text without the line breaks its layout put in.
  static std::string AskText() {
    std::string text = ShownText(*Px_AskPanel);
    std::erase(text, '\r');
    std::erase(text, '\n');
    return text;
  }
  TPx_GrBasic* Focused() const { return Px_HInputDevice->FFocusedObject; }
  // Runs frames until the message panel has closed by itself.
  void UntilPanelCloses() {
    ASSERT_TRUE(FramesUntil([] { return !Px_MsgPanel->Visible; }));
    // One more frame runs after the panel has gone, before the caller looks at where the keys are.
    Frame();
  }
  // The question, once open, answered with its OK or Cancel button.
  void Answer(bool yes) {
    // Waits for Opened, not just Visible, before clicking. RunCheck reads Visible right after the
    // OK click, but the answer buttons are pressed only once the panel reports itself open.
    ASSERT_TRUE(FramesUntil([] { return Px_AskPanel->Opened; }));
    ClickOn(yes ? *Px_AskPanel->OkButton : *Px_AskPanel->CancelButton);
  }
  // Types the fields, presses OK and checks what the player sees: the panel's text and its time,
  // the field the keys go back to, the question over a darkened screen, nothing sent.
  template <size_t N>
  void RunCheck(TPx_FixedButton& ok, std::array<TPx_Editor, N>& editors, const AccountCheck& c) {
    std::array<const char*, N> texts{};
    // Cuts the six-entry row down to the N editors of this window, with N deduced from the editors
    // argument.
    for (size_t i = 0; i < N; ++i) texts[i] = c.texts[i];
    Fill(editors, texts);
    // Hiding the panel and setting the request mark come after the typing and before the click, so
    // a message or a request seen below can only stem from this press of OK.
    Px_MsgPanel->Hide();
    MarkRequests();
    ClickOn(ok);
    // Checked in both directions: a row without a text requires the panel to stay hidden, so a
    // window that should be silent fails if it says anything.
    EXPECT_EQ(Px_MsgPanel->Visible, c.said != nullptr);
    if (c.said) {
      EXPECT_EQ(PanelText(), cp874(c.said));
      EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000);
    }
    EXPECT_EQ(Px_AskPanel->Visible, c.question != nullptr);
    // Relies on the screen not having been darkened earlier in the test: a refusal must leave
    // TransKind at 0. After a question has been answered the value is 2, not 0, as the tests
    // further down show.
    EXPECT_EQ(Form1->TransKind, c.question ? 1 : 0) << "darkened only for a question";
    if (c.question) EXPECT_EQ(AskText(), cp874(c.question));
    if (c.field >= 0) {
      UntilPanelCloses();
      EXPECT_EQ(Focused(), &editors[size_t(c.field)]) << "the keys go back to the named field";
    }
    // Holds for the rows that end in a question too, because nothing may go out before the player
    // has answered it.
    EXPECT_TRUE(SentSinceMark(35).empty());
  }
  // Builds the expected tail of a 35 request: each field is one length byte followed by its bytes.
  // "abcdef" and "secret" give 06 abcdef 06 secret, and an empty field gives a single 00. One byte
  // limits a field to 255 bytes.
  static std::string Lengths(const std::vector<std::string>& fields) {
    std::string out;
    for (const std::string& f : fields) out += char(uint8_t(f.size())) + f;
    return out;
  }
};

class DeleteChecks : public AccountWindows, public ::testing::WithParamInterface<AccountCheck> {};

// Runs one row against a freshly opened window. Whether OK refuses or asks, the window itself must
// still be showing afterwards; it closes only when the question is confirmed.
TEST_P(DeleteChecks, RefuseInOrderOrAsk) {
  ASSERT_NO_FATAL_FAILURE(OpenDelete());
  RunCheck(Px_DeleteRoleForm->OkButton, Px_DeleteRoleForm->Editors, GetParam());
  EXPECT_TRUE(Px_DeleteRoleForm->Visible);
}

// Shared by the last row of the table and the Enter test below. It goes through cp874 before each
// comparison, since the panel holds its text in that code page.
constexpr const char* DeleteQuestion = "ยืนยันจะลบตัวละครนี้แน่หรือ?";
// Rows that break two rules fix the order of the checks: with "abc" as confirmation and both
// secrets empty, the short confirmation is reported, not the missing secret. A mismatch sends the
// keys to the first field of the pair, 0 or 2, not to the confirmation. "secret" against "secreT"
// shows that letter case counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteChecks,
    ::testing::Values(
        AccountCheck{"all_empty", {"", "", "", ""}, nullptr, -1, nullptr},
        AccountCheck{
            "password_empty", {"", "abcdef", "secret", "secret"}, "ยังไม่ได้ใส่รหัสผ่าน", 0, nullptr},
        AccountCheck{"confirmation_empty",
                     {"abcdef", "", "secret", "secret"},
                     "ยังไม่ได้ยืนยันรหัสผ่าน",
                     1,
                     nullptr},
        AccountCheck{
            "secret_empty", {"abcdef", "abcdef", "", "secret"}, "ยังไม่ได้ใส่รหัสลับ", 2, nullptr},
        AccountCheck{"secret_confirmation_empty",
                     {"abcdef", "abcdef", "secret", ""},
                     "ยังไม่ได้ยืนยันรหัสลับ",
                     3,
                     nullptr},
        AccountCheck{"password_of_five",
                     {"abcde", "abcde", "secret", "secret"},
                     "ใส่น้อยกว่า 6 ตัว",
                     0,
                     nullptr},
        AccountCheck{"short_confirmation_before_an_empty_secret",
                     {"abcdef", "abc", "", ""},
                     "ใส่น้อยกว่า 6 ตัว",
                     1,
                     nullptr},
        AccountCheck{"passwords_differ",
                     {"abcdef", "abcdeg", "secret", "secret"},
                     "รหัสผ่าน 2 ครั้งไม่เหมือนกัน",
                     0,
                     nullptr},
        AccountCheck{"secrets_differ",
                     {"abcdef", "abcdef", "secret", "secreT"},
                     "รหัสลับ 2 ครั้งไม่เหมือนกัน",
                     2,
                     nullptr},
        AccountCheck{"all_six_and_matching",
                     {"abcdef", "abcdef", "secret", "secret"},
                     nullptr,
                     -1,
                     DeleteQuestion}),
    [](const auto& info) { return std::string(info.param.name); });

class ChangeChecks : public AccountWindows, public ::testing::WithParamInterface<AccountCheck> {};

TEST_P(ChangeChecks, RefuseInOrderOrAsk) {
  ASSERT_NO_FATAL_FAILURE(OpenChange());
  RunCheck(Px_ChangePassWordForm->OkButton, Px_ChangePassWordForm->Editors, GetParam());
  EXPECT_TRUE(Px_ChangePassWordForm->Visible);
}

// Fields 0 to 2 are the old password, the new one and its confirmation; 3 to 5 are the same for
// the secret code. Either group may be left blank, and the question names just the groups that
// were filled. A new password alone is met with silence, but with its confirmation added the old
// one is demanded. When both groups are wrong, the password group is reported: "newpa" wins over
// the missing old secret.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeChecks,
    ::testing::Values(
        AccountCheck{"all_empty", {"", "", "", "", "", ""}, nullptr, -1, nullptr},
        AccountCheck{"only_a_new_password", {"", "newpas", "", "", "", ""}, nullptr, -1, nullptr},
        AccountCheck{"new_password_and_confirmation_only",
                     {"", "newpas", "newpas", "", "", ""},
                     "ยังไม่ได้ใส่รหัสผ่านเก่า",
                     0,
                     nullptr},
        AccountCheck{
            "old_password_only", {"oldpas", "", "", "", "", ""}, "ยังไม่ได้ใส่รหัสผ่านใหม่", 1, nullptr},
        AccountCheck{"no_confirmation",
                     {"oldpas", "newpas", "", "", "", ""},
                     "ยังไม่ได้ใส่ยืนยันรหัสผ่าน",
                     2,
                     nullptr},
        AccountCheck{"passwords_differ",
                     {"oldpas", "newpas", "newpaz", "", "", ""},
                     "รหัสผ่าน 2 ครั้งไม่เหมือนกัน",
                     1,
                     nullptr},
        AccountCheck{"new_password_of_five",
                     {"oldpas", "newpa", "newpa", "", "", ""},
                     "รหัสผ่านความยาวไม่ถึง 6 ตัว",
                     1,
                     nullptr},
        AccountCheck{"new_secret_of_five",
                     {"", "", "", "oldsec", "newse", "newse"},
                     "รหัสลับความยาวไม่ถึง 6 ตัว",
                     4,
                     nullptr},
        AccountCheck{"secret_confirmation_missing",
                     {"", "", "", "oldsec", "newsec", ""},
                     "ยังไม่ได้ใส่ยืนยันรหัสลับ",
                     5,
                     nullptr},
        AccountCheck{"new_secret_without_the_old",
                     {"", "", "", "", "newsec", "newsec"},
                     "ยังไม่ได้ใส่รหัสลับเก่า",
                     3,
                     nullptr},
        AccountCheck{"password_part_first",
                     {"oldpas", "newpa", "newpa", "", "newsec", "newsec"},
                     "รหัสผ่านความยาวไม่ถึง 6 ตัว",
                     1,
                     nullptr},
        AccountCheck{"both",
                     {"oldpas", "newpas", "newpas", "oldsec", "newsec", "newsec"},
                     nullptr,
                     -1,
                     "ยืนยันเปลี่ยนแปลงรหัสผ่านและรหัสลับ?"},
        AccountCheck{"password_only",
                     {"oldpas", "newpas", "newpas", "", "", ""},
                     nullptr,
                     -1,
                     "ยืนยันเปลี่ยนแปลงรหัสผ่าน?"},
        AccountCheck{"secret_only",
                     {"", "", "", "oldsec", "newsec", "newsec"},
                     nullptr,
                     -1,
                     "ยืนยันเปลี่ยนแปลงรหัสลับ?"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccountWindows, DeleteInAFightIsRefusedForOneSecondWithoutDarkening) {
  ASSERT_NO_FATAL_FAILURE(OpenDelete());
  // The fields hold values that would otherwise lead to the question, so the fight is the only
  // possible reason for the refusal.
  Fill(Px_DeleteRoleForm->Editors, {"abcdef", "abcdef", "secret", "secret"});
  Player->FightState = 1;
  MarkRequests();
  ClickOn(Px_DeleteRoleForm->OkButton);
  EXPECT_EQ(PanelText(), cp874("ในระหว่างการต่อสู้ไม่สามารถลบตัวละคร"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 1000);
  EXPECT_EQ(Form1->TransKind, 0);
  EXPECT_FALSE(Px_AskPanel->Visible);
  EXPECT_TRUE(SentSinceMark(35).empty());
  Player->FightState = 0;
}

TEST_F(AccountWindows, DeleteConfirmedSendsThePasswordAndTheSecretCode) {
  ASSERT_NO_FATAL_FAILURE(OpenDelete());
  Fill(Px_DeleteRoleForm->Editors, {"abcdef", "abcdef", "secret", "secret"});
  MarkRequests();
  ClickOn(Px_DeleteRoleForm->OkButton);
  ASSERT_NO_FATAL_FAILURE(Answer(true));
  EXPECT_FALSE(Px_DeleteRoleForm->Visible);
  EXPECT_EQ(Form1->ShowFrozen, 0);
  for (const TPx_Editor& e : Px_DeleteRoleForm->Editors)
    EXPECT_EQ(e.Text, "") << "the secrets leave the window with the request";
  // Four fields were typed but two are sent: the confirmations stay in the client. Comparing the
  // whole list also fails the test if a second 35 request went out.
  EXPECT_EQ(SentSinceMark(35),
            std::vector<std::string>{TBodyBuilder(35, 2).Bytes() + Lengths({"abcdef", "secret"})});
}

// The counterpart of the confirmed case: the typed text stays in the editors and no request
// leaves. TransKind moves on to 2 here instead of returning to 0.
TEST_F(AccountWindows, DeleteDeclinedLightensAndKeepsTheWindow) {
  ASSERT_NO_FATAL_FAILURE(OpenDelete());
  Fill(Px_DeleteRoleForm->Editors, {"abcdef", "abcdef", "secret", "secret"});
  MarkRequests();
  ClickOn(Px_DeleteRoleForm->OkButton);
  ASSERT_NO_FATAL_FAILURE(Answer(false));
  EXPECT_EQ(Form1->TransKind, 2);
  EXPECT_TRUE(Px_DeleteRoleForm->Visible);
  EXPECT_EQ(Px_DeleteRoleForm->Editors[0].Text, "abcdef");
  EXPECT_TRUE(SentSinceMark(35).empty());
}

TEST_F(AccountWindows, ChangingOnlyTheSecretCodeSendsEmptyPasswordFields) {
  ASSERT_NO_FATAL_FAILURE(OpenChange());
  Fill(Px_ChangePassWordForm->Editors, {"", "", "", "oldsec", "newsec", "newsec"});
  MarkRequests();
  ClickOn(Px_ChangePassWordForm->OkButton);
  ASSERT_NO_FATAL_FAILURE(Answer(true));
  EXPECT_FALSE(Px_ChangePassWordForm->Visible);
  EXPECT_EQ(Form1->TransKind, 2) << "lightened again";
  // The blank password pair is still sent, as two 00 length bytes ahead of 06 oldsec 06 newsec, so
  // the secret code keeps its place as third and fourth field.
  EXPECT_EQ(SentSinceMark(35), std::vector<std::string>{TBodyBuilder(35, 1).Bytes() +
                                                        Lengths({"", "", "oldsec", "newsec"})});
}

TEST_F(AccountWindows, ChangingBothSendsTheOldAndNewOfEach) {
  ASSERT_NO_FATAL_FAILURE(OpenChange());
  Fill(Px_ChangePassWordForm->Editors,
       {"oldpas", "newpas", "newpas", "oldsec", "newsec", "newsec"});
  MarkRequests();
  ClickOn(Px_ChangePassWordForm->OkButton);
  ASSERT_NO_FATAL_FAILURE(Answer(true));
  // Editors 0, 1, 3 and 4 go out in that order; the confirmations in 2 and 5 are left out.
  EXPECT_EQ(SentSinceMark(35),
            std::vector<std::string>{TBodyBuilder(35, 1).Bytes() +
                                     Lengths({"oldpas", "newpas", "oldsec", "newsec"})});
}

// Enter and Tab walk the fields; Enter in the last runs OK and gives the keys to the first.
TEST_F(AccountWindows, EnterInTheLastFieldRunsOkAndReturnsToTheFirst) {
  ASSERT_NO_FATAL_FAILURE(OpenDelete());
  TPx_DeleteRoleForm& w = *Px_DeleteRoleForm;
  ClickOn(w.Editors[0]);
  // Only the first editor is clicked. The later texts reach their editors through the focus alone,
  // so three rounds of text and Tab must end on index 3.
  for (const char* text : {"abcdef", "abcdef", "secret"}) {
    Input().Text(text);
    Input().Key(vkTab);
    Frame();
  }
  EXPECT_EQ(Focused(), &w.Editors[3]);
  Input().Text("secret");
  Input().Key(vkReturn);
  Frame();
  EXPECT_EQ(Focused(), &w.Editors[0]);
  // The form keeps its own index beside the input device's focus, and the two must agree after the
  // jump back.
  EXPECT_EQ(w.CurrentField, 0);
  EXPECT_TRUE(Px_AskPanel->Visible) << "OK ran";
  EXPECT_EQ(AskText(), cp874(DeleteQuestion));
}

TEST_F(AccountWindows, EnterInTheLastPasswordFieldRunsOkAndReturnsToTheFirst) {
  ASSERT_NO_FATAL_FAILURE(OpenChange());
  TPx_ChangePassWordForm& w = *Px_ChangePassWordForm;
  ClickOn(w.Editors[5]);
  Input().Key(vkReturn);
  Frame();
  EXPECT_EQ(Focused(), &w.Editors[0]);
  EXPECT_FALSE(Px_MsgPanel->Visible) << "all empty: OK does nothing";
  // The first Enter moved the keys to field 0, so the last editor has to be clicked again. This
  // time one lone, short confirmation is present: OK must not ask, yet the keys still return to
  // the first field.
  ClickOn(w.Editors[5]);
  Input().Text("abc");
  Input().Key(vkReturn);
  Frame();
  EXPECT_EQ(Focused(), &w.Editors[0]);
  EXPECT_FALSE(Px_AskPanel->Visible);
}

// Text typed before Cancel must not reappear at the next opening, which goes through the same
// system menu path as the first.
TEST_F(AccountWindows, EveryOpeningStartsEmpty) {
  ASSERT_NO_FATAL_FAILURE(OpenChange());
  Fill(Px_ChangePassWordForm->Editors, {"oldpas", "", "", "", "", ""});
  ClickOn(Px_ChangePassWordForm->CancelButton);
  EXPECT_FALSE(Px_ChangePassWordForm->Visible);
  ASSERT_NO_FATAL_FAILURE(OpenChange());
  EXPECT_EQ(Px_ChangePassWordForm->Editors[0].Text, "");
}

TEST_F(AccountWindows, TheEditorsTakeTenLettersAndDigitsShownMasked) {
  ASSERT_NO_FATAL_FAILURE(OpenDelete());
  TPx_Editor& e = Px_DeleteRoleForm->Editors[0];
  ClickOn(e);
  // The dash and the space are dropped without using up room, leaving abcd1234567890; the first
  // ten of those characters are kept, giving abcd123456.
  Input().Text("ab-c d1234567890");
  Frame();
  EXPECT_EQ(e.Text, "abcd123456");
  EXPECT_EQ(e.ShownPart(), std::string(10, '*'));
}

TEST_F(AccountWindows, CafeNumberFromTheServerGoesBackWithEnter) {
  // This window is opened by the server's 55/1 message, not by the system menu. The text below is
  // typed without a click, so the test depends on the opening having placed the focus.
  Deliver(TBodyBuilder(55, 1).Bytes(), [] { return Px_CafeIDForm->Visible; });
  EXPECT_EQ(Focused(), &Px_CafeIDForm->NumberEditor) << "the keys are on the editor";
  Input().Text("NET-42");
  Input().Key(vkReturn);
  Frame();
  EXPECT_FALSE(Px_CafeIDForm->Visible);
  // The number follows the header bytes as plain text without a length byte, unlike the 35
  // requests, and its dash is accepted, unlike in the password editors.
  EXPECT_EQ(SentSinceMark(55), std::vector<std::string>{TBodyBuilder(55, 1).Bytes() + "NET-42"});
  EXPECT_EQ(Px_CafeIDForm->NumberEditor.Text, "");
}

// An empty number is not refused: the request still goes out, made of the header bytes alone.
TEST_F(AccountWindows, CafeOkWithNothingTypedSendsTheBareRequest) {
  Deliver(TBodyBuilder(55, 1).Bytes(), [] { return Px_CafeIDForm->Visible; });
  ClickOn(Px_CafeIDForm->OkButton);
  EXPECT_EQ(SentSinceMark(55), std::vector<std::string>{TBodyBuilder(55, 1).Bytes()});
}

TEST_F(AccountWindows, CafeCancelDropsTheConnection) {
  Deliver(TBodyBuilder(55, 1).Bytes(), [] { return Px_CafeIDForm->Visible; });
  // A number is typed first, so the loop at the end proves that Cancel discards it instead of
  // sending it.
  Input().Text("7");
  Frame();
  ClickOn(Px_CafeIDForm->CancelButton);
  EXPECT_FALSE(Px_CafeIDForm->Visible);
  EXPECT_FALSE(Form1->ClientSocket1->Connected());
  EXPECT_TRUE(server_->WaitPeerClosed(SocketWaitMs)) << "the server sees the connection end";
  // Runs after the server has seen the close, so whatever the client sent before it has already
  // arrived. The whole session is searched here, not just the part since a mark.
  for (const std::string& body : server_->Received()) EXPECT_NE(uint8_t(body[0]), 55);
}
}  // namespace
