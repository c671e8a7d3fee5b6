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
};

extern TCalculator* Calculator;
