/*
 * Strikes a list of targets twice, with a throw up the screen after the second hit. The
 * constructor fixes the list and makes a streak and a shadow light for each place in it; Run
 * starts them under the same index as the target, and DrawOver moves and draws them. Since these
 * lights belong to the effect and not to the caster's slots, they go when it is destroyed.
 */
#include "fight/effects/left_claw.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr uint8_t LeftClawPattern = 6;
constexpr uint8_t LeftClawStrikeFrame = 3;
constexpr int32_t LeftClawThrow = 150;
}  // namespace

TLeftClaw::TLeftClaw(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(LeftClawPattern, target, Targets, TargetCount, Saved);
  // All the places are filled, not just those in use, so Run and DrawOver can reach a light by
  // index without a null check.
  for (auto& l : Streaks) l = std::make_unique<TLight>();
  for (auto& l : Shadows) l = std::make_unique<TLight>();
}

TLeftClaw::~TLeftClaw() {
  // Comes first so that this call can't overwrite the shadow and held frame values set below.
  Saved.PutBack();
  // Cut short while they fly, the targets get their own shadows back as well.
  for (size_t i = 0; i < TargetCount; ++i)
    if (TFightHum* t = EffectFighter(Targets[i])) t->ShowShadow = 1;
  if (TFightHum* c = EffectFighter(Caster)) c->HeldFrame = NoHoldFrame;
}

void TLeftClaw::Run() {
  TFightHum* c = EffectFighter(Caster);
  switch (Step) {
    case 1:
      if (c) {
        c->SetAction(DownedAction);
        c->HeldFrame = 0;
      }
      WaitThen(*this, 300, 2);
      break;
    case 2:
      if (!Wait.Passed()) break;
      if (c) c->HeldFrame = LeftClawStrikeFrame;
      for (size_t i = 0; i < TargetCount; ++i) {
        // The first of the two hits takes about a quarter of the values.
        StrikeTarget(Caster, Targets[i], 4);
        TFightHum* t = EffectFighter(Targets[i]);
        if (!t) continue;
        t->ShowShadow = 0;
        // A target held by a seal has taken the hit and lost its shadow by now, but gets no
        // streak.
        if (HeldBySeal(*t)) continue;
        TLight& s = *Streaks[i];
        StartOwnRow(s, 10093,
                    FlyingRow(PointOf(*t), {t->X, t->Y - 100}, 0.16, 1, 11, 11, 30, 3, 1, 40, 30));
        s.SetFade(1, 1, 40);
        s.SetTrail(3, 100, -1);
      }
      WaitThen(*this, 10, 3);
      break;
    case 3:
      if (!Wait.Passed()) break;
      for (size_t i = 0; i < TargetCount; ++i) {
        // A streak that was never started, as for a sealed or absent target, is not active and is
        // left alone.
        if (Streaks[i]->Active != 0) Streaks[i]->SetFade(25, -1, 25);
        StrikeTarget(Caster, Targets[i], 1);
        // A fallen fighter keeps lying where it is.
        TFightHum* t = StandingFighter(Targets[i]);
        if (!t) continue;
        t->SetAction(DownedAction);
        t->SetFightState(SpinningState);
        t->Speed = FightSpeed;
        // Only the height changes: a target at y = 400 is sent to y = 250.
        t->WalkTo(t->X, t->Y - LeftClawThrow, false);
        t->ShowShadow = 0;
        StartOwnNamedRow(*Shadows[i], "Shadow2", GroundShadowRow(PointOf(*t)));
      }
      WaitThen(*this, 1000, 4);
      break;
    case 4:
      if (!Wait.Passed()) break;
      for (size_t i = 0; i < TargetCount; ++i) {
        TFightHum* t = EffectFighter(Targets[i]);
        if (!t) continue;
        t->ShowShadow = 1;
        // A target without hit points gets its shadow back but is not stood up again.
        if (t->Hp == 0) continue;
        t->SetAction(ReadyAction);
        t->SetFightState(0);
      }
      Step = 5;
      break;
    default:
      Finished = 1;
      break;
  }
}

void TLeftClaw::DrawOver() {
  for (size_t i = 0; i < TargetCount; ++i)
    for (TLight* l : {Streaks[i].get(), Shadows[i].get()}) MoveAndDrawLight(l);
}
