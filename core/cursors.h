#pragma once
// Tgw_Cursor: the animated cursor set (global GameCursor, made by the
// start-up loader), and the resting marks drawn while the player rests.
#include <cstdint>

#include "platform/clock.h"

class Tgw_Cursor {
 public:
  int32_t Kind = 0;
  // The per-frame choice of the cursor; without cursor files there is none
  // to show.
  void Update() {}
};

extern Tgw_Cursor* GameCursor;

// The clock of the resting marks: their animation steps every stepMs.
void StartRestingMarks(TDateTime start, uint32_t stepMs);
void DrawRestingMarks();
