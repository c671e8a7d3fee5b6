/*
 * Shows the inn keeper's answer and runs the rest as a small state machine. StartRest sets step 1
 * and holds the messages; UpdateRest, called per frame, darkens the screen and swaps the music,
 * waits in step 0 until the time is up, then undoes it all in step 3. Step 2 merely tidies up
 * after the darkening.
 */
#include "items/inn_ans_form.h"

#include <cmath>

#include "core/frame_globals.h"
#include "core/main_window.h"
#include "core/wire_transport.h"
#include "items/npc_service.h"
#include "media/picture_store.h"
#include "media/sound.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "ui/window_parts.h"
#include "world/events/event_manage.h"
#include "world/player/player.h"

TINNAnsForm* INNAnsForm = nullptr;

namespace {
constexpr uint16_t InnRestSeconds = 7;
constexpr uint32_t InnMusicPauseMs = 100;
constexpr uint8_t InnDarken = 1;
constexpr uint8_t InnBrighten = 2;

bool InnSoundOn() {
  return SoundReady != 0 && Sound;
}

void InnSwapMusic(const std::string& next) {
  Sleep(InnMusicPauseMs);
  StopAllSound();
  PlayMapMusic(next);
}
}  // namespace

// The panel and memo are linked as children, not copied, so the caller keeps them alive with the
// form. On an 800 by 600 screen the window lands at 286, 223.
void SetupInnWindow(TPx_Form& Form, TPx_panel& TextPanel, TPx_Memo& Memo) {
  Form.Setup("form_module", (ScreenWidth - 228) / 2, (ScreenHeight - 154) / 2, 228, 154, true, 0, 0,
             200, 180);
  Form.SetMargins(64, 38, 44, 14);
  Form.PixelHitTest = false;
  Form.Visible = false;
  TextPanel.Setup("panel10", 20, 42, 188, 68, true, 0, 0, 50, 50);
  TextPanel.SetMargins(7, 7, 7, 7);
  TextPanel.HoverStates = false;
  Form.AddChild(&TextPanel);
  Memo.SetBounds(4, 4, 192, 60);
  Memo.SetTextColor(65535);
  Memo.ReadOnly = true;
  Memo.CanFocus = false;
  TextPanel.AddChild(&Memo);
}

TINNAnsForm::TINNAnsForm() {
  Name = "INNAnsForm";
  SetupInnWindow(*this, TextPanel, Memo);
  IconPicture = PictureNamed("icon_inn");
  Memo.AddLine(cp874("ขอบคุณ ยินดีต้อนรับมาใหม่."));
  for (TPx_FixedButton* b : {&CloseButton, &SmallCloseButton}) {
    b->ClickSound = 255;
    b->CanFocus = false;
    b->OnLeftUp = [this] { CloseClick(); };
    AddChild(b);
  }
  SetupStrip(CloseButton, "btn_close", (228 - 70) / 2, 154 - 25 - 12, 70, 25);
  SetupStrip(SmallCloseButton, "btn_close_s", 205, 5, 17, 17);
}

void TINNAnsForm::Draw() {
  TPx_Form::Draw();
  if (PicDB) PicDB->Draw(IconPicture, Left + 10, Top + 7, true);
}

void TINNAnsForm::CloseClick() {
  Hide();
  EndNpcService();
}

void TINNAnsForm::StartRest() {
  RestStep = 1;
  Resting = 1;
  if (FCtrl) FCtrl->DispatchHold = 6;
}

void TINNAnsForm::UpdateRest() {
  switch (RestStep) {
    case 1:
      if (Form1) {
        Form1->StartTransition(InnDarken);
        // The callback just sets a number; step 2 clears it on a later call, so it is not
        // destroyed while it runs.
        Form1->OnTransitionDone = [this] { RestStep = 2; };
      }
      RestStep = 0;
      if (InnSoundOn()) {
        // Read before the swap, which stops this music.
        RememberedMusic = PlayingMusic();
        InnSwapMusic(AppPath + "Sound\\WC0009.wav");
      }
      Countdown = InnRestSeconds;
      // Stamped after the swap, so its 100 ms pause does not shorten the rest.
      StartStamp = Now();
      break;
    case 2:
      RestStep = 0;
      if (Form1) Form1->OnTransitionDone = nullptr;
      break;
    case 3:
      if (InnSoundOn()) InnSwapMusic(RememberedMusic);
      RestStep = 0;
      if (Form1) Form1->StartTransition(InnBrighten);
      if (EventManage && EventManage->DialogOpen && Player && Player->TeamState <= 1)
        EndNpcService();
      Resting = 0;
      if (FCtrl) FCtrl->DispatchHold = 0;
      break;
    default:
      if (Countdown == 0) break;
      // Clock values are in days, so the difference is scaled to milliseconds: 7 seconds give
      // 7000. Countdown is not counted down; it stays 7 until the time is up, and 0 then marks
      // idle.
      if (std::llround((Now() - StartStamp) * MSecsPerDay) < int64_t(Countdown) * 1000) break;
      StartStamp = Now();
      Countdown = 0;
      RestStep = 3;
      break;
  }
}
