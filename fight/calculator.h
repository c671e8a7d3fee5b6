#pragma once
// The damage calculator (TCalculator, global Calculator).
#include <cstdint>

class THuman;

// Not built yet: the damage calculator and its formulas.
class TCalculator {
 public:
  // Not built yet: the maximum hit and skill points from the character's level, attributes and
  // bonuses; each answers the maximum the character already has, which the server also sends.
  uint16_t HumanMaxHP(const THuman& human) const;
  uint16_t HumanMaxSP(const THuman& human) const;
  // The point costs of the cultivation, work and building levels: level I costs I^3 + 20, and a
  // level is reached once the points cover the costs of every level up to it (at most 200).
  static int32_t PointCost(uint16_t level);
  static uint32_t TotalPoints(uint16_t level);
  static uint16_t LevelFromPoints(uint32_t points, uint16_t from);
  // The grade of a value such as the experience: the smallest n with value <= n^5, less one
  // (0 for 0, 1 for 1, at most 42).
  static int32_t GradeOfValue(int32_t value);
  // The growth level an item reaches with its points, from the start level up to 20: level i
  // of an item of growth grade g costs (3 g + 13 i) squared points.
  static uint8_t SkillLevelFromPoints(uint16_t itemId, uint8_t startLevel, uint32_t points);
  // The experience of level L of a growth kind (0 by the formula table's exponent, 1 and other
  // kinds 3.0, 2 3.05), the sum of levels 1..L, and the level an experience reaches from a
  // start level (at most 200).
  static int64_t LevelExp(uint8_t level, uint8_t kind);
  static int64_t TotalExp(uint8_t level, uint8_t kind);
  static uint8_t LevelFromExp(int32_t exp, uint8_t kind, uint8_t from);
  // Not built yet: the derived maxima of a character other than the local player from its
  // level and statistics; each answers the maximum the character already has.
  uint16_t OtherMaxHP(const THuman& human) const;
  uint16_t OtherMaxSP(const THuman& human) const;
};

extern TCalculator* Calculator;
