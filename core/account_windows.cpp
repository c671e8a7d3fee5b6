/*
 * Runs three account windows: one asks to delete the character, one changes the password and the
 * secret code, and one takes a net cafe number. The two password windows share the templates below
 * for layout, masked editors and key movement, and differ in the checks their OkClick makes. A
 * failed check ends OkClick with a message, while a passed one only opens a question, and the
 * request goes to the server from the "yes" handler. The cafe window has no question: OK sends at
 * once, and Cancel closes the connection.
 */
#include "core/account_windows.h"

#include <algorithm>
#include <string>

#include "core/input_device.h"
#include "core/main_window.h"
#include "core/protocol.h"
#include "media/text_system.h"
#include "platform/client_socket.h"
#include "platform/codepage.h"
#include "social/army_duty.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

// Nothing here assigns these three pointers, so they stay null until the windows are created
// elsewhere.
TPx_DeleteRoleForm* Px_DeleteRoleForm = nullptr;
TPx_ChangePassWordForm* Px_ChangePassWordForm = nullptr;
TPx_CafeIDForm* Px_CafeIDForm = nullptr;

namespace {
constexpr int32_t AccountMessageMs = 2000;
constexpr size_t MinAccountSecret = 6;
constexpr int32_t MaxAccountSecret = 10;

// A refusal in the message panel; with a field, the keys go back to it when
// the panel closes.
void AccountSay(const char* utf8, TPx_Editor* field = nullptr, int32_t ms = AccountMessageMs) {
  // Without the panel the refusal is silent, but the caller still stops.
  if (!Px_MsgPanel) return;
  Px_MsgPanel->ShowMessage(cp874(utf8), ms);
  if (field) Px_MsgPanel->PrevFocused = field;
}

// The refusal of a check: told, and the check fails.
bool Refuse(const char* utf8, TPx_Editor* field) {
  AccountSay(utf8, field);
  return false;
}

void FocusOn(TPx_GrBasic* widget) {
  if (Px_HInputDevice) Px_HInputDevice->SetFocus(widget);
}

// A missing Player counts as not fighting, so callers need no null test of their own.
bool AccountInFight() {
  return Player && Player->FightState != 0;
}

// Darkening and lightening behind a question happen only outside a fight.
void AccountTransition(uint8_t kind) {
  if (!AccountInFight() && Form1) Form1->StartTransition(kind);
}

// Starts transition 1 and returns at once; the answer arrives later through one of the two
// handlers. Both callers pass a "no" handler that runs transition 2, the counterpart of the one
// started here.
void AccountAsk(const char* utf8, TPx_Event yes, TPx_Event no) {
  AccountTransition(1);
  if (!Px_AskPanel) return;
  Px_AskPanel->SetSpeaker(Player, false);
  Px_AskPanel->Ask(cp874(utf8), false, std::move(yes), std::move(no));
}

// Enter or Tab: the next field; from the last, OK runs and the first field
// takes the keys again.
template <typename Form, size_t N>
void NextPasswordField(Form& form, std::array<TPx_Editor, N>& editors) {
  // With four editors, field 2 moves on to 3, while field 3 gives 3 + 1 >= 4 and runs OK. The cast
  // widens the small field index before the addition.
  if (size_t(form.CurrentField) + 1 >= N) {
    form.OkClick();
    form.CurrentField = 0;
  } else {
    ++form.CurrentField;
  }
  FocusOn(&editors[form.CurrentField]);
}

// The OK, Cancel and close buttons and the masked editors of a password
// window; a click on an editor makes it the current field, and Enter or
// Tab moves on.
template <typename Form, size_t N>
void SetupPasswordWindow(Form& form, const char* background, std::array<TPx_Editor, N>& editors,
                         int32_t editorLeft, int32_t editorTop, int32_t editorStep) {
  // Setup comes first because the close button below is placed from form.Width. The handlers keep
  // references to the form and its editors, so a window must stay at the same address for as long
  // as they can fire.
  form.Setup(background, 175, 150, 449, 299);
  form.Visible = false;
  SetupFixedButton(form, form.OkButton, "btn_OK", 145, 278, 70, 25);
  form.OkButton.OnLeftUp = [&form] { form.OkClick(); };
  SetupFixedButton(form, form.CancelButton, "btn_cancel", 233, 278, 70, 25);
  form.CancelButton.OnLeftUp = [&form] { form.Hide(); };
  form.CancelButton.ReleaseSound = true;
  SetupCloseButton(form, form.CloseButton, "btn_close_s", form.Width - 22, 6, 17, 17);
  form.CloseButton.ReleaseSound = true;
  for (size_t i = 0; i < N; ++i) {
    TPx_Editor& e = editors[i];
    // Editors are stacked by index: with top 97 and step 39 the first four lie at 97, 136, 175 and
    // 214.
    e.Setup("", editorLeft, editorTop + editorStep * int32_t(i), 131, 19);
    e.SetInputKind(2);
    e.Password = true;
    e.SetMaxLength(MaxAccountSecret);
    e.AllowPaste = true;
    e.PixelHitTest = false;
    e.Tag = int32_t(i);
    // The index is captured by value, as the loop variable is gone by the time of a click.
    // Recording it keeps Enter and Tab moving on from the clicked editor rather than from the last
    // one they reached.
    e.OnLeftDown = [&form, &e, i] {
      form.CurrentField = uint8_t(i);
      FocusOn(&e);
    };
    e.OnEnter = [&form, &editors] { NextPasswordField(form, editors); };
    e.OnTab = e.OnEnter;
    form.AddChild(&e);
  }
}

// Every opening starts empty; once a request has taken what was typed, it leaves the editors
// then rather than at the next opening.
template <size_t N>
void ClearSecrets(std::array<TPx_Editor, N>& editors) {
  for (TPx_Editor& e : editors) e.Clear();
}

template <size_t N>
bool AllEmpty(const std::array<TPx_Editor, N>& editors) {
  return std::all_of(editors.begin(), editors.end(),
                     [](const TPx_Editor& e) { return e.Text.empty(); });
}
}  // namespace

TPx_DeleteRoleForm::TPx_DeleteRoleForm() {
  Name = "Px_DeleteRoleForm";
  SetupPasswordWindow(*this, "form_DeleteRole", Editors, 123, 97, 39);
}

void TPx_DeleteRoleForm::Show() {
  TPx_FixedForm::Show();
  ClearSecrets(Editors);
}

// Editors 0 and 1 hold the password and its repeat, 2 and 3 the secret code and its repeat. Checks
// go from top to bottom and stop at the first failure, so one message appears at a time.
void TPx_DeleteRoleForm::OkClick() {
  // An untouched window ignores OK without a message.
  if (AllEmpty(Editors)) return;
  if (AccountInFight()) return AccountSay("ในระหว่างการต่อสู้ไม่สามารถลบตัวละคร", nullptr, 1000);
  static constexpr std::array<const char*, 4> emptyText{"ยังไม่ได้ใส่รหัสผ่าน", "ยังไม่ได้ยืนยันรหัสผ่าน",
                                                        "ยังไม่ได้ใส่รหัสลับ", "ยังไม่ได้ยืนยันรหัสลับ"};
  // emptyText runs parallel to Editors, so a new editor needs its own text here. Five characters
  // are refused and six pass.
  for (size_t i = 0; i < Editors.size(); ++i) {
    if (Editors[i].Text.empty()) return AccountSay(emptyText[i], &Editors[i]);
    if (Editors[i].Text.size() < MinAccountSecret) return AccountSay("ใส่น้อยกว่า 6 ตัว", &Editors[i]);
  }
  if (Editors[0].Text != Editors[1].Text) return AccountSay("รหัสผ่าน 2 ครั้งไม่เหมือนกัน", &Editors[0]);
  if (Editors[2].Text != Editors[3].Text) return AccountSay("รหัสลับ 2 ครั้งไม่เหมือนกัน", &Editors[2]);
  AccountAsk(
      "ยืนยันจะลบตัวละครนี้แน่หรือ?",
      [this] {
        // The request goes out before the editors are cleared, since it needs what was typed.
        if (FConnect) FConnect->Send(35, 2);
        ClearSecrets(Editors);
        if (Form1) Form1->ShowFrozen = 0;
        Hide();
      },
      [] { AccountTransition(2); });
}

TPx_ChangePassWordForm::TPx_ChangePassWordForm() {
  Name = "Px_ChangePassWordForm";
  SetupPasswordWindow(*this, "form_changePassword", Editors, 134, 86, 31);
}

void TPx_ChangePassWordForm::Show() {
  TPx_FixedForm::Show();
  ClearSecrets(Editors);
}

// Checks three editors in a row from oldField: old, new and repeated value. A filled old value
// means this part is to be changed, so the other two must be present, equal and long enough; the
// old value's own length is not checked. With the old value empty, only a matching new pair is
// refused.
bool TPx_ChangePassWordForm::PartPasses(size_t oldField, const char* newEmpty,
                                        const char* confirmEmpty, const char* differ,
                                        const char* tooShort, const char* oldEmpty) {
  TPx_Editor& old = Editors[oldField];
  TPx_Editor& fresh = Editors[oldField + 1];
  TPx_Editor& confirm = Editors[oldField + 2];
  if (!old.Text.empty()) {
    if (fresh.Text.empty()) return Refuse(newEmpty, &fresh);
    if (confirm.Text.empty()) return Refuse(confirmEmpty, &confirm);
    if (fresh.Text != confirm.Text) return Refuse(differ, &fresh);
    if (fresh.Text.size() < MinAccountSecret) return Refuse(tooShort, &fresh);
  } else if (!fresh.Text.empty() && fresh.Text == confirm.Text) {
    return Refuse(oldEmpty, &old);
  }
  return true;
}

void TPx_ChangePassWordForm::OkClick() {
  if (AllEmpty(Editors)) return;
  // The password part starts at editor 0 and the secret code part at editor 3. Either may be left
  // blank, but a refusal in one stops the whole request.
  if (!PartPasses(0, "ยังไม่ได้ใส่รหัสผ่านใหม่", "ยังไม่ได้ใส่ยืนยันรหัสผ่าน", "รหัสผ่าน 2 ครั้งไม่เหมือนกัน",
                  "รหัสผ่านความยาวไม่ถึง 6 ตัว", "ยังไม่ได้ใส่รหัสผ่านเก่า"))
    return;
  if (!PartPasses(3, "ยังไม่ได้ใส่รหัสลับใหม่", "ยังไม่ได้ใส่ยืนยันรหัสลับ", "รหัสลับ 2 ครั้งไม่เหมือนกัน",
                  "รหัสลับความยาวไม่ถึง 6 ตัว", "ยังไม่ได้ใส่รหัสลับเก่า"))
    return;
  // A filled old value decides which parts the question names: editor 0 filled and editor 3 empty
  // asks about the password alone.
  const bool password = !Editors[0].Text.empty();
  const bool secret = !Editors[3].Text.empty();
  const char* question = password && secret ? "ยืนยันเปลี่ยนแปลงรหัสผ่านและรหัสลับ?"
                         : password ? "ยืนยันเปลี่ยนแปลงรหัสผ่าน?"
                         : secret ? "ยืนยันเปลี่ยนแปลงรหัสลับ?"
                                  : nullptr;
  // Neither old value was given, so there is nothing to confirm.
  if (!question) return;
  AccountAsk(
      question,
      [this] {
        if (FConnect) FConnect->Send(35, 1);
        ClearSecrets(Editors);
        AccountTransition(2);
        Hide();
      },
      [] { AccountTransition(2); });
}

TPx_CafeIDForm::TPx_CafeIDForm() {
  Name = "Px_CafeIDForm";
  Setup("form_module", 276, 177, 250, 140, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  Visible = false;
  SetupEditorBox(NumberEditor, 50, 66, 150, 22);
  NumberEditor.SetMargins(5, 5, 5, 5);
  NumberEditor.TextColor = 65535;
  NumberEditor.AllowPaste = true;
  // Enter goes through the button's Click rather than calling OkClick directly.
  NumberEditor.OnEnter = [this] { OkButton.Click(); };
  AddChild(&NumberEditor);
  SetupFixedButton(*this, OkButton, "btn_ok", 40, 100, 70, 25);
  OkButton.OnLeftUp = [this] { OkClick(); };
  SetupFixedButton(*this, CancelButton, "btn_cancel", 140, 100, 70, 25);
  CancelButton.OnLeftUp = [this] { CancelClick(); };
}

void TPx_CafeIDForm::Draw() {
  TPx_Form::Draw();
  // The base Draw runs regardless; the label is added only to a visible window, in the space above
  // the number editor.
  if (!Visible || !TextRenderer) return;
  const TPoint at = GetScreenPos();
  TPoint end;
  TextRenderer->TextOut(at.X + 50, at.Y + 48, 0, TextColor, TextBackColor, 150, 20,
                        cp874("โปรดใส่หมายเลขร้านเน็ต"), nullptr, 0, end);
}

void TPx_CafeIDForm::Show() {
  TPx_Form::Show();
  FocusOn(&NumberEditor);
}

// Clearing here means a cancelled number is not left for the next opening.
void TPx_CafeIDForm::Hide() {
  TPx_Form::Hide();
  NumberEditor.Clear();
}

void TPx_CafeIDForm::OkClick() {
  // Sent while the number is still in the editor, because both the next line and Hide empty it.
  if (FConnect) FConnect->Send(55, 1);
  NumberEditor.Clear();
  Hide();
}

// Refusing to give a number ends the connection, unlike Cancel in the password windows, which only
// hides them.
void TPx_CafeIDForm::CancelClick() {
  Hide();
  if (Form1 && Form1->ClientSocket1) Form1->ClientSocket1->Close();
}

void ArmyDutyClick(TPx_GrBasic*) {
  if (Px_ArmyDuty) Px_ArmyDuty->Toggle();
}
