#include "hud/will_close_form.h"

#include "core/main_window.h"
#include "core/reset_game_state.h"
#include "core/wire_transport.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/process.h"
#include "ui/window_parts.h"

TKo_WillCloseForm1* Ko_WillCloseForm1 = nullptr;

namespace {
// The program goes a moment after the click.
constexpr uint32_t ExitPauseMs = 100;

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
  SetupEditorBox(TextEditor, 10, 25, 180, 22);
  TextEditor.TextColor = White;
  TextEditor.ReadOnly = true;
  TextEditor.SetText(Form1 ? Form1->Caption : std::string());
  AddChild(&TextEditor);
  SetupModuleButton(*this, BackButton, 102, 110, 70, 25);
  BackButton.SetCaption(cp874("หน้าที่แล้ว"));
  BackButton.OnLeftUp = [this] { BackClick(); };
  SetupModuleButton(*this, FixButton, 102, 110, 70, 25);
  FixButton.SetCaption(cp874("แก้ไข"));
  FixButton.OnLeftUp = [this] { FixClick(); };
  SetupModuleButton(*this, ExitButton, 32, 110, 70, 25);
  ExitButton.SetCaption(cp874("ออก"));
  ExitButton.OnLeftUp = [this] { ExitClick(); };
  SetupModuleButton(*this, EndButton, 60, 110, 70, 25);
  EndButton.SetCaption(cp874("ยุติ"));
  EndButton.Visible = false;
  EndButton.OnLeftUp = [this] { ExitClick(); };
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
  if (Form1) Form1->BroadcastAppMessage(TForm1::CloseRequestMessage);
  CloseMainWindow();
}
