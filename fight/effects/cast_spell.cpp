/*
 * Shared building blocks for step-driven spells: helpers start lights on the caster's numbered
 * slots, and later calls poll those slots to decide when to go on. The spell's Step is the state
 * kept between calls, so the running helpers are called repeatedly and do at most one step's work
 * per call. OpeningDone and HealingCastDone wrap OpenCast for a spell's first two steps.
 */
#include "fight/effects/cast_spell.h"

#include "core/time_helpers.h"
#include "fight/attack.h"
#include "fight/base_skill.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "media/light.h"

void OpenCast(TOneSkill& spell, const TCastLight& cast, bool jump, uint32_t ms, TEffectWait& wait) {
  // A missing caster skips just the step to the cast point; the light, the wait and the step
  // change still go ahead.
  if (TFightHum* c = EffectFighter(spell.Caster)) StepToCast(*c, jump);
  StartCastLight(spell.Caster, cast);
  wait.Start(ms);
  ++spell.Step;
}

bool AtFrame(int32_t caster, size_t slot, uint8_t frame) {
  const TLight* l = SlotLight(caster, slot);
  // Testing for at least this frame, not for equality, keeps a caller from missing a frame that
  // passed between two calls. A light that has gone out gives false, whatever frame it reached.
  return l && l->Active != 0 && l->FrameIndex >= frame;
}

bool DoneAtFrame(int32_t caster, size_t slot, uint8_t frame) {
  return SlotOut(caster, slot) || AtFrame(caster, slot, frame);
}

TLight* SteeredLight(int32_t caster, size_t slot) {
  TAttack* a = EffectRunner(caster);
  return a && slot < LightSlots ? a->Lights[slot].get() : nullptr;
}

void FadeSlot(int32_t caster, size_t slot, int32_t from, int32_t step, int32_t count) {
  if (TLight* l = SteeredLight(caster, slot)) l->SetFade(from, step, count);
}

void Shake(bool on) {
  if (FightField) FightField->ShakeScreen = on ? 1 : 0;
}

void ApplyOnly(int32_t caster, int32_t target) {
  ApplyHitOn(caster, target, TakeHitPose, 1);
}

void RunTargetGlow(TOneSkill& spell, const TTargetGlow& glow, TEffectWait& wait) {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(spell, c, t)) return;
  switch (spell.Step) {
    case 1:
      OpenCast(spell, WindCast, false, 800, wait);
      break;
    case 2:
      // Without Waited the glow starts on the next call, although OpenCast has started the 800 ms
      // wait all the same.
      if (glow.Waited && !wait.Passed()) break;
      StartRow(spell.Caster, glow.Slot, glow.Light,
               LightRow({t->X + glow.DX, t->Y}, 1, glow.Count, glow.Count, 50, 2, 1, glow.Level,
                        glow.YOffset));
      spell.Step = 3;
      break;
    default:
      if (SlotOut(spell.Caster, glow.Slot)) spell.Finished = 1;
      break;
  }
}

bool OpeningDone(TOneSkill& spell, const TOpening& opening, TEffectWait& wait) {
  if (spell.Step == 1) {
    OpenCast(spell, opening.Cast, opening.Jump, opening.Wait, wait);
    return false;
  }
  // Step becomes 3 before true is returned, so later calls fail this test and the second part does
  // not start twice.
  if (spell.Step != 2 || !wait.Passed()) return false;
  spell.Step = 3;
  return true;
}

bool HealingCastDone(TOneSkill& spell, TEffectWait& wait) {
  if (spell.Step == 1) {
    OpenCast(spell, HealingCast, false, 0, wait);
    return false;
  }
  // The cast light on slot 1 is the clock here; the wait was started with 0 and is not looked at.
  if (spell.Step != 2 || !AtFrame(spell.Caster, 1, 16)) return false;
  spell.Step = 3;
  return true;
}

void StartAtTarget(int32_t caster, size_t slot, const TFightHum& target, const TTargetRow& row) {
  StartRow(caster, slot, row.Light,
           LightRow({target.X + row.DX, target.Y + row.DY}, row.First, row.Last, row.Count,
                    row.Interval, row.Mode, row.Loop, row.Level, row.YOffset));
}

void RunHoldSpell(TOneSkill& spell, const TOpening& opening, const TTargetRow& hold, uint8_t at,
                  const TTargetRow& burst, TEffectWait& wait) {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(spell, c, t)) return;
  if (spell.Step <= 2) {
    if (OpeningDone(spell, opening, wait)) StartAtTarget(spell.Caster, 6, *t, hold);
    return;
  }
  if (spell.Step == 3) {
    // The hold light must still be lit when it reaches this frame, since AtFrame is false for a
    // light gone out.
    if (!AtFrame(spell.Caster, 6, at)) return;
    ApplyOnly(spell.Caster, spell.Target);
    StartAtTarget(spell.Caster, 7, *t, burst);
    spell.Step = 4;
  } else if (DoneAtFrame(spell.Caster, 7, 14)) {
    spell.Finished = 1;
  }
}

void RunClosingCast(TOneSkill& spell, size_t afterSlot, uint8_t fromStep) {
  // This takes two steps: with fromStep 4, step 4 waits for afterSlot and step 5 for slot 1. Other
  // steps do nothing, so the caller has to bring Step to fromStep first.
  if (spell.Step == fromStep) {
    if (!SlotOut(spell.Caster, afterSlot)) return;
    if (const TFightHum* c = EffectFighter(spell.Caster))
      StartRow(spell.Caster, 1, 10070, LightRow({c->X + 6, c->Y}, 29, 32, 32, 80, 2, 0, 25, 50));
    ++spell.Step;
  } else if (spell.Step == fromStep + 1 && SlotOut(spell.Caster, 1)) {
    spell.Finished = 1;
  }
}
