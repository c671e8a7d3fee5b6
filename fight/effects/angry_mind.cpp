/*
 * Plays a flare, four rising sparks and a second flare around the target while the field shakes.
 * Run goes through the steps in order, each waiting on a light slot of the caster or on the timer.
 * Losing either fighter ends it early, and the destructor then clears the lights and the shake.
 */
#include "fight/effects/angry_mind.h"

#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
constexpr int32_t AngerFlare = 10436;
constexpr uint32_t AngerFlareHoldMs = 800;

// A spark rising from under the target: its slot and layer, its picture, its frames and frame
// time, where it starts and ends from the target, its speed.
struct TAngrySpark {
  size_t Slot;
  uint8_t Layer;
  int32_t Light;
  uint8_t Frames;
  uint32_t Interval;
  int32_t DX;
  int32_t FromDY;
  int32_t ToDY;
  double Speed;
};
constexpr TAngrySpark AngrySparks[] = {{2, 3, 10011, 1, 30, -30, 30, -60, 0.2},
                                       {3, 1, 10011, 1, 30, 10, 30, -70, 0.15},
                                       {4, 3, 10061, 2, 60, 30, 20, -80, 0.15},
                                       {5, 1, 10063, 2, 80, -40, 30, -80, 0.13}};

constexpr int32_t DiamondPictures[DiamondSparks] = {10049, 10050, 10051, 10066};
}  // namespace

int32_t DiamondSparkLight(size_t spark, uint8_t leg) {
  // Each leg moves a picture one slot on: slot 0 shows 10049 on leg 0, and slot 1 shows it on leg
  // 1, as (1 + 4 - 1) % 4 is 0. Adding 4 first keeps the unsigned difference from going below
  // zero.
  return DiamondPictures[(spark + DiamondSparks - leg % DiamondSparks) % DiamondSparks];
}

TLightParams DiamondSparkRow(TPoint centre, size_t spark) {
  const TPoint corners[DiamondSparks] = {{centre.X - 80, centre.Y},
                                         {centre.X, centre.Y - 30},
                                         {centre.X + 80, centre.Y},
                                         {centre.X, centre.Y + 30}};
  // The end corner wraps, so spark 3 flies from the corner below the centre back to the left one.
  return FlyingRow(corners[spark % DiamondSparks], corners[(spark + 1) % DiamondSparks], 0.1, 1, 3,
                   3, 90, 3, 1, 35, 0);
}

TAngryMind::~TAngryMind() {
  StopSlots(Caster, 1, 9);
  // Repeated here because an effect freed or ended before its last step has not stopped the shake.
  Shake(false);
}

TFightHum* TAngryMind::TargetOnField() const {
  TFightHum* t = EffectFighter(Target);
  // The caster is required too, since the lights run in its slots.
  return t && EffectFighter(Caster) ? t : nullptr;
}

void TAngryMind::Run() {
  const TFightHum* t = TargetOnField();
  if (!t) {
    Finished = 1;
    return;
  }
  const TPoint at = PointOf(*t);
  switch (Step) {
    case 1:
      Shake(true);
      StartLayerRow(Caster, 1, LayerOver, AngerFlare,
                    LightRow({at.X + 5, at.Y}, 1, 10, 10, 100, 2, 1, 30, 50));
      ShowHitOn(Caster, Target, 2, 1);
      Step = 2;
      break;
    case 2:
      if (!SlotReached(Caster, 1, 4)) break;
      for (const TAngrySpark& s : AngrySparks)
        StartLayerRow(Caster, s.Slot, s.Layer, s.Light,
                      FlyingRow({at.X + s.DX, at.Y + s.FromDY}, {at.X + s.DX, at.Y + s.ToDY},
                                s.Speed, 1, s.Frames, s.Frames, s.Interval, 3, 1, 255, 10));
      Step = 3;
      break;
    case 3:
      // Slot 5 has the longest path and the lowest speed, 110 px at 0.13 against 100 at 0.15 and
      // 90 at 0.2, so the other sparks are done when it arrives.
      if (!SlotArrived(Caster, 5)) break;
      ShowHitOn(Caster, Target, 2, 1);
      // Slot 1 is used again, for the second flare.
      StartLayerRow(Caster, 1, LayerOver, AngerFlare,
                    LightRow({at.X + 5, at.Y}, 1, 10, 10, 60, 2, 1, 30, 50));
      StartLayerRow(Caster, 6, LayerOver, 10283,
                    LightRow({at.X + 5, at.Y}, 1, 2, 10, 100, 2, 0, 30, 30));
      WaitThen(*this, AngerFlareHoldMs, 4);
      break;
    default:
      if (!Wait.Passed()) break;
      ShowHitOn(Caster, Target, 2, 1);
      Shake(false);
      Finished = 1;
      break;
  }
}
