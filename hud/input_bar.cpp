#include "hud/input_bar.h"

#include "platform/clock.h"

TPx_InputBar* Px_InputBar = nullptr;

void TPx_InputBar::StartChatPause() {
  ChatPaused = true;
  ChatPauseTick = GetTickCount();
}
