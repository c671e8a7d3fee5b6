#pragma once
// The trade of generals between two players (TTradeFNpcManage, global
// TradeFNpcManage): the checks and the request (25/10) and the server's
// start and result replies.
#include <cstdint>
#include <string>

class TTradeFNpcManage {
 public:
  // The player last asked; sent in 25/10.
  int32_t PartnerId = 0;
  // A click on a player in mouse mode 10 asks for a trade of generals, unless a check refuses.
  void RequestTrade();
  void RevTradeStart(const std::string& data);  // 25/10
  void RevTrade(const std::string& data);       // 25/11
};

extern TTradeFNpcManage* TradeFNpcManage;
