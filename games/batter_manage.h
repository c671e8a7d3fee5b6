#pragma once
// The land battle (TNzBatterManage, global NzBatterManage): the three battles with their camps
// and battle maps, the map role of a map, and the battle's course and the server's refusals.
#include <array>
#include <cstdint>
#include <string>

// A map of a land battle with the place a player is put there (the client does not read it).
struct TLandBattleMap {
  uint16_t MapNo = 0;  // 0: an empty entry
  uint16_t X = 0;
  uint16_t Y = 0;
};

struct TLandBattle {
  std::string Name;  // code page 874
  TLandBattleMap Head;
  std::array<TLandBattleMap, 10> Members{};
};

class TNzBatterManage {
 public:
  // The battles, 1-based; record 0 stays empty and gives the empty name.
  static const std::array<TLandBattle, 4>& Battles();
  // 1 a battle's head map (its camp), 2 one of its battle maps, 0 any other map.
  uint8_t RoleOf(uint16_t mapNo) const;
  // 63/1: the battle's course as a system announcement in the chat.
  void RevBattleState(const std::string& data);
  // 63/2: a refusal of the server in the message panel.
  void RevResult(const std::string& data);
};

extern TNzBatterManage* NzBatterManage;
