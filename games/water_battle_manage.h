#pragma once
// The lake battle (TNz_WaterBattleManage, global Nz_WaterBattleManage) and its battlefield table.
#include <array>
#include <cstdint>
#include <string>

// A map of a battlefield group with the place a player is put there (the client does not read it).
struct TWaterBattleMap {
  uint16_t MapNo = 0;  // 0: an empty entry
  uint16_t X = 0;
  uint16_t Y = 0;
};

// A group of a battlefield: its head map, where the armies gather, its sea maps and an extra map.
struct TWaterBattleGroup {
  TWaterBattleMap Head;
  std::array<TWaterBattleMap, 5> Members{};
  TWaterBattleMap Extra;
};

struct TWaterBattlefield {
  std::string Name;       // code page 874
  uint16_t Capacity = 0;  // players a group's sea maps hold
  std::array<TWaterBattleGroup, 5> Groups{};
};

class TNz_WaterBattleManage {
 public:
  // The battlefields, 1-based; record 0 stays empty. Only one battlefield is known.
  static const std::array<TWaterBattlefield, 2>& Battlefields();
  // The role of a map in the lake battle: 1 a group's head map, 2 one of its sea maps, 3 its
  // extra map, 0 any other map.
  uint8_t RoleOf(uint16_t mapNo) const;
  // Not built yet: the battle's course in the chat and its refusals; the messages (63/11,
  // 63/12), each handed the whole body, change nothing.
  void RevBattleState(const std::string&) {}
  void RevRefusal(const std::string&) {}
};

extern TNz_WaterBattleManage* Nz_WaterBattleManage;
