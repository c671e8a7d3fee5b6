#pragma once
// TAngryMind (effect 178): the anger flares round the target, four sparks rise from under it and
// the field shakes until the flare has burnt out. The base of the crazy soul and the anger shield,
// which take over its step and end by finished flags of their own (its own stays 0 for them).
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"
#include "fight/skill.h"

class TFightHum;

class TAngryMind : public TPlainEffect {
 public:
  using TPlainEffect::TPlainEffect;
  virtual ~TAngryMind();

  TSavedFighters Saved{{Caster, 1}, {Target, 1}};

  virtual void Run();

 protected:
  // The target while it and the caster are on the field; null otherwise.
  TFightHum* TargetOnField() const;
};

// The four sparks that circle a point on a diamond 80 px wide and 30 px high, one leg a start:
// the light of slot i (0..3) goes from corner i to the next (west, north, east, south), and each
// leg hands every picture on one slot, so that each keeps going round.
constexpr size_t DiamondSparks = 4;
constexpr uint8_t DiamondLegs = 4;
int32_t DiamondSparkLight(size_t spark, uint8_t leg);
TLightParams DiamondSparkRow(TPoint centre, size_t spark);
