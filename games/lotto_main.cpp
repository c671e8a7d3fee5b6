// The lotto betting screen's buttons and the button window both lotto screens share.
#include "games/lotto_main.h"

#include "core/protocol.h"
#include "games/lotto_help.h"
#include "games/lotto_manager.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/ui_handler.h"
#include "ui/window_parts.h"

TLottoMain* LottoMain = nullptr;

void SetupLottoButton(TLottoScreenForm& window, TPx_FixedButton& button, const char* picture,
                      int32_t left, int32_t top) {
  SetupFixedButton(window, button, picture, left, top, 90, 30);
  button.CaptionColor = 65535;
}

// Only the request goes out here. The betting buttons disappear later, when TLottoManager is
// destroyed and hides LottoMain.
void LottoLeaveRequest() {
  if (FConnect) FConnect->Send(57, 1);
}

TLottoScreenForm::TLottoScreenForm(const char* name) {
  Name = name;
  Setup("", 0, 0, 0, 0);
  Movable = false;
  Visible = false;
  // Esc would leave the running game without its buttons.
  EscCloses = false;
}

// Every other window, the rules included, is drawn over the screen's buttons.
void TLottoScreenForm::Draw() {
  TPx_Form::Draw();
  // Repeated at each draw, so a change of the window order does not last.
  if (Px_UIHandler) Px_UIHandler->MoveForm(this, 0);
}

void TLottoScreenForm::Hide() {
  // The thanks follow every call, whether or not the window was showing.
  TPx_Form::Hide();
  PanelMessage(cp874("ขอบคุณที่มาเยือน!"), 1200);
}

// The handlers look up LottoManager at each click instead of keeping a pointer, since this window
// outlives a single game. While the pointer is null, the three choice and bet buttons do nothing.
TLottoMain::TLottoMain() : TLottoScreenForm("LottoMain") {
  SetupLottoButton(*this, ClearButton, "Btn_ClearN", 430, 400);
  ClearButton.OnLeftUp = [] {
    if (LottoManager) LottoManager->ClearChosen();
  };
  SetupLottoButton(*this, RandomButton, "Btn_Sel", 430, 450);
  RandomButton.OnLeftUp = [] {
    if (LottoManager) LottoManager->PickRandom();
  };
  SetupLottoButton(*this, BetButton, "Btn_Makebet", 430, 480);
  BetButton.OnLeftUp = [] {
    if (LottoManager) LottoManager->Bet();
  };
  SetupLottoButton(*this, HelpButton, "Btn_LHelp", 580, 480);
  HelpButton.OnLeftUp = [] {
    if (!Nz_LottoHelp) return;
    // The same button opens and closes the rules, so their current state decides.
    if (Nz_LottoHelp->Visible)
      Nz_LottoHelp->Hide();
    else
      Nz_LottoHelp->Show();
  };
  SetupLottoButton(*this, ExitButton, "Btn_Lexit", 680, 480);
  ExitButton.OnLeftUp = LottoLeaveRequest;
}
