#include "fight/calculator.h"

#include "world/characters/human.h"

TCalculator* Calculator = nullptr;

uint16_t TCalculator::HumanMaxHP(const THuman& human) const {
  return human.MaxHp;
}

uint16_t TCalculator::HumanMaxSP(const THuman& human) const {
  return human.MaxSp;
}

uint16_t TCalculator::OtherMaxHP(const THuman& human) const {
  return human.MaxHp;
}

uint16_t TCalculator::OtherMaxSP(const THuman& human) const {
  return human.MaxSp;
}
