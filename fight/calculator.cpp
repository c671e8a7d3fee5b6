#include "fight/calculator.h"

#include <algorithm>
#include <cmath>

#include "fight/formula_table.h"
#include "items/item_table.h"
#include "world/characters/human.h"

TCalculator* Calculator = nullptr;

uint16_t TCalculator::HumanMaxHP(const THuman& human) const {
  return human.MaxHp;
}

uint16_t TCalculator::HumanMaxSP(const THuman& human) const {
  return human.MaxSp;
}

namespace {
constexpr uint16_t MaxPointLevel = 200;
constexpr int32_t MaxGradeBase = 43;
}  // namespace

int32_t TCalculator::PointCost(uint16_t level) {
  return int32_t(std::nearbyint(std::pow(double(level), 3.0))) + 20;
}

uint32_t TCalculator::TotalPoints(uint16_t level) {
  uint32_t sum = 0;
  for (uint32_t i = 1; i <= level; ++i) sum += uint32_t(PointCost(uint16_t(i)));
  return sum;
}

uint16_t TCalculator::LevelFromPoints(uint32_t points, uint16_t from) {
  uint32_t level = from;
  do {
    ++level;
  } while (level <= MaxPointLevel && points >= TotalPoints(uint16_t(level)));
  return uint16_t(level - 1);
}

int32_t TCalculator::GradeOfValue(int32_t value) {
  if (value <= 0) return 0;
  if (value == 1) return 1;
  for (int32_t n = 1; n <= MaxGradeBase; ++n)
    if (double(value) <= std::nearbyint(std::pow(double(n), 5.0))) return n - 1;
  return MaxGradeBase - 1;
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

uint16_t TCalculator::OtherMaxHP(const THuman& human) const {
  return human.MaxHp;
}

uint16_t TCalculator::OtherMaxSP(const THuman& human) const {
  return human.MaxSp;
}

namespace {
constexpr int32_t MaxExpLevel = 200;
}  // namespace

int64_t TCalculator::LevelExp(uint8_t level, uint8_t kind) {
  double exponent = 3.0;
  if (kind == 0) exponent = FFormula ? FFormula->ExpExponent() : 0;
  if (kind == 2) exponent = 3.05;
  const uint32_t addend = FFormula ? FFormula->ExpAddend() : 0;
  // An exponent from the file may be anything: the level's experience is held where the sums
  // of 200 levels still fit.
  constexpr double Cap = 1e15;
  const double power = std::min(std::nearbyint(std::pow(double(level), exponent)), Cap);
  return int64_t(power) + addend;
}

int64_t TCalculator::TotalExp(uint8_t level, uint8_t kind) {
  int64_t sum = 0;
  for (int32_t i = 1; i <= level; ++i) sum += LevelExp(uint8_t(i), kind);
  return sum;
}

uint8_t TCalculator::LevelFromExp(int32_t exp, uint8_t kind, uint8_t from) {
  int32_t level = from;
  int64_t total = TotalExp(from, kind);
  while (true) {
    ++level;
    if (level > MaxExpLevel) break;
    total += LevelExp(uint8_t(level), kind);
    if (exp < total) break;
  }
  return uint8_t(std::min(level - 1, MaxExpLevel));
}
