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
  // Not built yet: the derived maxima of a character other than the local player from its
  // level and statistics; each answers the maximum the character already has.
  uint16_t OtherMaxHP(const THuman& human) const;
  uint16_t OtherMaxSP(const THuman& human) const;
  // Not built yet: the skill level that the points of an item reach; 0.
  uint8_t SkillLevelFromPoints(uint16_t, uint8_t, uint32_t) const { return 0; }
};

extern TCalculator* Calculator;
