#pragma once
// The mini-game and festival managers: the dragon-boat race, the current
// mini-game (TSportManage), the land and lake battles, the water war, the
// carts and the win and lose conditions. Until the games are built, none
// runs and nothing is drawn.
#include <cstdint>

class TTq_DragonBoat {};

class TSportManage {
 public:
  // The current mini-game's kind, 0 while none runs.
  uint8_t GameKind = 0;
  void Update() {}
  void Draw() {}
  void DrawOver() {}
};

class TNzBatterManage {};
class TNz_WaterBattleManage {};

class TWaterManage {
 public:
  void AnimateThingMarks() {}
  void AnimateThingLights() {}
  void UpdatePlayerMark() {}
  void Draw() {}
};

class TLv_CartManage {};
// The level change requests and replies (made by the start-up loader).
class TTq_RevMessage {};
class TLv_WinLoseCondition {};

extern TTq_DragonBoat* Tq_DragonBoat;
extern TSportManage* SportManage;
extern TNzBatterManage* NzBatterManage;
extern TNz_WaterBattleManage* Nz_WaterBattleManage;
extern TWaterManage* WaterManage;
extern TLv_CartManage* Lv_CartManage;
extern TLv_WinLoseCondition* Lv_WinLoseCondition;
extern TTq_RevMessage* Tq_RevMessage;
