#pragma once
// The trade between two players (TTradeManage, global TradeManage).
#include <string>

// Not built yet: the trade between two players; its server messages change nothing.
class TTradeManage {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevTradeStart(const std::string&) {}
  void RevTrade(const std::string&) {}
  void RevOffer(const std::string&) {}
  // Not built yet: the checks and the trade request; the player asked is only kept.
  int AskedId = 0;
  void AskTrade(int playerId) { AskedId = playerId; }
};

extern TTradeManage* TradeManage;
