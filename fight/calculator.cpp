/*
 * Works out maximum HP and SP, and the cost and level curves for points, item skills and
 * experience. For the maxima, the Kind of the character selects the player's or the others' way of
 * gathering inputs; both end in MaxHP or MaxSP, which take the growth from Grown and add the flat
 * extras. Each curve has a cost per level, a running sum of it and an inverse that climbs from a
 * starting level while the amount still covers the sum. Coefficients come from the global formula
 * table.
 */
#include "fight/calculator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "fight/formula_table.h"
#include "items/item_table.h"
#include "items/rank_table.h"
#include "world/characters/follow_npc.h"
#include "world/characters/human.h"
#include "world/player/player.h"

TCalculator* Calculator = nullptr;

namespace {
constexpr uint16_t MaxPointLevel = 200;
constexpr int32_t MaxGradeBase = 43;
constexpr int32_t MaxExpLevel = 200;
constexpr int32_t TopGrowthLevel = 20;
constexpr int32_t MaxGapValue = 60;
constexpr uint8_t HpBoostKind = 218, SpBoostKind = 219;
constexpr uint8_t LocalPlayerKind = 1, FollowerKind = 4;

// Rounds half to even; a coefficient from the file may make anything, so what no 32-bit value
// holds is held at its end, and what is no number counts 0.
int64_t Rounded(double v) {
  // Must precede the clamp: comparisons with NaN are false, so clamp would let it through, and
  // converting it to an integer is undefined.
  if (std::isnan(v)) return 0;
  constexpr double Low = std::numeric_limits<int32_t>::min();
  constexpr double High = std::numeric_limits<int32_t>::max();
  return int64_t(std::nearbyint(std::clamp(v, Low, High)));
}

int32_t Held(int64_t v) {
  return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                     std::numeric_limits<int32_t>::max()));
}

// Negative values become 0 and large ones 65535, instead of wrapping.
uint16_t Word(int64_t v) {
  return uint16_t(std::clamp<int64_t>(v, 0, 65535));
}

double Power(double base, double exponent) {
  return std::pow(base, exponent);
}

// A default-constructed table serves while FFormula is null. The global is read on each call, so a
// table set later counts from then on.
const TFormula& Coefficients() {
  static const TFormula none;
  return FFormula ? *FFormula : none;
}

// The own-stage formulas of stage 0 and 1: the power term, then the base and the points.
struct TGrowth {
  double exponent, attributeFactor, perLevel;
  int64_t base0, base1, attributes0, attributes1;
};
// A stage-2 class: the factor of the attribute points under the power, the base and the
// attribute points added outside it.
struct TClassGrowth {
  double factor;
  int64_t base, attributes;
};

// Only the power and per-level part is rounded, as one sum; base and attribute points are added as
// integers. For MaxHP at level 1, attribute 10, stage 2, class 1 and a per-level coefficient of 4:
// 25 + 4, then 280 and 250, makes 559. A stage or class without a formula clears known, which
// tells that case from a growth of 0.
int64_t Grown(uint8_t level, uint16_t attribute, uint8_t stage, uint8_t klass, const TGrowth& g,
              double stage2Exponent, const TClassGrowth (&classes)[4], bool& known) {
  const double l = level, a = attribute;
  known = true;
  if (stage == 0 || stage == 1) {
    const int64_t power = Rounded(Power(l, g.exponent) * a * g.attributeFactor + l * g.perLevel);
    return stage == 0 ? power + g.base0 + g.attributes0 * attribute
                      : power + g.base1 + g.attributes1 * attribute;
  }
  if (stage == 2 && klass >= 1 && klass <= 4) {
    const TClassGrowth& c = classes[klass - 1];
    return Rounded(Power(l, stage2Exponent) * a * c.factor + l * g.perLevel) + c.base +
           c.attributes * attribute;
  }
  known = false;
  return 0;
}

// A penalty larger than the points gives 0: 100 with -150 does not go negative.
uint16_t Points(int64_t points, int64_t bonus) {
  return Word(std::max<int64_t>(points + bonus, 0));
}

const TFollowNpc* AsFollower(const THuman& h) {
  // Null also when Kind says follower but the object is no TFollowNpc.
  return h.Kind == FollowerKind ? dynamic_cast<const TFollowNpc*>(&h) : nullptr;
}

// The player's general of the moment, which carries its own stage and class.
bool IsCurrentGeneral(const THuman& h) {
  const TFollowNpc* f = AsFollower(h);
  if (!f || f->LinkValue != 0 || !Player) return false;
  const TFollowNpc* current = Player->SelectedFollower();
  // Compared by Id, not by address, so another object carrying the same Id also counts as the
  // current general.
  return current && current->Id == h.Id;
}

struct TOtherInputs {
  uint16_t attribute;
  uint8_t stage, klass;
  int32_t extra;
};

TOtherInputs OtherInputs(const THuman& h, uint16_t points, int64_t bonus, uint16_t extra) {
  if (IsCurrentGeneral(h)) {
    // The static_cast relies on IsCurrentGeneral, which has already established the type with a
    // dynamic_cast.
    const auto& f = static_cast<const TFollowNpc&>(h);
    return {Points(points, uint16_t(bonus)), f.OwnRebirthStage, f.OwnCareer, extra};
  }
  // Others have no class here, and Grown knows no stage 2 for class 0, so RebirthStage 2 is
  // computed as stage 1 and the rest as stage 0. The extra counts for followers only.
  return {Points(points, bonus), uint8_t(h.RebirthStage() == 2 ? 1 : 0), 0,
          AsFollower(h) ? int32_t(extra) : 0};
}

uint32_t RankBonus(const THuman& h, uint8_t kind) {
  return FRank ? FRank->GetValueOfKind(h.RankValue, kind) : 0;
}
}  // namespace

int32_t TCalculator::MaxHP(uint8_t level, uint16_t attribute, uint8_t stage, uint8_t klass,
                           int32_t extra, int32_t bonus) {
  const TFormula& f = Coefficients();
  // Stage 0 takes its base from the table and adds 2 per attribute point; stage 1 uses 180 and 4.
  const TGrowth g{f.HpExponent(), f.HpAttribute(), f.HpPerLevel(), f.HpBase(), 180, 2, 4};
  static constexpr TClassGrowth Classes[4] = {
      {2.5, 280, 25}, {3.0, 380, 30}, {2.0, 180, 23}, {2.0, 180, 21}};
  bool known = false;
  const int64_t grown = Grown(level, attribute, stage, klass, g, 0.35, Classes, known);
  // Without a formula the answer is 0, whatever extra and bonus hold.
  if (!known) return 0;
  return Held(std::max<int64_t>(grown + extra + bonus, 0));
}

int32_t TCalculator::MaxSP(uint8_t level, uint16_t attribute, uint8_t stage, uint8_t klass,
                           int32_t extra, int32_t bonus) {
  const TFormula& f = Coefficients();
  const TGrowth g{f.SpExponent(), f.SpAttribute(), f.SpPerLevel(), f.SpBase(), 110, 0, 0};
  static constexpr TClassGrowth Classes[4] = {
      {2.0, 160, 0}, {2.0, 160, 0}, {3.0, 310, 0}, {3.5, 410, 0}};
  bool known = false;
  const int64_t grown = Grown(level, attribute, stage, klass, g, 0.25, Classes, known);
  if (!known) return 0;
  // Not held at 0 as in MaxHP: a large enough negative bonus gives a negative result, which
  // HumanMaxSP turns into 0.
  return Held(grown + extra + bonus);
}

// The boost raises the attribute and is so multiplied by the growth, while the rank bonus and
// Stat207 are added flat. Unsigned values pass through int32_t before widening, so 4294967295
// counts as -1 rather than as a huge gain.
int32_t TCalculator::PlayerMaxHP(const THuman& h) {
  const int64_t boost = h.BonusKind == HpBoostKind ? h.BonusValue : 0;
  const uint16_t a = Points(h.Attributes[5], int64_t(int32_t(h.Stat218)) + boost);
  return MaxHP(h.Level, a, h.RebirthStage(), h.Career, h.Stat215,
               Held(int64_t(int32_t(RankBonus(h, TFRank::MaxHpKind))) + int32_t(h.Stat207)));
}

int32_t TCalculator::PlayerMaxSP(const THuman& h) {
  const int64_t boost = h.BonusKind == SpBoostKind ? h.BonusValue : 0;
  const uint16_t a = Points(h.Attributes[6], int64_t(int32_t(h.Stat219)) + boost);
  return MaxSP(h.Level, a, h.RebirthStage(), h.Career, h.Stat216,
               Held(int64_t(int32_t(RankBonus(h, TFRank::MaxSpKind))) + int32_t(h.Stat208)));
}

// Takes neither the rank bonus nor the BonusKind boost that PlayerMaxHP includes.
uint16_t TCalculator::OtherMaxHP(const THuman& h) const {
  const TOtherInputs in = OtherInputs(h, h.Attributes[5], int32_t(h.Stat218), h.Stat215);
  return Word(MaxHP(h.Level, in.attribute, in.stage, in.klass, in.extra, int32_t(h.Stat207)));
}

uint16_t TCalculator::OtherMaxSP(const THuman& h) const {
  const TOtherInputs in = OtherInputs(h, h.Attributes[6], int32_t(h.Stat219), h.Stat216);
  return Word(MaxSP(h.Level, in.attribute, in.stage, in.klass, in.extra, int32_t(h.Stat208)));
}

uint16_t TCalculator::HumanMaxHP(const THuman& h) const {
  // The player's value is cut to 65535 only here; PlayerMaxHP itself returns the full 32-bit
  // value.
  return h.Kind == LocalPlayerKind ? Word(PlayerMaxHP(h)) : OtherMaxHP(h);
}

uint16_t TCalculator::HumanMaxSP(const THuman& h) const {
  return h.Kind == LocalPlayerKind ? Word(PlayerMaxSP(h)) : OtherMaxSP(h);
}

int32_t TCalculator::PointCost(uint16_t level) {
  // Rounding before the conversion keeps a pow result just under the whole number from losing 1.
  // Level 10 costs 1020.
  return int32_t(std::nearbyint(std::pow(double(level), 3.0))) + 20;
}

uint32_t TCalculator::TotalPoints(uint16_t level) {
  uint32_t sum = 0;
  for (uint32_t i = 1; i <= level; ++i) sum += uint32_t(PointCost(uint16_t(i)));
  return sum;
}

// The starting level is a floor: too few points for it still return it. From 0, 30 points give
// level 1, since the totals are 21 and 49. Climbing stops at 200, but a higher start comes back
// unchanged.
uint16_t TCalculator::LevelFromPoints(uint32_t points, uint16_t from) {
  uint32_t level = from;
  do {
    ++level;
  } while (level <= MaxPointLevel && points >= TotalPoints(uint16_t(level)));
  return uint16_t(level - 1);
}

int32_t TCalculator::GradeOfValue(int32_t value) {
  if (value <= 0) return 0;
  // Handled apart because the loop would answer 0 for 1. Otherwise the result is one less than the
  // first n whose fifth power reaches the value: 32 gives 1, 33 gives 2, and 42 is the highest.
  if (value == 1) return 1;
  for (int32_t n = 1; n <= MaxGradeBase; ++n)
    if (double(value) <= std::nearbyint(std::pow(double(n), 5.0))) return n - 1;
  return MaxGradeBase - 1;
}

int32_t TCalculator::SkillLevelCost(uint8_t grade, uint16_t level) {
  // Grade 1 at level 2 makes 3 + 26 = 29, so the cost is 841.
  const int64_t step = 3 * int64_t(grade) + 13 * int64_t(level);
  return int32_t(step * step);
}

uint32_t TCalculator::SkillPointsToLevel(uint16_t itemId, uint8_t level) {
  // Without an item table the costs are those of grade 0.
  const uint8_t grade = FItem ? FItem->GetGrowthGrade(itemId) : 0;
  uint32_t sum = 0;
  for (uint16_t i = 1; i <= level; ++i) sum += uint32_t(SkillLevelCost(grade, i));
  return sum;
}

// At grade 1 the totals are 256 and 1097, so 1000 points from level 0 give level 1. As with
// LevelFromPoints, the start is never lowered; the climb ends at 20.
uint8_t TCalculator::SkillLevelFromPoints(uint16_t itemId, uint8_t startLevel, uint32_t points) {
  int32_t level = startLevel;
  do {
    ++level;
  } while (level <= TopGrowthLevel && SkillPointsToLevel(itemId, uint8_t(level)) <= points);
  return uint8_t(level - 1);
}

// Kind 0 takes its exponent from the table, kind 2 uses 3.05 and others 3.0. The addend is charged
// for each level, so TotalExp contains it once per level.
int64_t TCalculator::LevelExp(uint8_t level, uint8_t kind) {
  double exponent = 3.0;
  if (kind == 0) exponent = Coefficients().ExpExponent();
  if (kind == 2) exponent = 3.05;
  // An exponent from the file may be anything: the power is held within 32 bits, so the sums
  // of 200 levels still fit.
  return Rounded(Power(double(level), exponent)) + Coefficients().ExpAddend();
}

int64_t TCalculator::TotalExp(uint8_t level, uint8_t kind) {
  int64_t sum = 0;
  // The counter is wider than the level: a uint8_t would wrap after 255 and never end the loop at
  // level 255.
  for (int32_t i = 1; i <= level; ++i) sum += LevelExp(uint8_t(i), kind);
  return sum;
}

uint8_t TCalculator::LevelFromExp(int32_t exp, uint8_t kind, uint8_t from) {
  int32_t level = from;
  // Carried along and extended one level at a time, which spares summing from level 1 at each
  // step. Exp equal to a total reaches that level: with kind 1 and an addend of 0 the totals run
  // 1, 9, 36, so 9 gives level 2.
  int64_t total = TotalExp(from, kind);
  while (true) {
    ++level;
    if (level > MaxExpLevel) break;
    total += LevelExp(uint8_t(level), kind);
    if (exp < total) break;
  }
  // Also brings a start above 200 down to 200.
  return uint8_t(std::min(level - 1, MaxExpLevel));
}

int64_t TCalculator::HumanTotalExp(const THuman& h) {
  return TotalExp(h.Level, HumanGrowthKind(h));
}

uint8_t TCalculator::HumanGrowthKind(const THuman& h) {
  // A follower's own GrowthKind counts only while its GrowthFlag is set; otherwise the stage
  // decides, as for other characters.
  if (const TFollowNpc* f = AsFollower(h); f && f->GrowthFlag) return f->GrowthKind;
  return h.RebirthStage() == 2 ? 1 : 0;
}

// The value is capped at 60 first and then loses 1 for each level the other is ahead: levels 10
// and 25 with value 80 give 60 - 15 = 45. Being ahead oneself adds nothing, and the result stops
// at 0.
int32_t TCalculator::LevelGapValue(int32_t ownLevel, int32_t otherLevel, uint8_t value) {
  const int64_t gap = std::min<int64_t>(int64_t(ownLevel) - otherLevel, 0);
  return Held(std::max<int64_t>(0, std::min<int64_t>(value, MaxGapValue) + gap));
}
