#include "core/cursors.h"

Tgw_Cursor* GameCursor = nullptr;

namespace {
TDateTime RestingStart = 0;
uint32_t RestingStepMs = 0;
}  // namespace

void StartRestingMarks(TDateTime start, uint32_t stepMs) {
  RestingStart = start;
  RestingStepMs = stepMs;
}

// The marks have no pictures yet: nothing is drawn.
void DrawRestingMarks() {}
