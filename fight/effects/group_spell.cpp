/*
 * Provides the shared parts of group spells: choosing and saving the fighters, the cast, the
 * lights, and their drawing and removal. A spell built on it calls StartCast first, and once the
 * wait has passed starts its lights and sign from step 2.
 */
#include "fight/effects/group_spell.h"

#include <algorithm>

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

TGroupSpell::TGroupSpell(int32_t caster, int32_t target, uint8_t kind)
    : TPlainEffect(caster, target), Kind(std::max<uint8_t>(kind, 1)) {
  // Takes the corrected Kind, not the raw argument, so a kind of 0 selects as 1 while 2 stays 2.
  SelectGroupTargets(Kind, target, TargetCount, Targets);
  for (size_t i = 0; i < TargetCount; ++i) Saved.Add(Targets[i]);
}

TGroupSpell::~TGroupSpell() {
  for (size_t i = 0; i < TargetCount; ++i) {
    LightsA[i].reset();
    LightsB[i].reset();
  }
  StopSlots(Caster, 1, 9);
}

void TGroupSpell::DrawOver() {
  for (size_t i = 0; i < TargetCount; ++i) {
    // The first light decides for the pair: without it the second is not drawn either.
    if (!LightsA[i]) continue;
    LightsA[i]->Draw(true);
    if (LightsB[i]) LightsB[i]->Draw(true);
  }
}

TPoint TGroupSpell::SideSign() const {
  const TFightHum* t = EffectFighter(Target);
  // An absent target gives a default point, which is no real place for the sign, so
  // EndWithoutTarget should be asked first.
  if (!t) return {};
  return t->GetGridOffsetPoint(t->Side == 1 ? 3 : 0, 2, 1, 50);
}

void TGroupSpell::StartHeartLights() {
  for (size_t i = 0; i < TargetCount; ++i) {
    const TFightHum* t = EffectFighter(Targets[i]);
    if (!t) continue;
    LightsA[i] = std::make_unique<TLight>();
    LightsB[i] = std::make_unique<TLight>();
    StartOwnRow(*LightsA[i], 10144, LightRow(PointOf(*t), 1, 17, 17, 32, 2, 0, 20, 10));
    StartOwnRow(*LightsB[i], 10022, LightRow(PointOf(*t), 1, 12, 12, 66, 2, 0, 20, 10));
  }
}

// True means that the spell has just been marked finished and the caller should stop its step.
bool TGroupSpell::EndWithoutTarget() {
  if (EffectFighter(Target)) return false;
  Finished = 1;
  return true;
}

void TGroupSpell::StartCast() {
  StartCastLight(Caster, MindCast, 1);
  WaitThen(*this, 800, 2);
}
