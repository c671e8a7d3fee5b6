#pragma once
// The item managers: trade with players and generals, stalls, life skills,
// the bag (TThingManage), ground items (TGdThingManage), the banks, the inn
// and the water-war bank.
#include <cstdint>
#include <string>

class TTradeManage {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevTradeStart(const std::string&) {}
  void RevTrade(const std::string&) {}
  void RevOffer(const std::string&) {}
};
class TTradeFNpcManage {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevTradeStart(const std::string&) {}
  void RevTrade(const std::string&) {}
};
class TVenderManage {};
class TLifeManage {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevArena(const std::string&) {}
  void ReadNumber(const std::string&) {}
};

class TThingManage {
 public:
  // Uses count items of a bag slot for the player (wearer 0) or a follower.
  // The use rules and their request are not built yet: nothing is used.
  void UseItem(int32_t, int32_t, int32_t, int32_t) {}
};

class TGdThingManage {
 public:
  void UpdateScreenPositions() {}
  void DrawHoveredLabel() {}
};

class TBankThingManage {};
class TINNManage {};
class TWaterWarBankManage {};
class TEquipManage {};

extern TTradeManage* TradeManage;
extern TTradeFNpcManage* TradeFNpcManage;
extern TVenderManage* VenderManage;
extern TLifeManage* LifeManage;
extern TThingManage* ThingManage;
extern TGdThingManage* GdThingManage;
extern TBankThingManage* BankThingManage;
extern TINNManage* InnManage;
extern TWaterWarBankManage* WaterWarBankManage;
extern TEquipManage* EquipManage;
