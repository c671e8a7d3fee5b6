#include "hud/will_close_form.h"

#include <functional>
#include <utility>

#include "core/main_window.h"
#include "core/reset_game_state.h"
#include "core/wire_transport.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/process.h"

TKo_WillCloseForm1* Ko_WillCloseForm1 = nullptr;

namespace {
// Every running client closes itself when it receives this message.
constexpr uint32_t CloseRequestMessage = 32769;
// The program goes a moment after the click.
constexpr uint32_t ExitPauseMs = 100;

void AddButton(TPx_Form& form, TPx_Button& button, const char* caption, int32_t left, bool visible,
               std::function<void()> click) {
  button.Setup("btn_module", left, 110, 70, 25, true, 0, 0, 70, 25);
  button.SetMargins(10, 10, 10, 10);
  button.TextColor = White;
  button.SetCaption(cp874(caption));
  button.SetVisible(visible);
  button.OnLeftUp = std::move(click);
  form.AddChild(&button);
}

void CloseMainWindow() {
  if (Form1) Form1->Close();
}
}  // namespace

TKo_WillCloseForm1::TKo_WillCloseForm1() {
  Name = "Ko_WillCloseForm1";
  // Its buttons are the only ways on once the connection has ended: Esc must not hide it.
  EscCloses = false;
  Setup("panel15", 300, 80, 200, 150, true, 0, 0, 50, 50);
  SetMargins(15, 15, 15, 15);

  // The members take themselves out of the dialog's children when they go,
  // before the dialog's own release frees the rest.
  TextEditor.Setup("editorBG", 10, 25, 180, 22, true, 0, 0, 50, 20);
  TextEditor.TextColor = White;
  TextEditor.ReadOnly = true;
  TextEditor.SetText(Form1 ? Form1->Caption : std::string());
  AddChild(&TextEditor);
  AddButton(*this, BackButton, "หน้าที่แล้ว", 102, true, [this] { BackClick(); });
  AddButton(*this, FixButton, "แก้ไข", 102, true, [this] { FixClick(); });
  AddButton(*this, ExitButton, "ออก", 32, true, [this] { ExitClick(); });
  AddButton(*this, EndButton, "ยุติ", 60, false, [this] { ExitClick(); });
}

void TKo_WillCloseForm1::Hide() {
  TPx_Form::Hide();
  TextEditor.Clear();
  if (FCtrl) FCtrl->DisconnectText.clear();
}

void TKo_WillCloseForm1::ShowBackExit(const std::string& text) {
  TextEditor.SetText(text);
  BackButton.Show();
  ExitButton.Show();
  FixButton.Hide();
  Show();
}

void TKo_WillCloseForm1::BackClick() {
  Hide();
  ResetGameState();
}

void TKo_WillCloseForm1::ExitClick() {
  Hide();
  Sleep(ExitPauseMs);
  CloseMainWindow();
}

void TKo_WillCloseForm1::FixClick() {
  // A missing updater changes nothing: the clients close all the same.
  StartProgram("Update.EXE");
  if (Form1) Form1->BroadcastAppMessage(CloseRequestMessage);
  CloseMainWindow();
}
