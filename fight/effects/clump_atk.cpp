#include "fight/effects/clump_atk.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

TClumpAtk::TClumpAtk(int32_t fighter) : Fighter(fighter) {}

TClumpAtk::~TClumpAtk() {
  StopSlots(Fighter, 1, 9);
}

void TClumpAtk::Run() {
  const TFightHum* f = EffectFighter(Fighter);
  if (!f) {
    Finished = 1;
    return;
  }
  switch (Step) {
    case 1:
      StartLayerRow(Fighter, 1, 3, 10023, LightRow(PointOf(*f), 1, 8, 8, 70, 1, 0, 255, 30));
      Step = 2;
      break;
    case 2: {
      if (!SlotReached(Fighter, 1, 4)) break;
      const TPoint at{f->X - 10, f->Y + 20};
      ApplyHitOn(Fighter, Fighter, TakeHitPose, 1);
      StartRow(Fighter, 7, 10016, LightRow(at, 1, 15, 15, 70, 1, 0, 35, 30));
      Step = 3;
      break;
    }
    default:
      Finished = 1;
      break;
  }
}
