/*
 * Draws the login window, checks the typed account and starts the login. The constructor builds
 * two buttons and two editors and routes their events: Enter or Tab in the account editor leads
 * through AccountAccepted to the password editor, and from there to the login button. LoginClick
 * checks the account again, since the button can be clicked without passing AccountEnter, and then
 * sends the request through FConnect. CancelClick closes the game socket instead and goes back to
 * the server list. Frame opens or closes the on-screen keyboard by the focus that the input device
 * holds.
 */
#include "core/login_window.h"

#include <cctype>
#include <cstdint>

#include "core/input_device.h"
#include "core/main_window.h"
#include "core/min_keyboard.h"
#include "core/protocol.h"
#include "core/select_server.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/talk_msg_form_plus.h"

TPx_IDPassored* Px_IDPassored = nullptr;

namespace {
constexpr uint32_t LoginMessageMs = 3000;
constexpr int32_t PasswordTypedLength = 10;
// The editor's input kind of ASCII letters and digits.
constexpr uint8_t AccountInput = 2;

void ShowLoginMessage(const std::string& text) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(text, LoginMessageMs, 0, 0);
}

void SetupField(TPx_Editor& editor, const char* name, int32_t top) {
  editor.Setup("editorBG", 80, top, 150, 22, true, 0, 0, 50, 20);
  editor.SetMargins(5, 5, 5, 5);
  editor.Name = name;
  editor.TextColor = 65535;
  editor.AllowPaste = true;
}
}  // namespace

// The prefixes alternate over four ranges: up to 140001 QW, 140002 to 1030000 QX, 1030001 to
// 1130001 QW, and QX above that. The third test includes its bound while the first two exclude
// theirs.
const char* AccountPrefix(int64_t n) {
  if (n < 140002) return "QW";
  if (n < 1030001) return "QX";
  if (n <= 1130001) return "QW";
  return "QX";
}

TPx_IDPassored::TPx_IDPassored() {
  Name = "IDPassored";
  // The only way on from its screen, cancel included: Esc must not hide it.
  EscCloses = false;
  Setup("panel15", 276, 177, 250, 140, true, 0, 0, 50, 50);
  SetMargins(12, 12, 12, 12);
  LabelPicture = PicDB ? PicDB->GetIndex("icon_id_Password") : -1;

  LoginButton = new TPx_FixedButton(this);
  LoginButton->Setup("btn_logIn", 40, 100, 70, 25, true, 0, 0, 70, 25);
  LoginButton->OnLeftUp = [this] { LoginClick(); };
  CancelButton = new TPx_FixedButton(this);
  CancelButton->Setup("btn_cancel", 140, 100, 70, 25, true, 0, 0, 70, 25);
  CancelButton->OnLeftUp = [this] { CancelClick(); };

  // The editors are members: each takes itself out of the window's children
  // when it goes, before the window's own release frees the rest.
  SetupField(AccountEditor, "account", 24);
  AccountEditor.SetInputKind(AccountInput);
  AccountEditor.OnEnter = AccountEditor.OnTab = [this] { AccountEnter(); };
  AddChild(&AccountEditor);
  SetupField(PasswordEditor, "password", 64);
  PasswordEditor.Password = true;
  // Typing stops here; the on-screen keyboard appends past it.
  PasswordEditor.SetMaxLength(PasswordTypedLength);
  PasswordEditor.OnEnter = PasswordEditor.OnTab = [this] { PasswordEnter(); };
  AddChild(&PasswordEditor);
}

void TPx_IDPassored::Show() {
  TPx_Form::Show();
  if (Px_HInputDevice) Px_HInputDevice->SetFocus(&AccountEditor);
  PasswordEditor.Clear();
}

bool TPx_IDPassored::AccountAccepted() {
  std::string account = AccountEditor.Text;
  // Starts at index 2 so that a letter O in the prefix stays. The text is written back before the
  // check, so the editor holds the digits that were checked: "qx14ooo2" becomes "qx140002", whose
  // number 140002 asks for QX and passes.
  for (size_t i = 2; i < account.size(); ++i)
    if (account[i] == 'O' || account[i] == 'o') account[i] = '0';
  AccountEditor.SetText(account);

  // Three characters are the least that hold a prefix and one digit; the reads of account[0] and
  // account[1] below rely on this.
  bool accepted = account.size() >= 3;
  int64_t number = 0;
  for (size_t i = 2; accepted && i < account.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(account[i]);
    // The digit is added before it is tested, but a bad character ends the loop at once, so the
    // odd value is not used. The limit is checked after each digit, which also keeps the 64-bit
    // product from overflowing.
    number = number * 10 + (c - '0');
    // The login's field holds the number in 32 bits.
    if (!std::isdigit(c) || number > INT32_MAX) accepted = false;
  }
  if (accepted && number == 0) accepted = false;
  if (accepted) {
    const std::string prefix = {char(std::toupper(static_cast<unsigned char>(account[0]))),
                                char(std::toupper(static_cast<unsigned char>(account[1])))};
    accepted = prefix == AccountPrefix(number);
  }
  if (!accepted) {
    ShowLoginMessage(cp874("หมายเลขแอ็คเคาท์กรอกใส่ไม่ถูกต้อง"));
    AccountEditor.Clear();
  }
  return accepted;
}

void TPx_IDPassored::Draw() {
  TPx_Form::Draw();
  if (LabelPicture != -1 && PicDB) PicDB->Draw(LabelPicture, Left + 26, Top + 22, true);
}

void TPx_IDPassored::Frame(TPx_HInputDevice* Device) {
  TPx_Form::Frame(Device);
  if (!Visible || !Device || !Px_MinKeyboard) return;
  // Both branches test the keyboard's own visibility, so Show and Hide are called on a change and
  // not on each frame. With the focus on neither editor the keyboard stays as it is.
  if (Device->FFocusedObject == &PasswordEditor && !Px_MinKeyboard->Visible)
    Px_MinKeyboard->Show();
  else if (Device->FFocusedObject == &AccountEditor && Px_MinKeyboard->Visible)
    Px_MinKeyboard->Hide();
}

void TPx_IDPassored::AccountEnter() {
  if (AccountAccepted() && Px_HInputDevice) Px_HInputDevice->SetFocus(&PasswordEditor);
}

void TPx_IDPassored::PasswordEnter() {
  LoginButton->Click();
}

void TPx_IDPassored::CancelClick() {
  Hide();
  if (Form1) Form1->ClientSocket1->Close();
  if (Px_SelectServer) Px_SelectServer->Show();
  PasswordEditor.Clear();
}

void TPx_IDPassored::LoginClick() {
  if (!AccountAccepted()) return;
  if (PasswordEditor.Text.empty()) {
    ShowLoginMessage(cp874("ยังไม่กรอกใส่รหัสผ่าน"));
    return;
  }
  // The request takes its account and password from the editors, so it goes out before the
  // password is cleared.
  if (FConnect) FConnect->Send(1, 0);
  Hide();
  if (Px_MinKeyboard) Px_MinKeyboard->Hide();
  PasswordEditor.Clear();
}
