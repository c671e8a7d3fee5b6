#pragma once
// The mouse records of the main window: the last press of the world
// (TfMouse, global fMouse; the character drawing reads its x and y for the
// pixel-exact hover test) and, with it, the cursor choice (TMouseInfo,
// global MouseInfo). Both start with every field zero.
#include <cstdint>

#include "platform/clock.h"
#include "platform/types.h"

class TfMouse {
 public:
  virtual ~TfMouse() = default;

  int32_t X = 0;
  int32_t Y = 0;
  uint8_t ButtonDown = 0;  // 1 between mouse-down and mouse-up
  TDateTime DownTime = 0;  // the last press, and the repeat stamp
  TShiftState Shift = 0;

  // While a button is held (or the player walks after the mouse): true, and
  // a new stamp, once more than intervalMs have passed since the stamp.
  bool RepeatDue(uint32_t intervalMs);
};

class TMouseInfo : public TfMouse {
 public:
  uint8_t FightScene = 0;
  int32_t WorldCursor = 0;
  int32_t UICursor = 0;
  uint8_t UIMode = 0;  // 0 world, 1 widget

  // Kind -1 keeps the current kind of that mode.
  void SetWorldCursor(int32_t kind);
  void SetUICursor(int32_t kind);
};

extern TfMouse* fMouse;
extern TMouseInfo* MouseInfo;
// Hold-to-walk: the player walks after the mouse while the button is held.
extern bool FollowMouse;
// The last mouse-down that reached the world.
extern TDateTime FollowMouseStart;
