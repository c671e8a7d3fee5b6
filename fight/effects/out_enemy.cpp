#include "fight/effects/out_enemy.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

// No hit calls: the results are applied when the retreat goes.
void TOutEnemy::Run() {
  TFightHum* c = nullptr;
  if (!FightersPresent(*this, c)) return;
  if (Step == 1) {
    StepToCast(*c, true);
    WaitThen(*this, 1000, 2);
    return;
  }
  CloseWhen(*this, 2, Wait.Passed());
}
