/*
 * Plans six bolts during the cast, fires them 100 ms apart, then bursts them in firing order. Shot
 * is a slot number from 2 to 7, so the planned arrays are read at Shot - 2. It runs through the
 * range twice, once to fire and once to burst, and the effect closes when the last slot is out.
 */
#include "fight/effects/rabid.h"

#include <algorithm>
#include <cmath>

#include "fight/attack.h"
#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

namespace {
constexpr size_t FirstShotSlot = 2;
constexpr size_t LastShotSlot = FirstShotSlot + RabidShots - 1;
}  // namespace

TRabid::TRabid(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  uint8_t count = 0;
  std::array<uint8_t, GroupTargetsMax> around{};
  SelectGroupTargets(6, target, count, around);
  // Six is both the room in Targets and the number of bolts, so each fighter kept can be given at
  // least one.
  TargetCount = std::min<uint8_t>(count, uint8_t(RabidShots));
  std::copy_n(around.begin(), TargetCount, Targets.begin());
  // The fighters are saved with no hits yet; PlanShots fills in the counts once it has dealt out
  // the bolts.
  for (size_t j = 0; j < TargetCount; ++j) Saved.Add(Targets[j], 0);
  ShotTargets.fill(-1);
}

TRabid::~TRabid() {
  StopSlots(Caster, 1, 9);
}

void TRabid::PlanShots() {
  if (TargetCount == 0) return;
  const auto share = int32_t(std::nearbyint(100.0 / TargetCount));
  for (size_t k = 0; k < RabidShots; ++k) {
    size_t i = k;
    // The first bolts go to the selected fighters in turn and the rest are drawn at random. With
    // three fighters, bolts 0 to 2 hit one each; for bolts 3 to 5 the share is 33, and a roll of
    // 99 gives 3, capped to index 2.
    if (k >= TargetCount) i = std::min<size_t>(size_t(Random(100) / share), TargetCount - 1u);
    ++Hits[i];
    ShotTargets[k] = Targets[i];
    const TFightHum* t = EffectFighter(Targets[i]);
    const TPoint at = t ? PointOf(*t) : TPoint{};
    if (t && t->Side == 2)
      ShotPoints[k] = {at.X - 100, at.Y - 100 + Random(100) - 50};
    else
      ShotPoints[k] = {at.X + 100, at.Y + Random(150) - 50};
  }
  // Entry 0 of Saved is the caster, so fighter j is entry j + 1.
  for (size_t j = 0; j < TargetCount; ++j) Saved.SetHitCount(1 + j, Hits[j]);
}

void TRabid::Run() {
  TFightHum* c = EffectFighter(Caster);
  const TFightHum* main = EffectFighter(Target);
  if (!c || !main || TargetCount == 0) {
    Finished = 1;
    return;
  }
  switch (Step) {
    case 1:
      CastWithGlow(*c, FireCast, FixedLayer);
      PlanShots();
      Wait.Start(800);
      Shot = FirstShotSlot;
      Step = 2;
      break;
    case 2:
      if (Wait.Passed()) {
        const size_t k = Shot;
        StartLayerRow(Caster, k, 3, main->Side == 2 ? 10114 : 10113,
                      FlyingRow(PointOf(*c), ShotPoints[k - FirstShotSlot], 0.76, 1, 1, 1, 151, 3,
                                1, 30, 100));
        // The fade and trail are set on the light that the row above has just put into slot k.
        if (TAttack* a = EffectRunner(Caster)) {
          a->Lights[k]->SetFade(30, -2, 15);
          a->Lights[k]->SetTrail(3, 50, -1);
        }
        Wait.Start(100);
        ++Shot;
      }
      // Going back to the first slot lets step 3 pass over the same slots again.
      if (Shot > LastShotSlot) {
        Shot = FirstShotSlot;
        Step = 3;
      }
      break;
    case 3:
      // The shots burst in their order; one that arrives early waits for those before it.
      if (Shot <= LastShotSlot && SlotArrived(Caster, Shot)) {
        const int32_t place = ShotTargets[Shot - FirstShotSlot];
        if (const TFightHum* t = EffectFighter(place)) {
          StartLayerRow(Caster, Shot, 3, 10133, LightRow(PointOf(*t), 1, 16, 16, 30, 2, 1, 15, 50));
          // The count passed is the fighter's planned total, the same for each of its bolts, not a
          // running number.
          for (size_t j = 0; j < TargetCount; ++j)
            if (Targets[j] == place) ApplyHitOn(Caster, place, TakeHitPose, Hits[j]);
          ShowHitOn(Caster, place, 1, 1);
        }
        // A fighter that has gone is skipped without a burst, so the bolts behind it are not held
        // up.
        ++Shot;
      }
      if (Shot > LastShotSlot) {
        Shot = LastShotSlot;
        Step = 4;
      }
      break;
    default:
      CloseWhen(*this, 4, SlotOut(Caster, LastShotSlot));
      break;
  }
}
