#include "fight/effects/crazy_soul.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
constexpr uint32_t CrazySoulBurstMs = 800;
// The first leg starts at step 3, the last one at step 6; at step 7 the sparks are round.
constexpr uint8_t CrazySoulFirstLeg = 3;

// A light gathering under the target: its slot, picture and frames, from where to where (from
// the target), and the frame it bursts from at its end point.
struct TGatheringLight {
  size_t Slot;
  int32_t Light;
  uint8_t Frames;
  TPoint From;
  TPoint To;
  uint8_t BurstFrom;
};
constexpr TGatheringLight GatheringLights[] = {{1, 10077, 21, {10, 0}, {10, 80}, 10},
                                               {2, 10078, 20, {-80, 80}, {0, 80}, 10},
                                               {3, 10080, 21, {80, 80}, {0, 80}, 10},
                                               {4, 10070, 32, {0, 130}, {0, 50}, 16}};
TPoint CrazySoulMoved(TPoint at, TPoint by) {
  return {at.X + by.X, at.Y + by.Y};
}
}  // namespace

void TCrazySoul::Run() {
  const TFightHum* t = TargetOnField();
  if (!t) {
    OwnFinished = 1;
    return;
  }
  const TPoint at = PointOf(*t);
  switch (Step) {
    case 1:
      for (const TGatheringLight& g : GatheringLights)
        StartLayerRow(Caster, g.Slot, LayerUnder, g.Light,
                      FlyingRow(CrazySoulMoved(at, g.From), CrazySoulMoved(at, g.To), 0.25, 1,
                                g.Frames, g.Frames, 30, 3, 1, 30, 0));
      Step = 2;
      break;
    case 2:
      if (!SlotArrived(Caster, 4)) break;
      for (const TGatheringLight& g : GatheringLights)
        StartLayerRow(
            Caster, g.Slot, LayerUnder, g.Light,
            LightRow(CrazySoulMoved(at, g.To), g.BurstFrom, g.Frames, g.Frames, 30, 2, 0, 30, 0));
      StartLayerRow(Caster, 5, LayerOver, 10170,
                    LightRow({at.X, at.Y + 80}, 1, 9, 9, 30, 2, 0, 30, 0));
      Wait.Start(CrazySoulBurstMs);
      Step = CrazySoulFirstLeg;
      break;
    default: {
      const bool firstLeg = Step == CrazySoulFirstLeg;
      if (firstLeg ? !Wait.Passed() : !SlotArrived(Caster, 4)) break;
      const uint8_t leg = uint8_t(Step - CrazySoulFirstLeg);
      if (leg >= DiamondLegs) {
        OwnFinished = 1;
        break;
      }
      for (size_t i = 0; i < DiamondSparks; ++i)
        StartLayerRow(Caster, i + 1, LayerOver, DiamondSparkLight(i, leg), DiamondSparkRow(at, i));
      ++Step;
      break;
    }
  }
}
