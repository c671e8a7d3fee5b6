#pragma once
// TINNAnsForm: the inn keeper's answer window, which also plays the rest at an inn (made by the
// start-up loader): the screen darkens, the inn tune replaces the map music and the received
// messages wait for seven seconds, then the music and the screen come back.
#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/memo.h"
#include "ui/panel.h"

// The inn keeper's two windows are laid out alike: the skin, centred on the screen, and the text
// panel with its memo.
void SetupInnWindow(TPx_Form& Form, TPx_panel& TextPanel, TPx_Memo& Memo);

class TINNAnsForm : public TPx_Form {
 public:
  TINNAnsForm();

  TPx_panel TextPanel;
  TPx_Memo Memo;
  TPx_FixedButton CloseButton;
  TPx_FixedButton SmallCloseButton;
  int32_t IconPicture = -1;
  // 0 idle, 1 the server started the rest, 2 the darkening has finished, 3 the time is up.
  uint8_t RestStep = 0;
  // 1 while a rest runs: the sleeping marks rise over the player.
  uint8_t Resting = 0;
  // Seconds the rest lasts, 0 once it is up.
  uint16_t Countdown = 0;
  TDateTime StartStamp = 0;
  // The music that played before the rest, started again after it.
  std::string RememberedMusic;

  void Draw() override;
  // The server's 31/10: the rest starts, and received messages wait until it has been played.
  void StartRest();
  // Once per frame, shown or not: the steps of a running rest.
  void UpdateRest();
  // Both close buttons: the window goes and the service at the inn keeper ends.
  void CloseClick();
};

extern TINNAnsForm* INNAnsForm;
