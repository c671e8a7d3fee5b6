#include "fight/effects/crazy_soul_me.h"

#include "fight/base_skill.h"
#include "fight/effects/angry_mind.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "fight/skill.h"
#include "fight/status_table.h"
#include "media/light.h"

namespace {
constexpr uint8_t CrazySoulMarker = 55;
constexpr size_t CrazySoulFirstSlot = 6;
constexpr size_t CrazySoulLastSlot = CrazySoulFirstSlot + DiamondSparks - 1;
constexpr uint8_t CrazySoulFirstLegStep = 2;

// Whether the last spark of the leg has come round (or its light is out, or there is no holder).
bool CrazySoulLegRound(int32_t owner) {
  const TSkill* h = StatusHolderOf(THolderKind::Strong, owner);
  const TLight* l = h ? h->Lights[CrazySoulLastSlot].get() : nullptr;
  return !l || l->Active == 0 || l->Arrived;
}
}  // namespace

TCrazySoulMe::~TCrazySoulMe() {
  if (TFightHum* f = EffectFighter(Owner)) MarkerOf(*f, THolderKind::Strong) = 0;
  StandBack(Owner, 0);
  StopHolderSlots(THolderKind::Strong, Owner, CrazySoulFirstSlot, CrazySoulLastSlot);
}

void TCrazySoulMe::Run() {
  TFightHum* f = EffectFighter(Owner);
  if (!f) return;
  if (Step == 1) {
    MarkerOf(*f, THolderKind::Strong) = CrazySoulMarker;
    BackupFighterState(Owner);
    Step = CrazySoulFirstLegStep;
    return;
  }
  // The first leg starts at once; each later one once the one before has come round, the fourth
  // one handing over to the first again.
  if (Step != CrazySoulFirstLegStep && !CrazySoulLegRound(Owner)) return;
  const uint8_t leg = uint8_t(Step - CrazySoulFirstLegStep) % DiamondLegs;
  for (size_t i = 0; i < DiamondSparks; ++i)
    StartHolderRow(THolderKind::Strong, Owner, CrazySoulFirstSlot + i, DiamondSparkLight(i, leg),
                   DiamondSparkRow(PointOf(*f), i));
  Step = leg == 0 ? uint8_t(CrazySoulFirstLegStep + 1) : uint8_t(Step + 1);
}
