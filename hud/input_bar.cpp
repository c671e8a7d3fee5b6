#include "hud/input_bar.h"

#include "fight/win_conditions.h"
#include "platform/clock.h"

TPx_InputBar* Px_InputBar = nullptr;

void TPx_InputBar::StartChatPause() {
  ChatPaused = true;
  ChatPauseTick = GetTickCount();
}

bool TPx_InputBar::HandleHotKey(uint16_t key, TShiftState shift) {
  if (!(shift & ssAlt)) return false;
  if (key == 'W' && Lv_WinLoseCondition) {
    Lv_WinLoseCondition->ShowConditions();
    return true;
  }
  return false;
}
