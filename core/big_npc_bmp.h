#pragma once
// TLv_BigNpcBmp: the large portrait of the NPC that speaks in an event
// dialog, drawn at the left edge of the play area with its lower edge on
// line 567, hiding the chat window (global Lv_BigNpcBmp, made by the
// start-up loader).
#include <cstdint>
#include <string>

#include "platform/types.h"

class TLv_BigNpcBmp {
 public:
  // 20 while an event dialog's result is showing; any other value draws nothing.
  int32_t State = 0;
  int32_t Picture = -1;
  TRect PictureRect{};

  // The portrait's name for the NPC, empty for the NPCs that have none.
  static std::string PortraitName(int32_t NpcId);
  void SelectPicture(int32_t NpcId);
  // Called by the question panel on every frame it draws its speaking figure.
  void Draw(int32_t NpcId);
};

extern TLv_BigNpcBmp* Lv_BigNpcBmp;
