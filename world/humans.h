#pragma once
// THumManage: the characters on the current map (global HumManage), and
// TWHumManage, the world-player cache (global WHumManage); both made by the
// start-up loader. Until characters are kept, there are none to move, draw
// or label.
#include <cstdint>

class THumManage {
 public:
  void SetHoverObject(int32_t) {}
  void SetClickObject(int32_t) {}
  void ClearNpcs() {}
  void BuildDrawList() {}
  void DrawHumans() {}
  void DrawLabels() {}
  void DrawPlayerMark() {}
  void DrawOverlays() {}
  void DrawPosition() {}
  void DrawKillCounts() {}
  void DrawAliveCount() {}
  void DrawExpBonus() {}
};

class TWHumManage {};
// The party (THx_TeamManage) and the followers (TFNpcManage), made by the
// start-up loader.
class THx_TeamManage {};
class TFNpcManage {};

extern THumManage* HumManage;
extern TWHumManage* WHumManage;
extern THx_TeamManage* TeamManage;
extern TFNpcManage* FNpcManage;

// Moves every character one frame along its way.
void MoveAllHumans();
