#pragma once
// TLottoManager: the lotto (kind 4), made by the mini-game manager while the
// game runs and kept in LottoManager.
#include <array>
#include <cstdint>
#include <string>

// Not built yet: the game's rounds and drawing; its server messages change nothing.
class TLottoManager {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevTicket(const std::string&) {}
  void RevPrize(const std::string&) {}
  void RevBetResult(const std::string&) {}
  // Not built yet: the five numbers chosen, in order, which request 61/1 carries.
  std::array<uint8_t, 5> Numbers{};
};

extern TLottoManager* LottoManager;
