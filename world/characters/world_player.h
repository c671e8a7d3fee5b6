#pragma once
// TWorldPlayer: an entry of the world-player cache WorldPlayers (0..2100),
// what the server last told of a player anywhere in the world. TWHumManage
// owns the entries; everyone else reads them by slot.
#include <array>
#include <cstdint>
#include <string>

#include "items/equip.h"
#include "world/slot_table.h"

class TWorldPlayer {
 public:
  // Every dye starts at 4 (the colour as drawn); slot k is made with its kind k.
  TWorldPlayer();
  TWorldPlayer(const TWorldPlayer&) = delete;
  TWorldPlayer& operator=(const TWorldPlayer&) = delete;
  // Back to the state of a new entry.
  void Reset();

  int32_t Id = 0;
  std::string Name;  // at most 17 characters, the home server's suffix included
  uint16_t MapNo = 0;
  uint8_t BodyType = 0;
  uint8_t StatByteA = 0;                // copied into the character's statistic 24
  uint8_t StatByteB = 0;                // copied into the character's statistic 35
  std::array<uint16_t, 4> StatWords{};  // statistics 25, 26, 31 and 32
  int32_t StatLongA = 0;                // statistic 207
  int32_t StatLongB = 0;                // statistic 208
  uint16_t StatWord215 = 0;
  uint16_t ValueWordA = 0;
  uint8_t StatByteC = 0;  // the bad-luck state: the character's TimedFlagA
  uint8_t StatByteD = 0;  // the second luck state: the character's TimedFlagC
  uint16_t ArenaTitle = 0;
  uint8_t ArenaRank = 0;
  uint8_t ArenaWins = 0;
  uint8_t LookByte = 0;
  uint8_t HeadNo = 0;
  uint16_t LookNo = 0;
  // Five groups of nine dye digits; 42..44 keep 24..26 as the last look
  // message gave them, for when the item of kind 5 comes off.
  std::array<uint8_t, 45> Dyes{};
  std::array<TEquip, 7> Equipment;  // by item kind 1..6
  // The presence the player chose (1 away, 2 busy, others online), as its entry and message 5/8
  // tell it; the friend, army and partner windows show it.
  uint8_t ExtraByte = 0;
  uint8_t HomeServer = 0;
  uint8_t CartKind = 0;
  uint8_t CartVariant = 0;

  // A statistic of message 8/3 by its code; codes the cache does not keep
  // change nothing.
  void SetStat(uint8_t code, int32_t value);
};

class TWHumManage;
extern TSlotTable<TWorldPlayer, 2101, TWHumManage> WorldPlayers;
