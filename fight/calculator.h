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
  // The growth level an item reaches with its points, from the start level up to 20: level i
  // of an item of growth grade g costs (3 g + 13 i) squared points.
  static uint8_t SkillLevelFromPoints(uint16_t itemId, uint8_t startLevel, uint32_t points);
};

extern TCalculator* Calculator;
