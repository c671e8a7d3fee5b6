/*
 * Drops a bolt to a standing point, holds it there, lets it fall to the strike point, then breaks
 * out sparks and flashes on the fighter struck. The bolt keeps to fixed screen points; only the
 * lights of step 5 take a fighter's position. Slots carry the bolt and flashes, while the three
 * sparks are owned here and drawn in DrawOver.
 */
#include "fight/effects/tai_chi_lightning.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
// The bolt's column on the screen, where it stands and where it strikes.
constexpr int32_t BoltX = 420;
constexpr TPoint BoltStands{BoltX, 180};
// The bolt starts at Y 0, stands at 180 and falls another 200 px to 380.
constexpr TPoint BoltStrikes{BoltX, 380};
}  // namespace

TTaiChiLightning::TTaiChiLightning(int32_t caster, int32_t target) : TOneSkill(caster, target) {}

TTaiChiLightning::~TTaiChiLightning() = default;

void TTaiChiLightning::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const int32_t bolt = c->Side == 2 ? 10486 : 10485;
  // One answer decides both the strike picture and, in step 5, which fighter takes the hit pose.
  const bool turned = TurnsBack(Caster, Target);
  const int32_t strike = turned ? 10513 : 10512;
  switch (Step) {
    case 1:
      TakeCastPose(c);
      StartCastLight(Caster, MindCast);
      StartLayerRow(Caster, 4, 3, bolt,
                    FlyingRow({BoltX, 0}, BoltStands, 0.2, 1, 4, 4, 30, 3, 1, 255, 0));
      Step = 2;
      break;
    case 2:
      if (!SlotArrived(Caster, 4)) break;
      // The flight gives way to a standing row on the same slot and point, so the bolt seems to
      // hang there while the wait runs.
      StartLayerRow(Caster, 4, 3, bolt, LightRow(BoltStands, 1, 4, 4, 80, 1, 1, 255, 0));
      StartLayerRow(Caster, 3, 3, 10502, LightRow({BoltX, 220}, 1, 4, 4, 80, 1, 1, 255, 0));
      WaitThen(*this, 800, 3);
      break;
    case 3:
      if (!Wait.Passed()) break;
      StartLayerRow(Caster, 2, 3, strike,
                    FlyingRow(BoltStands, BoltStrikes, 0.4, 1, 11, 11, 30, 3, 1, 255, 0));
      Step = 4;
      break;
    case 4:
      if (!SlotArrived(Caster, 2)) break;
      // First and last frame are both 11, which holds the end of the eleven-frame fall in place.
      StartLayerRow(Caster, 2, 3, strike, LightRow(BoltStrikes, 11, 11, 11, 30, 1, 0, 255, 0));
      StartLayerRow(Caster, 5, 3, 10016, LightRow(BoltStrikes, 1, 6, 15, 20, 2, 0, 20, 25));
      WaitThen(*this, 100, 5);
      break;
    case 5: {
      if (!Wait.Passed()) break;
      // The share still names the target's cell: the result turned back is the caster's to take.
      TFightHum& struck = turned ? *c : *t;
      struck.SetAction(TakeHitPose);
      ApplyHitOn(Caster, Target, TakeHitPose, 1);
      // Taken from the fighter struck, so with a result turned back every light below lands on the
      // caster.
      const TPoint s = PointOf(struck);
      struct TSpark {
        int32_t Light;
        int32_t DX;
        uint32_t Interval;
      };
      constexpr TSpark sparks[] = {{10069, -18, 100}, {10454, -10, 80}, {10455, -18, 70}};
      // Sparks holds empty pointers until this step. Its size must match the three rows of the
      // table, as the loop indexes both.
      for (size_t i = 0; i < Sparks.size(); ++i) {
        Sparks[i] = std::make_unique<TLight>();
        StartOwnRow(*Sparks[i], sparks[i].Light,
                    LightRow({s.X + sparks[i].DX, s.Y}, 1, 4, 4, sparks[i].Interval, 1, 1, 30, 10));
      }
      StartLayerRow(Caster, 6, 3, 10503, LightRow(s, 1, 3, 7, 50, 1, 0, 255, 50));
      StartLayerRow(Caster, 7, 1, 10504, LightRow(s, 1, 3, 7, 50, 1, 0, 255, 30));
      StartLayerRow(Caster, 8, 3, 10016, LightRow(s, 1, 15, 15, 80, 1, 1, 30, 30));
      WaitThen(*this, 800, 6);
      break;
    }
    default:
      // The end hangs on the 800 ms wait, not on a light going out.
      CloseWhen(*this, 6, Wait.Passed());
      break;
  }
}

void TTaiChiLightning::DrawOver() {
  DrawOwnedLights(Sparks);
}
