#pragma once
// TWorldPlayer: an entry of the world-player cache WorldPlayers (0..2100),
// what the last enter message told of a character. TWHumManage owns the
// entries; everyone else reads them by slot.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/slot_table.h"

class TWorldPlayer {
 public:
  TWorldPlayer() = default;
  TWorldPlayer(const TWorldPlayer&) = delete;
  TWorldPlayer& operator=(const TWorldPlayer&) = delete;
  int32_t Id = 0;
  std::string Name;
  // The fields of the character's last enter message (code 3 or 4).
  uint8_t BodyKind = 0;
  uint8_t Stat24 = 0;
  uint8_t Stat35 = 0;
  uint8_t LuckState1 = 0;
  uint8_t LuckState2 = 0;
  uint16_t MapNo = 0;
  uint8_t Look1 = 0;
  uint8_t Look2 = 0;
  uint16_t ModelNo = 0;
  std::array<uint8_t, 45> Appearance{};
  std::vector<uint16_t> WornItems;
  uint16_t ArenaWins = 0;
  uint8_t ArenaRank = 0;
  uint8_t CacheByte8C = 0;
  uint8_t ChallengeWins = 0;
  uint8_t SuffixServerNo = 0;
  uint8_t CartKind = 0;
  uint8_t CartByte = 0;
  std::array<int32_t, 256> Stats{};
  std::array<int32_t, 256> StatSeconds{};
  void SetStat(uint8_t code, int32_t amount, int32_t second) {
    Stats[code] = amount;
    StatSeconds[code] = second;
  }
};

class TWHumManage;
extern TSlotTable<TWorldPlayer, 2101, TWHumManage> WorldPlayers;
