/*
 * Plays a timed strike: the cast, a bolt beside the target, four bursts around that point, then a
 * bolt and a spark on each listed fighter, who are afterwards hit, scattered and laid down. Run
 * does nothing unless both caster and target are on the field. Shared lights go in the caster's
 * layer slots, while Bolts and Sparks are owned here, one per list index, and drawn by DrawOver.
 */
#include "fight/effects/thunder_fire.h"

#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

TThunderFire::TThunderFire(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(SideBlockAround, target, Targets, TargetCount, Saved);
  // DrawOver draws from the first frame on and without a null check, so the lights must exist
  // before any step starts them.
  for (auto* lights : {&Bolts, &Sparks})
    for (auto& l : *lights) l = std::make_unique<TLight>();
}

TThunderFire::~TThunderFire() {
  StopSlots(Caster, 1, 9);
  Shake(false);
}

void TThunderFire::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  // Fighters gone from the field are skipped but the index stays that of the list, so Bolts[i]
  // still belongs to Targets[i].
  const auto each = [this](auto&& f) {
    for (size_t i = 0; i < TargetCount; ++i)
      if (TFightHum* l = EffectFighter(Targets[i])) f(i, *l);
  };
  switch (Step) {
    case 1:
      CastWithGlow(*c, FireCast, 1);
      StartLayerRow(Caster, 2, 3, 10362,
                    LightRow({c->X + 5, c->Y + 10}, 1, 8, 8, 100, 2, 1, 20, 0));
      WaitThen(*this, 1000, 2);
      break;
    case 2:
      if (!Wait.Passed()) break;
      // The bolt comes down on the inner side of the target's row: back from the inner rows,
      // forward from the outer ones.
      Strike = t->GetGridOffsetPoint(t->Row, t->Column, t->Row == 1 || t->Row == 2 ? 2 : 1, 30);
      StartLayerRow(Caster, 3, 3, 10412, LightRow(Strike, 1, 9, 9, 50, 2, 1, 20, 100));
      StartLayerRow(Caster, 4, 3, 10050,
                    LightRow({Strike.X, Strike.Y - 105}, 1, 3, 3, 110, 2, 1, 50, 0));
      ShowHitOn(Caster, Target, 2, 1);
      WaitThen(*this, 200, 3);
      break;
    case 3:
      if (!Wait.Passed()) break;
      // Strike was stored in step 2, so the bursts keep to that spot even if the target has moved
      // since.
      StartLayerRow(Caster, 5, 1, 10016, LightRow(Strike, 1, 15, 15, 50, 2, 1, 20, 50));
      StartLayerRow(Caster, 6, 1, 10016,
                    LightRow({Strike.X + 50, Strike.Y}, 1, 15, 15, 50, 2, 1, 20, 50));
      StartLayerRow(Caster, 7, 1, 10016, LightRow(Strike, 1, 15, 15, 50, 2, 1, 20, 100));
      StartLayerRow(Caster, 8, 1, 10016,
                    LightRow({Strike.X - 60, Strike.Y}, 1, 15, 15, 50, 2, 1, 20, 70));
      WaitThen(*this, 500, 4);
      break;
    case 4:
      if (!Wait.Passed()) break;
      // Slot 4 is taken again here, at least 700 ms after step 2 first used it.
      StartLayerRow(Caster, 4, 2, 10121, LightRow(Strike, 1, 4, 4, 200, 2, 1, 20, 100));
      each([&](size_t i, TFightHum& f) {
        // The random share in the frame times keeps the lights of different fighters from playing
        // in unison.
        const uint32_t bolt = uint32_t(30 + Random(30));
        StartOwnRow(*Bolts[i], 10133, LightRow(PointOf(f), 1, 16, 16, bolt, 2, 1, 30, 50));
        const uint32_t spark = uint32_t(80 + Random(50));
        StartOwnRow(*Sparks[i], 10454, LightRow(PointOf(f), 1, 4, 4, spark, 2, 1, 30, 50));
      });
      WaitThen(*this, 300, 5);
      break;
    case 5:
      if (!Wait.Passed()) break;
      ShowHitOn(Caster, Target, 1, 1);
      // A return inside this lambda ends only one fighter's turn, so a sealed one does not stop
      // the rest.
      each([&](size_t i, TFightHum& f) {
        ApplyHitOn(Caster, Targets[i], TakeHitPose, 1);
        f.SetAction(TakeHitPose);
        f.Speed = 0.16;
        // A sealed fighter stays where the seal holds it.
        if (HeldBySeal(f)) return;
        // Distance and direction are both drawn by chance: draws of 10 and 2 send the fighter 40
        // away in direction 3.
        const int32_t d = 30 + Random(30);
        const TPoint p = f.GetOffsetPoint(uint8_t(1 + Random(4)), d);
        f.RunTo(p.X, p.Y, true);
      });
      Step = 6;
      break;
    case 6:
      // The target's run alone is waited for; the other listed fighters take the downed action at
      // that moment, wherever their own runs have got to.
      if (!t->Idle) break;
      each([](size_t, TFightHum& f) { f.SetAction(DownedAction); });
      WaitThen(*this, 800, 7);
      break;
    default:
      CloseWhen(*this, 7, Wait.Passed());
      break;
  }
}

void TThunderFire::DrawOver() {
  for (size_t i = 0; i < TargetCount; ++i) {
    Bolts[i]->Draw(true);
    Sparks[i]->Draw(true);
  }
}
