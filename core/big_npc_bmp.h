#pragma once
// TLv_BigNpcBmp: the large portrait of the NPC that speaks in an event
// dialog, drawn at the left edge of the play area (global Lv_BigNpcBmp,
// made by the start-up loader).
#include <cstdint>

// Not built yet: choosing and drawing the portraits; none is drawn.
class TLv_BigNpcBmp {
 public:
  // 20 while an event dialog's result is showing; any other value draws nothing.
  int32_t State = 0;
};

extern TLv_BigNpcBmp* Lv_BigNpcBmp;
