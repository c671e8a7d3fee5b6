/*
 * Lifts the selected fighters together and sets them back after a second. The constructor fixes
 * the list, and the index in it gives each fighter its slots in all later steps. Step 4 means that
 * the fighters are in the air, which both Run and the destructor rely on to give them their
 * shadows back.
 */
#include "fight/effects/gale3.h"

#include "fight/attack.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr int32_t GaleLift = 150;
// The step at which the lifted fighters are still in the air.
constexpr uint8_t Aloft = 4;
}  // namespace

TGale3::TGale3(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(RowOfThree, target, Targets, TargetCount, Saved);
}

TGale3::~TGale3() {
  StopSlots(Caster, 1, 9);
  // Cut short in the air, the fighters come down with their shadows.
  if (Step == Aloft)
    for (size_t i = 0; i < TargetCount; ++i)
      if (TFightHum* t = EffectFighter(Targets[i])) t->ShowShadow = 1;
}

void TGale3::Run() {
  TFightHum* c = nullptr;
  if (!FightersPresent(*this, c)) return;
  TAttack* a = EffectRunner(Caster);
  // The group's hits are shown on its last fighter, for three fighters Targets[2], or on Target
  // itself when nobody was selected.
  const int32_t last = TargetCount > 0 ? Targets[TargetCount - 1] : Target;
  switch (Step) {
    case 1:
      CastThenWait(*this, c, WindCast, FixedLayer, CastOpeningMs);
      break;
    case 2:
      if (!Wait.Passed()) break;
      for (size_t i = 0; i < TargetCount && a; ++i) {
        const TFightHum* t = EffectFighter(Targets[i]);
        if (!t) continue;
        // The slot follows the index, so a missing fighter leaves a gap rather than shifting the
        // others, and step 3 finds each whirl again at i + 2.
        const size_t slot = i + 2;
        const TPoint at = PointOf(*t);
        a->StartLayerLight(slot, LayerOver, 10093,
                           FlyingRow(at, {at.X, at.Y - 100}, 0.16, 1, 11, 11, 30, 3, 1, 40, 30));
        a->Lights[slot]->SetFade(1, 1, 40);
        a->Lights[slot]->SetTrail(3, 100, -1);
      }
      ShowHitOn(Caster, last, 2, 1);
      WaitThen(*this, 10, 3);
      break;
    case 3:
      if (!Wait.Passed()) break;
      for (size_t i = 0; i < TargetCount; ++i) {
        if (a) a->Lights[i + 2]->SetFade(25, -1, 25);
        ApplyHitOn(Caster, Targets[i], TakeHitPose, 1);
        TFightHum* t = EffectFighter(Targets[i]);
        if (!t) continue;
        t->SetAction(DownedAction);
        t->SetFightState(SpinningState);
        t->Speed = FightSpeed;
        t->WalkTo(t->X, t->Y - GaleLift, false);
        // For three fighters the whirls hold slots 2 to 4 and the shadows 5 to 7. A fourth whirl
        // would land in slot 5, on the first shadow.
        StartGroundShadow(Caster, i + 5, *t);
      }
      ShowHitOn(Caster, last, 1, 1);
      WaitThen(*this, 1000, Aloft);
      break;
    default:
      // The fighters are set back in the same call that closes the effect, since CloseWhen below
      // tests the same wait.
      if (Step == Aloft && Wait.Passed())
        for (size_t i = 0; i < TargetCount; ++i)
          if (TFightHum* t = EffectFighter(Targets[i])) {
            t->ShowShadow = 1;
            t->SetAction(ReadyAction);
            t->SetFightState(0);
          }
      CloseWhen(*this, Aloft, Wait.Passed());
      break;
  }
}
