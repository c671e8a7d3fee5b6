#pragma once
// The fight-start and join messages (11/250, 11/5) made at test time: their combatant records in
// the wire layout, little-endian.
#include <cstdint>
#include <string>
#include <vector>

struct FightCombatant {
  uint8_t mode = 0;  // 11/250 only; 11/5 gives one mode for all
  uint8_t kind = 0;
  int32_t id = 0;
  uint16_t npcIndex = 0;
  int32_t owner = 0;
  uint8_t row = 255;
  uint8_t column = 255;
  uint16_t maxHp = 0;
  uint16_t maxSp = 0;
  uint16_t hp = 0;
  uint16_t sp = 0;
  uint8_t level = 0;
  uint8_t element = 0;
};

// A combatant record on a cell, of level 3 and 90 maximum HP, as the fight tests seat them.
FightCombatant CellCombatant(uint8_t mode, uint8_t kind, int32_t id, uint8_t row, uint8_t column,
                             uint16_t hp = 90);

// 11/250: the field type, the fight kind, then 24 bytes a record (the body from its code byte).
std::string FightStartMessage(uint8_t fieldType, uint8_t fightKind,
                              const std::vector<FightCombatant>& records);
// 11/5: the mode once, then 23 bytes a record.
std::string FightJoinMessage(uint8_t mode, const std::vector<FightCombatant>& records);
