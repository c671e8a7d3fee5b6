#pragma once
// The growth formulas (TCalculator, global Calculator): maximum HP and SP by rebirth stage and
// class, the experience of levels, the point costs of levels and item growth, grades and level
// gaps, over the coefficients of FFormula. It keeps no state.
#include <cstdint>

class THuman;

class TCalculator {
 public:
  // The maxima from a level, the attribute points, the rebirth stage (0..2), the class (1..4,
  // read from stage 2 on), the extra points and the bonus. HP is never negative; SP follows a
  // negative bonus below zero.
  static int32_t MaxHP(uint8_t level, uint16_t attribute, uint8_t stage, uint8_t klass,
                       int32_t extra, int32_t bonus);
  static int32_t MaxSP(uint8_t level, uint16_t attribute, uint8_t stage, uint8_t klass,
                       int32_t extra, int32_t bonus);
  // The maxima of the local player: its points with their bonus and boost, its rank's bonus and
  // its equipment.
  static int32_t PlayerMaxHP(const THuman& human);
  static int32_t PlayerMaxSP(const THuman& human);
  // The maxima of a character's kind, as its statistics store them: the local player's form
  // for kind 1, else the form of the others.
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
  // Item growth: level i of an item of growth grade g costs (3 g + 13 i) squared points; the
  // points of levels 1..n of an item; the level its points reach from a start level (at most
  // 20).
  static int32_t SkillLevelCost(uint8_t grade, uint16_t level);
  static uint32_t SkillPointsToLevel(uint16_t itemId, uint8_t level);
  static uint8_t SkillLevelFromPoints(uint16_t itemId, uint8_t startLevel, uint32_t points);
  // The experience of level L of a growth kind (0 by the formula table's exponent, 1 and other
  // kinds 3.0, 2 3.05), the sum of levels 1..L, and the level an experience reaches from a
  // start level (at most 200).
  static int64_t LevelExp(uint8_t level, uint8_t kind);
  static int64_t TotalExp(uint8_t level, uint8_t kind);
  static uint8_t LevelFromExp(int32_t exp, uint8_t kind, uint8_t from);
  // The experience of every level the character has passed, by its growth kind.
  static int64_t HumanTotalExp(const THuman& human);
  // The growth kind whose table a character's experience follows: a general's own when it has
  // one, else by the character's rebirth.
  static uint8_t HumanGrowthKind(const THuman& human);
  // A value capped at 60 and lowered by each level the own level falls short of the other's.
  static int32_t LevelGapValue(int32_t ownLevel, int32_t otherLevel, uint8_t value);
  // The maxima of a character other than the local player: the player's current general by
  // its own stage and class, any other by its stage alone; kept within what the statistics hold.
  uint16_t OtherMaxHP(const THuman& human) const;
  uint16_t OtherMaxSP(const THuman& human) const;
};

extern TCalculator* Calculator;
