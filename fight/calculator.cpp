#include "fight/calculator.h"

#include "items/item_table.h"
#include "world/characters/human.h"

TCalculator* Calculator = nullptr;

uint16_t TCalculator::HumanMaxHP(const THuman& human) const {
  return human.MaxHp;
}

uint16_t TCalculator::HumanMaxSP(const THuman& human) const {
  return human.MaxSp;
}

uint8_t TCalculator::SkillLevelFromPoints(uint16_t itemId, uint8_t startLevel, uint32_t points) {
  constexpr uint8_t TopLevel = 20;
  const int64_t grade = FItem ? FItem->GetGrowthGrade(itemId) : 0;
  int64_t needed = 0;
  uint8_t level = startLevel;
  while (level < TopLevel) {
    const int64_t step = 3 * grade + 13 * (level + 1);
    needed += step * step;
    if (needed > int64_t(points)) break;
    ++level;
  }
  return level;
}
