/*
 * Plays two jump-and-hit rounds against one target, then runs the caster home. Steps 2 to 4 are
 * the first round and 5 to 7 the second; they share case bodies that tell the rounds apart by
 * Step. Slot 1 holds the light at the caster, restarted in both rounds, while each blow has its
 * own pair of slots.
 */
#include "fight/effects/fly_fire.h"

#include "fight/attack.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr size_t CloakSlot = 1;

void StartCloak(int32_t caster, const TFightHum& c, uint8_t level) {
  StartLayerRow(caster, CloakSlot, 2, 10092, LightRow(PointOf(c), 1, 10, 10, 50, 2, 1, level, 20));
}

void Fade(int32_t caster, size_t slot, int32_t from, int32_t step, int32_t count) {
  // The fade is set on the light already in the slot, so callers start the row first.
  if (TAttack* a = EffectRunner(caster)) a->Lights[slot]->SetFade(from, step, count);
}

// One of the two blows: the flame on the target from one side or the other, and its burst.
void Blow(int32_t caster, const TFightHum& t, bool rightOfTarget, size_t flame, size_t burst,
          uint8_t level) {
  if (rightOfTarget)
    StartLayerRow(caster, flame, 3, 10148,
                  LightRow({t.X + 30, t.Y}, 1, 4, 4, 50, 2, 1, level, 120));
  else
    StartLayerRow(caster, flame, 3, 10149, LightRow({t.X - 60, t.Y}, 1, 4, 4, 50, 2, 1, level, 80));
  Fade(caster, flame, 40, -1, 40);
  StartLayerRow(caster, burst, 3, 10133, LightRow(PointOf(t), 1, 16, 16, 30, 2, 1, level, 50));
}
}  // namespace

void TFlyFire::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  switch (Step) {
    case 1:
      StartCloak(Caster, *c, 25);
      WaitThen(*this, 500, 2);
      break;
    case 2:
    case 5: {
      // Round one waits for the 500 ms timer, round two for the caster to be at phase 0 again
      // after step 4 saw phase 1.
      if (Step == 2 ? !Wait.Passed() : !AtPhase(*c, 0)) break;
      // Behind the target first, then in front of it.
      const TPoint p = t->GetOffsetPoint(Step == 2 ? 2 : 1, 60);
      c->JumpToFacing(p.X, p.Y, t->X, t->Y);
      ++Step;
      break;
    }
    case 3:
    case 6:
      if (!c->Idle) break;
      StartCloak(Caster, *c, Step == 3 ? 25 : 35);
      if (Step == 6) Fade(Caster, CloakSlot, 35, -2, 20);
      StartAction(*c, ShortAttackAction);
      ++Step;
      break;
    case 4:
    case 7: {
      if (!AtPhase(*c, 1)) break;
      const bool first = Step == 4;
      // The side flips between the blows: for a target of Side 1 the first call passes true and
      // the second false, for Side 2 the reverse.
      Blow(Caster, *t, (t->Side != 2) == first, first ? 2 : 3, first ? 4 : 5, first ? 25 : 35);
      StrikeTarget(Caster, Target, 2);
      ++Step;
      break;
    }
    case 8: {
      if (!AtPhase(*c, 0)) break;
      c->SetAction(RunAction);
      RunHomeFacing(*c);
      c->Speed = 1.0;
      Step = 9;
      break;
    }
    default:
      // Step 9 has no case of its own; it waits here for the run home to end.
      CloseWhen(*this, 9, c->Idle);
      break;
  }
}
