#pragma once
// The trade with a general (TTradeFNpcManage, global TradeFNpcManage).
#include <string>

// Not built yet: the trade of generals; its server messages change nothing.
class TTradeFNpcManage {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevTradeStart(const std::string&) {}
  void RevTrade(const std::string&) {}
};

extern TTradeFNpcManage* TradeFNpcManage;
