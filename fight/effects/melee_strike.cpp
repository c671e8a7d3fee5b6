/*
 * Gives the melee effects their strike lights, the hit itself and a count of attackers on a
 * target. Strike shows the hit, starts spark and slash, then applies the hit. The lights sit on
 * fixed slots of the caster, so its next strike reuses them.
 */
#include "fight/effects/melee_strike.h"

#include "fight/fight_hum.h"
#include "platform/random.h"

TStrikeOffsets StrikeOffsets;

namespace {
constexpr int32_t SparkLight = 10000;
constexpr int32_t SlashLight = 10040;
constexpr size_t SparkSlot = 6;
constexpr size_t SlashSlot = 7;
}  // namespace

void StartSpark(int32_t caster, int32_t target, bool firstAttacker) {
  const TFightHum* t = EffectFighter(target);
  if (!t) return;
  // Both numbers are drawn before the test, so the random sequence moves on equally whether or not
  // the spark is shown.
  const int32_t r1 = Random(60);
  const int32_t r2 = Random(60);
  if (!firstAttacker || !HitLands(caster, target)) return;
  StartRow(caster, SparkSlot, SparkLight,
           LightRow({t->X + r1, t->Y + r2}, 1, 4, 4, 40, 2, 0, 255, 0));
}

void StartSlashAt(int32_t caster, TPoint at, bool quick) {
  // The quick slash takes 9 x 25 = 225 ms; the slow one stops after 4 of the 9 frames, at 4 x 50 =
  // 200 ms.
  StartRow(
      caster, SlashSlot, SlashLight,
      quick ? LightRow(at, 1, 9, 9, 25, 2, 0, 10, 12) : LightRow(at, 1, 4, 9, 50, 2, 0, 10, 12));
}

void StartSlash(int32_t caster, int32_t target) {
  const TFightHum* t = EffectFighter(target);
  if (!t) return;
  const int32_t r3 = Random(60);
  const int32_t r4 = Random(60);
  StartSlashAt(caster, {t->X - 5 + r3, t->Y - 10 + r4}, Random(2) == 0);
}

void StartStrikeLights(int32_t caster, int32_t target) {
  const TFightHum* t = EffectFighter(target);
  if (!t) return;
  StartRow(caster, SparkSlot, SparkLight, LightRow(PointOf(*t), 1, 4, 4, 40, 1, 0, 255, 0));
  StartSlashAt(caster, {t->X - 5, t->Y - 10}, true);
}

void Strike(int32_t caster, int32_t target, bool firstAttacker) {
  ShowHitOn(caster, target, 1, 1);
  StartSpark(caster, target, firstAttacker);
  StartSlash(caster, target);
  ApplyHitOn(caster, target, TakeHitPose, 1);
}

void PlainStrike(int32_t caster, int32_t target) {
  ShowHitOn(caster, target, 1, 1);
  ApplyHitOn(caster, target, TakeHitPose, 1);
}

bool CountAttacker(int32_t target) {
  TFightHum* t = EffectFighter(target);
  if (!t) return false;
  // Counted before answering: from 0 it becomes 1 and gives true, from 1 it becomes 2 and gives
  // false.
  if (t->AttackerCount < 255) ++t->AttackerCount;
  return t->AttackerCount < 2;
}

void UncountAttacker(int32_t target) {
  if (TFightHum* t = EffectFighter(target); t && t->AttackerCount > 0) --t->AttackerCount;
}
