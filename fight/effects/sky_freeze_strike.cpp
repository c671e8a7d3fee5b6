/*
 * A five-step spear cast run once per frame by Run: the caster jumps to its cast point amid frost,
 * the spear flies to the target, strikes and flies back, and a second burst strikes again. Each
 * step leaves its lights in the caster's numbered slots, and the next step waits either on Wait or
 * on one of those slots. Slot numbers therefore tie the steps together: 6 and 7 carry the spear
 * both ways, and 9 times the second hit.
 */
#include "fight/effects/sky_freeze_strike.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
constexpr uint8_t SpearCastAction = 8;

// The spear thrown on an arc on slot 6, and its faint twin with a trail on slot 7.
void ThrowSpear(int32_t caster, int32_t spear, TPoint from, TPoint to, uint8_t first, uint8_t last,
                uint16_t yOffset, uint8_t arc) {
  StartLayerRow(caster, 6, 3, spear,
                ArcRow(FlyingRow(from, to, 0.8, first, last, 12, 60, 4, 1, 255, yOffset), arc));
  // The twin is slower, 0.7 against 0.8, so it falls behind the spear. Step 3 waits on slot 6
  // alone, and the throw back restarts slot 7 wherever the twin has got to.
  StartLayerRow(caster, 7, 3, spear,
                ArcRow(FlyingRow(from, to, 0.7, first, last, 12, 60, 4, 1, 30, yOffset), arc));
  TrailSlot(caster, 7, 2, 60, 10);
}
}  // namespace

void TSkyFreezeStrike::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const TPoint to = PointOf(*t);
  const bool otherSide = t->Side == 2;
  const int32_t spear = otherSide ? 10518 : 10519;
  switch (Step) {
    case 1: {
      const TPoint p = c->GetCastPoint();
      c->JumpTo(p.X, p.Y, false);
      c->SetAction(SpearCastAction);
      const int32_t cx = c->X, cy = c->Y;
      StartLayerRow(Caster, 1, 1, 10070, LightRow({cx + 7, cy}, 1, 32, 32, 50, 1, 1, 20, 50));
      struct TFrost {
        size_t Slot;
        uint8_t Layer;
        TPoint At;
        uint16_t YOffset;
      };
      // The two bursts below the caster's point go on layer 3 and the two above it on layer 1, so
      // the frost stands both in front of the caster and behind it.
      const TFrost frost[] = {{2, 3, {cx - 30, cy + 30}, 30},
                              {3, 1, {cx - 30, cy - 60}, 80},
                              {4, 3, {cx + 30, cy + 30}, 0},
                              {5, 1, {cx + 30, cy - 60}, 140}};
      for (const TFrost& f : frost)
        StartLayerRow(Caster, f.Slot, f.Layer, 10019,
                      LightRow(f.At, 1, 15, 15, 100, 2, 0, 30, f.YOffset));
      c->SetSpeed(0.22);
      c->SetFightState(1);
      WaitThen(*this, 800, 2);
      break;
    }
    case 2:
      if (!Wait.Passed()) break;
      ShowHitOn(Caster, Target, 2, 1);
      ThrowSpear(Caster, spear, c->GetCellOffsetPoint(2, 60), to, 1, 6, 30, 1);
      Step = 3;
      break;
    case 3:
      if (!SlotArrived(Caster, 6)) break;
      ShowHitOn(Caster, Target, 2, 2);
      ApplyHitOn(Caster, Target, TakeHitPose, 1);
      t->SetAction(TakeHitPose);
      StartLayerRow(Caster, 8, 3, otherSide ? 10150 : 10100,
                    LightRow(to, 1, 4, 4, 30, 2, 0, 20, otherSide ? 120 : 80));
      // The throw out showed frames 1 to 6 and the way back goes on from 6 to 12, so the two
      // flights together run through the 12-frame strip once.
      ThrowSpear(Caster, spear, to, c->GetCellOffsetPoint(2, 50), 6, 12, 0, ArcDown);
      StartLayerRow(Caster, 2, 3, 10019,
                    LightRow({to.X - 10, to.Y - 40}, 1, 15, 15, 60, 1, 0, 40, 80));
      StartLayerRow(Caster, 9, 3, 10012, LightRow(to, 1, 13, 13, 60, 1, 0, 20, 80));
      Step = 4;
      break;
    case 4:
      // The burst has 13 frames of 60 ms, so frame 12 comes about 660 ms after the spear struck.
      // The next burst then takes over the same slot.
      if (!SlotReached(Caster, 9, 12)) break;
      StartLayerRow(Caster, 9, 3, 10395, LightRow(to, 1, 10, 10, 60, 1, 0, 30, 40));
      ApplyHitOn(Caster, Target, TakeHitPose, 1);
      ShowHitOn(Caster, Target, 2, 2);
      WaitThen(*this, 800, 5);
      break;
    default:
      // The 800 ms wait outlasts the closing burst, whose 10 frames of 60 ms take 600 ms.
      CloseWhen(*this, 5, Wait.Passed());
      break;
  }
}
