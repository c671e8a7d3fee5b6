#pragma once
// The mouse records of the main window: the button-down state of the world
// (TfMouse, global fMouse) and the cursor kinds (TMouseInfo, global
// MouseInfo). Both start with every field zero.
#include <cstdint>

class TfMouse {
 public:
  uint8_t ButtonDown = 0;
};

class TMouseInfo {
 public:
  int8_t WorldCursor = 0;
  int8_t UICursor = 0;
  uint8_t FightScene = 0;
};

extern TfMouse* fMouse;
extern TMouseInfo* MouseInfo;
