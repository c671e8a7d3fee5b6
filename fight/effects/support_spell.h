#pragma once
// What the single-target spells share: the caster takes the cast pose with its glow (from its
// cast point for some), the spell's own lights play on the target once a fixed wait has passed,
// and the effect ends when they have played.
#include <cstdint>

#include "fight/base_skill.h"

class TFightHum;
struct TCastLight;

struct TSpellCast {
  bool CastPoint = false;
  const TCastLight* Glow = nullptr;
  // 0 for the glow's fixed place on slot 1.
  uint8_t GlowLayer = 0;
  int32_t Wait = 800;
  // The spell has played once a second wait, set by its lights, has passed; else once slot 2's
  // light has gone out.
  bool WaitsAgain = false;
};

class TSupportSpell : public TOneSkill {
 public:
  TSupportSpell(int32_t caster, int32_t target, const TSpellCast& cast);

  void Run() override;

 protected:
  // The spell's lights on the target, once the wait has passed.
  virtual void AtTarget(TFightHum& caster, TFightHum& target) = 0;
  // Whether the spell has played and the effect may end.
  virtual bool Played(TFightHum& caster, TFightHum& target);

 private:
  const TSpellCast& Cast;
};

// The two scanning lights of the scouting and vitality spells on the target.
void StartScanLights(int32_t caster, const TFightHum& target);
// The burst behind a removed boundary, mirror or ice.
void StartRemovalBurst(int32_t caster, const TFightHum& target);
