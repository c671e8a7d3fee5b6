/*
 * Plays a healing cast and then two lights on each selected fighter. The base class chooses the
 * targets, the constructor sizes both light lists to match, Run fills them after the wait, and
 * DrawOver draws whatever has been filled.
 */
#include "fight/effects/group_heal.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
// A fighter's own light at its point, played once.
TLightParams GroupLightRow(const TGroupLight& l, TPoint at) {
  return LightRow(at, 1, l.Last, l.Count, l.Interval, 2, l.Loop, l.Level, l.YOffset);
}
}  // namespace

// Both looks are kept as references, so the objects passed in must outlive the effect.
TGroupHeal::TGroupHeal(int32_t caster, int32_t target, uint8_t kind, const TGroupLight& a,
                       const TGroupLight& b)
    : TGroupSkill(caster, target, kind), A(a), B(b) {
  LightsA.resize(TargetCount);
  LightsB.resize(TargetCount);
}

TGroupHeal::~TGroupHeal() {
  LightsA.clear();
  LightsB.clear();
}

void TGroupHeal::DrawOver() {
  for (size_t i = 0; i < LightsA.size(); ++i) {
    if (LightsA[i]) LightsA[i]->Draw(true);
    if (LightsB[i]) LightsB[i]->Draw(true);
  }
}

void TGroupHeal::Run() {
  TFightHum* c = nullptr;
  if (!FightersPresent(*this, c)) return;
  switch (Step) {
    case 1:
      c->SetAction(CastAction);
      StartCastLight(Caster, HealingCast, 1);
      WaitThen(*this, 800, 2);
      break;
    case 2:
      if (!Wait.Passed()) break;
      for (size_t i = 0; i < TargetCount; ++i) {
        const TFightHum* t = EffectFighter(Targets[i]);
        // A fighter that has left keeps null entries, which DrawOver passes over.
        if (!t) continue;
        if (!LightsA[i]) LightsA[i] = std::make_unique<TLight>();
        if (!LightsB[i]) LightsB[i] = std::make_unique<TLight>();
        StartOwnRow(*LightsA[i], A.Light, GroupLightRow(A, PointOf(*t)));
        StartOwnRow(*LightsB[i], B.Light, GroupLightRow(B, PointOf(*t)));
      }
      Step = 3;
      break;
    default:
      // The order of the tests matters: an empty list must be caught before entry 0 is read, and a
      // null entry before its Active field.
      CloseWhen(*this, 3, LightsA.empty() || !LightsA[0] || LightsA[0]->Active == 0);
      break;
  }
}
