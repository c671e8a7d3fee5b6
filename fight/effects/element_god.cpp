#include "fight/effects/element_god.h"

#include <algorithm>

#include "fight/fight_field.h"
#include "fight/fight_hum.h"

namespace {}  // namespace

TElementGod::TElementGod(int32_t caster, int32_t target, uint8_t pattern, uint8_t capacity)
    : TPlainEffect(caster, target) {
  SelectGroupTargets(pattern, target, TargetCount, Targets);
  TargetCount = std::min<uint8_t>(TargetCount, std::min<uint8_t>(capacity, GroupTargetsMax));
  for (size_t i = 0; i < TargetCount; ++i) Saved.Add(Targets[i]);
  Finished = 0;
  Step = 1;
}

TElementGod::~TElementGod() {
  PutBack();
}

void TElementGod::PutBack() {
  if (PutBackDone) return;
  PutBackDone = true;
  StopSlots(Caster, 1, 9);
  if (FightField) FightField->ShakeScreen = 0;
  Saved.PutBack();
}

void TElementGod::Run() {
  if (Finished != 0) return;
  // A main target that is not on the field gives the summoning no place to stand: it ends.
  if (Step == 1 && !EffectFighter(Target)) {
    Finished = 1;
    return;
  }
  RunStep();
}

void TElementGod::StartAura(size_t underSlot, size_t overSlot, bool repeat) {
  TFightHum* c = CasterFighter();
  if (!c) return;
  const uint8_t mode = repeat ? 1 : 2;
  const TPoint at{c->X + 10, c->Y};
  StartLayerRow(Caster, underSlot, 1, 10165, LightRow(at, 1, 10, 10, 100, mode, 1, 15, 60));
  StartLayerRow(Caster, overSlot, 3, 10170, LightRow(at, 1, 9, 9, 150, mode, 1, 20, 80));
  c->SetAction(CastAction);
}

void TElementGod::HitMoment(uint8_t phase, uint8_t step) {
  ShowHitOn(Caster, Target, phase, step);
}

void TElementGod::JumpToCastPoint(bool always) {
  TFightHum* c = CasterFighter();
  if (!c || (!always && TargetSide() == c->Side)) return;
  const TPoint p = c->GetCastPoint();
  c->JumpTo(p.X, p.Y, false);
}

TFightHum* TElementGod::CasterFighter() const {
  return EffectFighter(Caster);
}

TFightHum* TElementGod::TargetFighter(size_t i) const {
  return i < TargetCount ? EffectFighter(Targets[i]) : nullptr;
}

uint8_t TElementGod::TargetSide() const {
  const TFightHum* t = EffectFighter(Target);
  return t ? t->Side : 0;
}

uint8_t TElementGod::CasterSide() const {
  const TFightHum* c = CasterFighter();
  return c ? c->Side : 0;
}
