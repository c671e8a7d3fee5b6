#pragma once
// The trade with a general (TTradeFNpcManage, global TradeFNpcManage).
#include <string>

// Not built yet: the trade of generals; its server messages change nothing.
class TTradeFNpcManage {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevTradeStart(const std::string&) {}
  void RevTrade(const std::string&) {}
  // Not built yet: the checks and the trade request of generals; the player asked is only kept.
  int AskedId = 0;
  void AskTrade(int playerId) { AskedId = playerId; }
};

extern TTradeFNpcManage* TradeFNpcManage;
