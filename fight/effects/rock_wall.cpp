/*
 * Rolls a wall light across the field and strikes the targets while it passes. The wall's X
 * position drives steps 2 to 4, so the timing follows the light itself, and a timer is used only
 * for the closing pause before the targets get their full height back.
 */
#include "fight/effects/rock_wall.h"

#include "core/time_helpers.h"
#include "fight/effects/siege_machine.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr uint8_t RockWallPattern = 8;
constexpr size_t RockWallSlot = 9;
}  // namespace

TRockWall::TRockWall(int32_t caster, int32_t target)
    : TGroupSkill(caster, target, RockWallPattern) {
  HitCount = 1;
}

TRockWall::~TRockWall() {
  // Repeats the work of step 5, so targets regain their height even when the effect is destroyed
  // early.
  FullHeightAll();
}

void TRockWall::FullHeightAll() {
  for (size_t i = 0; i < TargetCount; ++i)
    if (TFightHum* t = EffectFighter(Targets[i])) t->EffectB = FullHeight;
}

void TRockWall::Run() {
  // The light is looked up on every call and may be gone. The position tests below then count as
  // passed, so the effect still runs to its end.
  const TLight* wall = SlotLight(Caster, RockWallSlot);
  const int32_t wallX = wall ? wall->X : 0;
  switch (RunStep) {
    case 1: {
      const TPoint from = CellCentre(1, 2);
      const TPoint to = CellCentre(3, 2);
      StartRow(Caster, RockWallSlot, 10714,
               FlyingRow({from.X, from.Y + 90}, {to.X + 135, to.Y + 160}, 0.1, 1, 4, 4, 100, 3, 1,
                         255, 0));
      RunStep = 2;
      break;
    }
    case 2:
      if (wall && wallX <= CellCentre(2, 2).X - 80) break;
      RunStep = 3;
      break;
    case 3:
      // The wall strikes everyone under it in every frame it passes over them.
      for (size_t i = 0; i < TargetCount; ++i) {
        ShowHitOn(Caster, Targets[i], 1, 1);
        ApplyHitOn(Caster, Targets[i], TakeHitPose, 1);
        if (TFightHum* t = EffectFighter(Targets[i])) t->SetAction(TakeHitPose);
      }
      // This test comes after the strikes, so the targets are struck at least once even when the
      // wall is already gone or past this point.
      if (wall && wallX <= CellCentre(3, 2).X - 100) break;
      RunStep = 4;
      break;
    case 4:
      if (wall && wallX <= CellCentre(3, 2).X + 130) break;
      Wait.Start(500);
      RunStep = 5;
      break;
    case 5:
      if (!Wait.Passed()) break;
      FullHeightAll();
      RunStep = 6;
      break;
    default:
      Finished = 1;
      break;
  }
}
