#include "core/identity_window.h"

#include <array>
#include <cctype>
#include <charconv>
#include <string>

#include "core/input_device.h"
#include "core/protocol.h"
#include "core/time_helpers.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/online_tip.h"
#include "ui/talk_msg_form_plus.h"

TPx_Undeviating* Px_Undeviating = nullptr;

namespace {
constexpr uint32_t IdentityMessageMs = 3000;
constexpr size_t CardLength = 18;

void ShowIdentityMessage(const char* utf8) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(utf8), IdentityMessageMs, 0, 0);
}

int32_t NumberOrZero(const std::string& text) {
  int32_t value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  if (first == last || error != std::errc() || end != last) return 0;
  return value;
}

// Input kinds of the editor: any byte, decimal digits, ASCII letters and
// digits, a name.
constexpr uint8_t DigitsInput = 1, LettersAndDigitsInput = 2, NameInput = 3;

void SetupEditor(TPx_Editor& editor, const char* name, int32_t left, int32_t top, int32_t width,
                 uint8_t kind, int32_t maxLength) {
  editor.Name = name;
  editor.Setup("editorBG", left, top, width, 25, true, 0, 0, 50, 20);
  editor.SetMargins(5, 5, 5, 5);
  editor.TextColor = 65535;
  editor.SetInputKind(kind);
  editor.SetMaxLength(maxLength);
  editor.AllowPaste = true;
}
}  // namespace

bool DateOfTexts(const std::string& year, const std::string& month, const std::string& day,
                 double& date) {
  const int32_t y = NumberOrZero(year), m = NumberOrZero(month), d = NumberOrZero(day);
  // Checked before narrowing, so that 65537 is not read as the year 1.
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31) return false;
  TDateTime value = 0;
  if (!EncodeDateChecked(uint16_t(y), uint16_t(m), uint16_t(d), value)) return false;
  date = value;
  return true;
}

TPx_Undeviating::TPx_Undeviating() {
  Name = "Undeviating";
  Setup("Form_Undeviating", 276, 177, 449, 299);
  SetupEditor(NameEditor, "name", 170, 71, 180, NameInput, 20);
  SetupEditor(YearEditor, "year", 200, 101, 50, DigitsInput, 4);
  SetupEditor(MonthEditor, "month", 270, 101, 32, DigitsInput, 2);
  SetupEditor(DayEditor, "day", 320, 101, 32, DigitsInput, 2);
  SetupEditor(CardEditor, "card number", 170, 131, 180, LettersAndDigitsInput, int32_t(CardLength));
  CardEditor.Secret = true;
  // Members: each editor takes itself out of the children when it goes.
  for (TPx_Editor* e : {&NameEditor, &YearEditor, &MonthEditor, &DayEditor, &CardEditor}) {
    e->OnTab = [this] { TabKey(); };
    AddChild(e);
  }
  OkButton = new TPx_FixedButton(this);
  OkButton->Setup("btn_ok", 190, 257, 150, 25, true, 0, 0, 70, 25);
  OkButton->OnLeftUp = [this] { OkClick(); };
}

void TPx_Undeviating::Show() {
  TPx_Form::Show();
  if (gw_OnLineTipForm) {
    gw_OnLineTipForm->Show();
    gw_OnLineTipForm->ShowPage(9);
  }
  SetPosition(178, 145);
  ClearEditors();
}

void TPx_Undeviating::ClearEditors() {
  for (TPx_Editor* e : {&NameEditor, &YearEditor, &MonthEditor, &DayEditor, &CardEditor})
    e->Clear();
}

void TPx_Undeviating::Hide() {
  TPx_Form::Hide();
  ShowIdentityMessage("หากไม่กรอก จะไม่สามารถทำอะไรได้");
  TPx_Form::Show();
}

void TPx_Undeviating::TabKey() {
  if (!Px_HInputDevice) return;
  const std::array<TPx_Editor*, 5> cycle{&NameEditor, &YearEditor, &MonthEditor, &DayEditor,
                                         &CardEditor};
  for (size_t i = 0; i < cycle.size(); ++i) {
    if (Px_HInputDevice->FFocusedObject == cycle[i]) {
      Px_HInputDevice->SetFocus(cycle[(i + 1) % cycle.size()]);
      return;
    }
  }
}

void TPx_Undeviating::OkClick() {
  if (NameEditor.Text.empty()) {
    ShowIdentityMessage("โปรดกรอกชื่อและนามสกุลจริง");
    return;
  }
  double typed = 0;
  if (!DateOfTexts(YearEditor.Text, MonthEditor.Text, DayEditor.Text, typed)) {
    ShowIdentityMessage("โปรดกรอกวันเดือนปีเกิดที่ถูกต้อง");
    return;
  }
  const std::string& card = CardEditor.Text;
  bool cardOk = card.size() == CardLength;
  for (size_t i = 0; cardOk && i + 1 < CardLength; ++i)
    cardOk = std::isdigit(static_cast<unsigned char>(card[i])) != 0;
  // The check character is a digit or a letter (X on most cards).
  if (cardOk) cardOk = std::isalnum(static_cast<unsigned char>(card.back())) != 0;
  if (!cardOk) {
    ShowIdentityMessage("โปรดกรอกหมายเลขบัตรประชาชนที่ถูกต้อง");
    return;
  }
  // Characters 7-14 hold the birth date: year, month, day.
  double embedded = 0;
  if (!DateOfTexts(card.substr(6, 4), card.substr(10, 2), card.substr(12, 2), embedded) ||
      embedded != typed) {
    ShowIdentityMessage("โปรดกรอกหมายเลขบัตรประชาชนหรือวันเดือนปีเกิดที่ถูกต้อง");
    return;
  }
  if (FConnect) FConnect->Send(71, 1);
  // The name, the birth date and the card number are in the queued request:
  // they leave the editors now rather than at the next Show.
  ClearEditors();
  SetVisible(false);
}
