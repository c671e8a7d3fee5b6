/*
 * Ices the target over, sends the caster walking up to it and breaks the ice. Run waits in turn on
 * the ice strip, the walk and two pauses of 800 ms, then sets Finished. The shaking begun in step
 * 1 lasts until step 5, and the destructor ends it if the effect goes sooner.
 */
#include "fight/effects/freeze_vigor.h"

#include "fight/base_skill.h"
#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "platform/random.h"

namespace {
constexpr size_t FreezeIceSlot = 6;
constexpr uint8_t AfterImageWalk = 3;

// Shards differ only in place and frame time; the rest of their look is fixed here.
TLightParams ShardRow(TPoint at, uint32_t interval) {
  return LightRow(at, 1, 6, 6, interval, 2, 0, 40, 80);
}
}  // namespace

TFreezeVigor::~TFreezeVigor() {
  StopSlots(Caster, 1, 9);
  Shake(false);
}

void TFreezeVigor::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  TPoint at, to;
  if (!FightersPresent(*this, c, t, at, to, TCasterCounts::Standing)) return;
  switch (Step) {
    case 1:
      Shake(true);
      // The ice forms, its strip played forwards.
      StartRow(Caster, FreezeIceSlot, 10012, LightRow(to, 1, 13, 13, 50, 1, 0, 20, 80));
      // These only show hits; the one that is applied comes from ApplyHitOn in step 3.
      for (int i = 0; i < 3; ++i) ShowHitOn(Caster, Target, 2, 1);
      Step = 2;
      break;
    case 2:
      // Frame 9 of 13 is enough, so the caster sets out while the ice is still forming.
      if (!SlotReached(Caster, FreezeIceSlot, 9)) break;
      StartRow(Caster, 7, 10019, LightRow({to.X - 10, to.Y - 40}, 1, 15, 15, 60, 1, 0, 40, 80));
      if (c && t) {
        const TPoint p = t->GetOffsetPoint(1, 60);
        c->Speed = 0.66;
        c->SetFightState(AfterImageWalk);
        c->WalkTo(p.X, p.Y, false);
      }
      ShowHitOn(Caster, Target, 2, 2);
      // Both rows fly at the 0.66 given to the walk, the second one 30 px lower.
      StartRow(Caster, 2, 10287, FlyingRow(at, to, 0.66, 1, 8, 8, 30, 3, 1, 30, 0));
      StartRow(Caster, 3, 10287,
               FlyingRow({at.X, at.Y + 30}, {to.X, to.Y + 30}, 0.66, 1, 8, 8, 30, 3, 1, 30, 0));
      Step = 3;
      break;
    case 3:
      // Without a caster there is no walk to wait for, and the step goes on at once.
      if (c && !c->Idle) break;
      if (c) c->SetAction(ShortAttackAction);
      ApplyHitOn(Caster, Target, TakeHitPose, 1);
      ShowHitOn(Caster, Target, 2, 3);
      // Shards scatter to both sides: if Random(30) gives 10, this one lies at to.X - 40 and the
      // next, on an equal draw, at to.X + 40.
      StartRow(Caster, 2, 10262, ShardRow({to.X - 30 - Random(30), to.Y - 30 - Random(50)}, 30));
      StartRow(Caster, 4, 10262, ShardRow({to.X + 30 + Random(30), to.Y - 80 - Random(50)}, 160));
      WaitThen(*this, 800, 4);
      break;
    case 4:
      if (!Wait.Passed()) break;
      StartRow(Caster, 3, 10262, ShardRow({to.X - Random(30), to.Y - 60 - Random(50)}, 160));
      StartRow(Caster, 4, 10262, ShardRow({to.X + 30 + Random(30), to.Y - 80 - Random(50)}, 30));
      // The ice shatters, its strip played backwards.
      StartRow(Caster, FreezeIceSlot, 10012, LightRow(to, 13, 1, 13, 50, 1, 0, 20, 80));
      ShowHitOn(Caster, Target, 2, 3);
      StartRow(Caster, 9, t && t->Side == 2 ? 10112 : 10111,
               LightRow({to.X + 30, to.Y}, 1, 2, 2, 50, 1, 0, 20, 80));
      ShowHitOn(Caster, Target, 2, 3);
      WaitThen(*this, 800, 5);
      break;
    case 5:
      if (!Wait.Passed()) break;
      Shake(false);
      Step = 6;
      break;
    default:
      // Step 6 arrives here, so the effect finishes on the call after the shaking stops.
      Finished = 1;
      break;
  }
}
