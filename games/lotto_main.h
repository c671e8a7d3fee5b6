#pragma once
// TLottoMain: the buttons of the lotto betting screen (global LottoMain, made by the start-up
// loader): clear the choice, a random choice, the bet, the rules and leaving. The screen itself
// is drawn by the running TLottoManager.
#include <cstdint>

#include "ui/button.h"
#include "ui/form.h"

// The button window of a lotto screen: no picture and no size of its own, so that the board
// under it takes the mouse through the mini-game manager and only its buttons take it here;
// drawn under every other window, and hiding it thanks the player.
class TLottoScreenForm : public TPx_Form {
 public:
  explicit TLottoScreenForm(const char* name);

  void Draw() override;
  void Hide() override;
};

// A 90 x 30 picture button of a lotto screen with its white caption.
void SetupLottoButton(TLottoScreenForm& window, TPx_FixedButton& button, const char* picture,
                      int32_t left, int32_t top);

class TLottoMain : public TLottoScreenForm {
 public:
  TLottoMain();

  TPx_FixedButton ClearButton;
  TPx_FixedButton RandomButton;
  TPx_FixedButton BetButton;
  TPx_FixedButton HelpButton;
  TPx_FixedButton ExitButton;
};

// The leave button of both lotto screens: asks the server to end the game.
void LottoLeaveRequest();

extern TLottoMain* LottoMain;
