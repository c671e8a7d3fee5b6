/*
 * Runs a melee attack in which the caster runs up, strikes once, runs home and finishes. Only the
 * first attacker on a target starts a spark, whose kind is read from RunnerCycles at the moment of
 * the blow, while every attacker draws a slash.
 */
#include "fight/effects/hand_fight2.h"

#include <array>

#include "fight/attack.h"
#include "fight/effects/melee_strike.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

namespace {
// By spark kind: the picture for a caster on side 2, then on side 1.
constexpr std::array<std::array<int32_t, 2>, 6> TestSparks{{
    {10000, 10000},
    {10123, 10122},
    {10147, 10146},
    {10149, 10148},
    {10151, 10150},
    {10125, 10124},
}};
}  // namespace

int32_t TestSparkLight(uint8_t kind, uint8_t casterSide) {
  // A kind outside the table falls back to row 0, so kind 6 gives 10000 on either side, while kind
  // 1 gives 10123 for side 2 and 10122 otherwise.
  const auto& row = TestSparks[kind < TestSparks.size() ? kind : 0];
  return casterSide == 2 ? row[0] : row[1];
}

THandFight2::THandFight2(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  FirstAttacker = CountAttacker(target) ? 1 : 0;
}

THandFight2::~THandFight2() {
  Saved.PutBack();
  UncountAttacker(Target);
  StopSlots(Caster, 6, 7);
}

void THandFight2::Run() {
  if (Finished) return;
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  switch (Step) {
    case 1: {
      const TPoint p = t->GetOffsetPoint(1, 60);
      c->RunTo(p.X, p.Y, true);
      c->SetAction(RunAction);
      c->Speed = RunSpeed;
      Step = 2;
      break;
    }
    case 2:
      if (!c->Idle) break;
      StartAction(*c, ShortAttackAction);
      FaceFighter(*c, *t);
      Step = 3;
      break;
    case 3: {
      if (!AtPhase(*c, 1)) break;
      PlainStrike(Caster, Target);
      StrikeOffsets.X = Random(60);
      StrikeOffsets.Y = Random(60);
      if (FirstAttacker) {
        const uint8_t kind = RunnerCycles.HandFightVariant;
        const int32_t side = c->Side == 2 ? -20 : 20;
        // Replaces the random X but keeps the random Y, so spark and slash share one height
        // offset. For a side 2 caster and a target at X 400, the spark is at 380 and the slash at
        // 375.
        StrikeOffsets.X = side;
        const bool plain = kind == 0;
        // Kind 5 is played as three frames, the other kinds as four.
        const uint8_t frames = kind == 5 ? 3 : 4;
        StartRow(Caster, 6, TestSparkLight(kind, c->Side),
                 LightRow({t->X + side, t->Y + StrikeOffsets.Y}, 1, frames, frames, 40, 2, 0,
                          plain ? 255 : 30, plain ? 0 : 50));
      }
      if (TAttack* a = EffectRunner(Caster)) a->Lights[6]->SetFade(30, -1, 30);
      StartSlashAt(Caster, {t->X - 5 + StrikeOffsets.X, t->Y - 10 + StrikeOffsets.Y},
                   Random(2) == 0);
      Step = 4;
      break;
    }
    case 4:
      // Phase 0 is awaited in a step of its own, after the blow at phase 1, so the start of the
      // swing cannot send the caster home.
      if (!AtPhase(*c, 0)) break;
      c->SetAction(RunAction);
      RunHome(*c);
      t->SetAction(ReadyAction);
      Step = 5;
      break;
    case 5:
      if (c->Idle) Step = 6;
      break;
    case 6:
      Finished = 1;
      break;
    default:
      break;
  }
}
