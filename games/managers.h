#pragma once
// The mini-game and festival managers: the dragon-boat race, the current
// mini-game (TSportManage), the land and lake battles, the water war, the
// carts and the win and lose conditions. Until the games are built, none
// runs and nothing is drawn.
#include <cstdint>
#include <string>

class TTq_DragonBoat {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevAnnounce(const std::string&) {}
  void RevArenaOpen(const std::string&) {}
  void RevBoatMove(const std::string&) {}
  void PlayStyle(const std::string&) {}
  void RevBoatFinish(const std::string&) {}
  void RevRaceStart(const std::string&) {}
};

class TSportManage {
 public:
  // The current mini-game's kind, 0 while none runs.
  uint8_t GameKind = 0;
  void Update() {}
  void Draw() {}
  void DrawOver() {}
};

class TNzBatterManage {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevBattleState(const std::string&) {}
  void RevResult(const std::string&) {}
};
class TNz_WaterBattleManage {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevBattleState(const std::string&) {}
  void RevRefusal(const std::string&) {}
};

class TWaterManage {
 public:
  void AnimateThingMarks() {}
  void AnimateThingLights() {}
  void UpdatePlayerMark() {}
  void Draw() {}
  // Server messages, each handed the whole body; none changes anything yet.
  void RevWaterWar(const std::string&) {}
};

class TLv_CartManage {};
// The level change requests and replies (made by the start-up loader).
class TTq_RevMessage {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevLevelInfo(const std::string&) {}
  void RevRefusal(const std::string&) {}
};
class TLv_WinLoseCondition {};

extern TTq_DragonBoat* Tq_DragonBoat;
extern TSportManage* SportManage;
extern TNzBatterManage* NzBatterManage;
extern TNz_WaterBattleManage* Nz_WaterBattleManage;
extern TWaterManage* WaterManage;
extern TLv_CartManage* Lv_CartManage;
extern TLv_WinLoseCondition* Lv_WinLoseCondition;
extern TTq_RevMessage* Tq_RevMessage;
