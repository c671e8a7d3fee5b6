#include "core/login_window.h"

#include <cctype>
#include <cstdint>

#include "core/input_device.h"
#include "core/protocol.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"

TPx_IDPassored* Px_IDPassored = nullptr;

namespace {
constexpr uint32_t LoginMessageMs = 3000;

void ShowLoginMessage(const std::string& text) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(text, LoginMessageMs, 0, 0);
}
}  // namespace

const char* AccountPrefix(int64_t n) {
  if (n < 140002) return "QW";
  if (n < 1030001) return "QX";
  if (n <= 1130001) return "QW";
  return "QX";
}

void TPx_IDPassored::Show() {
  TPx_Form::Show();
  if (Px_HInputDevice) Px_HInputDevice->SetFocus(&AccountEditor);
  PasswordEditor.Clear();
}

bool TPx_IDPassored::AccountAccepted() {
  std::string account = AccountEditor.Text;
  for (size_t i = 2; i < account.size(); ++i)
    if (account[i] == 'O' || account[i] == 'o') account[i] = '0';
  AccountEditor.SetText(account);

  bool accepted = account.size() >= 3;
  int64_t number = 0;
  for (size_t i = 2; accepted && i < account.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(account[i]);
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

void TPx_IDPassored::LoginClick() {
  if (!AccountAccepted()) return;
  if (PasswordEditor.Text.empty()) {
    ShowLoginMessage(cp874("ยังไม่กรอกใส่รหัสผ่าน"));
    return;
  }
  if (FConnect) FConnect->Send(1, 0);
  Hide();
  PasswordEditor.Clear();
}
