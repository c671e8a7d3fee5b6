// The windows during which the ship's keys wait.
#include "games/water_war_bank_form.h"
#include "games/water_war_inn_ask_form.h"
#include "games/water_war_inn_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"

// A window whose pointer is null counts as closed, so this can be asked before the forms are made;
// one visible window is enough.
bool THumManage::WaterDialogOpen() const {
  return (Px_AskPanel && Px_AskPanel->Visible) || (WaterWarBankForm && WaterWarBankForm->Visible) ||
         (WaterWarInnForm && WaterWarInnForm->Visible) ||
         (WaterWarInnAskForm && WaterWarInnAskForm->Visible);
}
