/*
 * Does all its work in the constructor: starts ClearStatus on the fighter's Special holder, if
 * there is one, and is finished at once.
 */
#include "fight/effects/dis_protect.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/special_holder.h"
#include "fight/status_table.h"

TDisProtect::TDisProtect(int32_t fighter) : Fighter(fighter) {
  if (TSkill* holder = StatusHolderOf(THolderKind::Special, Fighter))
    static_cast<TSpec*>(holder)->Start(ClearStatus);
  Finished = 1;
}

TDisProtect::~TDisProtect() {
  StopSlots(Fighter, 1, 9);
}
