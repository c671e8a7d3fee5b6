/*
 * Paces held-button repeats against the DownTime stamp and records whether the world's or a
 * widget's cursor is in force; kind -1 only switches the mode.
 */
#include "core/mouse_records.h"

#include <cmath>

TfMouse* fMouse = nullptr;
TMouseInfo* MouseInfo = nullptr;
bool FollowMouse = false;
TDateTime FollowMouseStart = 0;

bool TfMouse::RepeatDue(uint32_t intervalMs) {
  if (ButtonDown == 0 && !FollowMouse) return false;
  const TDateTime now = Now();
  // TDateTime counts days; at interval 200, 200 ms gives false and 201 true.
  const double elapsed = std::nearbyint((now - DownTime) * 86400000.0);
  if (elapsed <= double(intervalMs)) return false;
  DownTime = now;
  return true;
}

void TMouseInfo::SetWorldCursor(int32_t kind) {
  if (kind != -1) WorldCursor = kind;
  UIMode = 0;
}

void TMouseInfo::SetUICursor(int32_t kind) {
  if (kind != -1) UICursor = kind;
  UIMode = 1;
}
