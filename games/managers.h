#pragma once
// The mini-game and festival managers: the dragon-boat race, the current
// mini-game (TSportManage), the land and lake battles, the water war, the
// carts and the win and lose conditions. Until the games are built, none
// runs and nothing is drawn.
#include <cstdint>
#include <string>
#include <vector>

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
  TSportManage() = default;
  ~TSportManage();
  TSportManage(const TSportManage&) = delete;
  TSportManage& operator=(const TSportManage&) = delete;
  // The current mini-game's kind, 0 while none runs.
  uint8_t GameKind = 0;
  // Makes the game object of the kind (1 big/small dice, 2 three dice, 3 chess-piece cards,
  // 4 lotto, 6 lotto machine) in its global, ending the game that ran; other kinds start none.
  void StartGame(uint8_t kind);
  // Frees the current game object and empties its global.
  void FreeGame();
  void Update() {}
  void Draw() {}
  void DrawOver() {}
};

class TNzBatterManage {
 public:
  // 1 for an army head of the battle roster, 2 for an army member, 0 otherwise; the
  // roster is not kept yet.
  uint8_t RoleOf(uint16_t) const { return 0; }
  // Server messages, each handed the whole body; none changes anything yet.
  void RevBattleState(const std::string&) {}
  void RevResult(const std::string&) {}
};
class TNz_WaterBattleManage {
 public:
  // The role of a key in the lake battle's roster; the roster is not kept yet.
  uint8_t RoleOf(uint16_t) const { return 0; }
  // Server messages, each handed the whole body; none changes anything yet.
  void RevBattleState(const std::string&) {}
  void RevRefusal(const std::string&) {}
};

class TWaterManage {
 public:
  // The water war's state for a newly entered map; none is kept yet.
  void CheckMap(uint16_t) {}
  void RefreshMap() {}
  void AnimateThingMarks() {}
  void AnimateThingLights() {}
  void UpdatePlayerMark() {}
  // The gain effects put on the map, at their pixel positions.
  struct TGainEffect {
    int32_t X = 0;
    int32_t Y = 0;
  };
  std::vector<TGainEffect> GainEffects;
  void AddEffect(int32_t x, int32_t y) { GainEffects.push_back({x, y}); }
  void Draw() {}
  // Server messages, each handed the whole body; none changes anything yet.
  void RevWaterWar(const std::string&) {}
  void RevShips(const std::string&) {}
  void RevShipOf(const std::string&) {}
  void RevOwnShip(const std::string&) {}
  // The event NPC whose effect is shown, -1 for none.
  int32_t EffectNpc = -1;
  void ShowNpcEffect(uint16_t npc) { EffectNpc = npc; }
};

class TLv_CartManage {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevCartList(const std::string&) {}
  // Frees the cart of that index; no carts are kept yet.
  void ClearCart(uint8_t) {}
};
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
