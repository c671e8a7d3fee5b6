#pragma once
// The characters of the world: THuman, the local player TPlayer (global
// Player), the other players TPlayers (table Players, 0..800) and the
// world-player cache entries TWorldPlayer (table WorldPlayers, 0..2100).
#include <array>
#include <cstdint>
#include <string>

class THuman {
 public:
  THuman() = default;
  virtual ~THuman() = default;
  THuman(const THuman&) = delete;
  THuman& operator=(const THuman&) = delete;

  int32_t Id = 0;  // character id
  std::string Name;
  uint16_t HP = 0;
  uint16_t SP = 0;
  uint16_t MaxHP = 0;
  uint16_t MaxSP = 0;
  uint8_t FollowerNumber = 0;  // a follower's number, used as its wearer
};

class TPlayers : public THuman {};

struct TBagSlot {
  uint16_t ItemId = 0;
  uint8_t Count = 0;
  uint8_t Locked = 0;
};

class TPlayer : public THuman {
 public:
  uint8_t FightState = 0;     // 0 outside fights, 4 watching
  uint16_t MapNo = 0;         // the map the player stands on
  uint8_t SmallMapMode = 0;   // 2: the mini-map is shown
  uint8_t BusyState = 0;      // 2: no event checks
  uint8_t SeaState = 0;       // 2: at sea in the water war
  uint8_t CampCountMode = 0;  // 0: kill counts shown, else survivors
  uint8_t TaskRefresh1 = 0;
  uint8_t TaskRefresh2 = 0;
  std::array<uint16_t, 7> Equipment{};  // worn item ids by slot 0..6
  std::array<TBagSlot, 26> Bag{};       // slots 1..25
  // Followers 1..4 (0 unused); null where none is kept.
  std::array<THuman*, 5> Followers{};
};

class TWorldPlayer {
 public:
  TWorldPlayer() = default;
  TWorldPlayer(const TWorldPlayer&) = delete;
  TWorldPlayer& operator=(const TWorldPlayer&) = delete;
};

extern TPlayer* Player;
extern std::array<TPlayers*, 801> Players;
extern std::array<TWorldPlayer*, 2101> WorldPlayers;
// The character whose details the information window shows.
extern THuman* InfoHuman;
