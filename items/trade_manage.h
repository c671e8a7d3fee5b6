#pragma once
// The trade between two players (TTradeManage, global TradeManage): the
// checks and the request that ask a clicked player for a trade of items and
// money (25/1), and the server's replies that open the trade window, fill
// the partner's offer and end the trade.
#include <cstdint>
#include <string>

class TTradeManage {
 public:
  // The player last asked; sent in 25/1.
  int32_t PartnerId = 0;
  // A click on a player in mouse mode 9 asks for a trade, unless a check refuses.
  void RequestTrade();
  // The replies, each handed the whole body.
  void RevTradeStart(const std::string& data);  // 25/1
  void RevTrade(const std::string& data);       // 25/2
  void RevOffer(const std::string& data);       // 25/3
};

// The refusals a trade request shares with the trade of generals; true when
// the clicked player may be asked, PartnerId then holding that player's id.
bool MayAskForTrade(int32_t& PartnerId, const char* placeText);
// The result text of 25/2 and 25/11 and the time it shows; the general trade
// gives results 7 and 9..14 texts of its own.
void ShowTradeResult(uint8_t result, bool generals);

extern TTradeManage* TradeManage;
