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
  // 63/11, the battle's course (state at offset 2), announced in the chat; the news of the
  // player's own group also goes into the battlefield information window. Handed the body from
  // its sub-code on.
  void RevBattleState(const std::string& data);
  // 63/12, a refusal of the server (number at offset 2) in the message panel.
  void RevRefusal(const std::string& data);
  // The line state 2..6 of 63/11 announces, empty for a state that announces nothing (state 4
  // and an NPC the table lacks included).
  static std::string BattleStateText(const std::string& data);
};

extern TNz_WaterBattleManage* Nz_WaterBattleManage;
