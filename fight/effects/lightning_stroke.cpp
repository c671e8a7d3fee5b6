/*
 * Sends bolts both ways along the target's row, then hits the listed targets, flings them about
 * and lays them down. Run makes the eight bolts as lights of the effect's own, which DrawOver
 * moves and draws, while two more rows run on the caster's slots and time the strike. The
 * constructor picks the targets, but the bolts span the row's columns 0 to 4 whoever is in the
 * list.
 */
#include "fight/effects/lightning_stroke.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

namespace {
constexpr uint8_t StrokeRowPattern = 7;
constexpr double BoltSpeed = 0.32;
}  // namespace

TLightningStroke::TLightningStroke(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(StrokeRowPattern, target, Targets, TargetCount, Saved);
}

TLightningStroke::~TLightningStroke() {
  StopSlots(Caster, 1, 9);
}

void TLightningStroke::Run() {
  TFightHum* c = EffectFighter(Caster);
  TFightHum* t = EffectFighter(Target);
  switch (Step) {
    case 1:
      CastThenWait(*this, c, FireCast, 1, 1000);
      break;
    case 2: {
      if (!Wait.Passed()) break;
      // The whole row, from its first column to its last, whoever stands there.
      const TPoint q0 = t ? t->GetGridOffsetPoint(t->Row, 0, 0, 0) : TPoint{};
      const TPoint q4 = t ? t->GetGridOffsetPoint(t->Row, 4, 0, 0) : TPoint{};
      struct TBolt {
        int32_t Light;
        uint8_t First, Count;
        uint32_t Interval;
        uint8_t Level;
        TPoint From, To;
      };
      // Each kind of bolt is made twice, the second copy starting 20 px further along and 20 px
      // higher or lower: from q0 = (100, 200) the first kind starts at (100, 230) and then at
      // (120, 210).
      for (int32_t i = 0; i < 2; ++i) {
        const TBolt bolts[] = {
            {10008, 8, 15, 33, 50, {q0.X + 20 * i, q0.Y + 30 - 20 * i}, {q4.X, q4.Y + 30}},
            {10008, 8, 15, 33, 50, {q4.X - 20 * i, q4.Y + 30 + 20 * i}, {q0.X, q0.Y + 30}},
            {10069, 1, 4, 90, 30, {q0.X + 20 * i, q0.Y - 20 * i}, q4},
            {10069, 1, 4, 90, uint8_t(30 + 20 * i), {q4.X - 20 * i, q4.Y}, q0},
        };
        for (size_t k = 0; k < std::size(bolts); ++k) {
          const TBolt& b = bolts[k];
          // Kind k and copy i share one index, 2k + i: the first kind takes 0 and 1, and the
          // second copy of the last kind takes 7, the end of the array.
          auto& l = Bolts[2 * k + size_t(i)];
          l = std::make_unique<TLight>();
          StartOwnRow(*l, b.Light,
                      FlyingRow(b.From, b.To, BoltSpeed, b.First, b.Count, b.Count, b.Interval, 3,
                                1, b.Level, 0));
        }
      }
      const TPoint a{q0.X + 20, q0.Y + 30};
      const TPoint b{q4.X + 20, q4.Y + 30};
      StartLayerRow(Caster, 4, 2, 10133, FlyingRow(a, b, BoltSpeed, 1, 8, 16, 90, 3, 1, 30, 0));
      StartLayerRow(Caster, 5, 2, 10133, FlyingRow(b, a, BoltSpeed, 1, 8, 16, 90, 3, 1, 30, 0));
      Step = 3;
      break;
    }
    case 3:
      // Slots 4 and 5 cover the same distance at the same speed, so watching one of them is
      // enough.
      if (!SlotOut(Caster, 4)) break;
      ShowHitOn(Caster, Target, 1, 1);
      for (size_t i = 0; i < TargetCount; ++i) {
        // Applied before the standing check, so a target that is not flung about still takes the
        // hit.
        ApplyHitOn(Caster, Targets[i], TakeHitPose, 1);
        // A fallen fighter keeps lying where the others are flung about.
        TFightHum* f = StandingFighter(Targets[i]);
        if (!f) continue;
        f->SetAction(TakeHitPose);
        f->Speed = 0.16;
        if (HeldBySeal(*f)) continue;
        const TPoint p = f->GetOffsetPoint(uint8_t(1 + Random(4)), 30 + Random(30));
        f->RunTo(p.X, p.Y, true);
      }
      Step = 4;
      break;
    case 4:
      // Only the main target's movement is waited for; if it is gone, the step goes straight on.
      if (t && !t->Idle) break;
      LayDown(Targets.data(), TargetCount);
      WaitThen(*this, 800, 5);
      break;
    default:
      CloseWhen(*this, 5, Wait.Passed());
      break;
  }
}

void TLightningStroke::DrawOver() {
  // The entries are null until step 2 makes the bolts.
  MoveAndDrawLights(Bolts);
}
