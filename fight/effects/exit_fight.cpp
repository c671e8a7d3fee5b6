#include "fight/effects/exit_fight.h"

#include "core/wire_transport.h"
#include "fight/base_skill.h"
#include "fight/faint.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/seal.h"
#include "fight/special_holder.h"
#include "fight/status_table.h"
#include "fight/vary.h"
#include "world/player/player.h"

namespace {
constexpr double ExitSpeed = 0.12;
constexpr int32_t ExitDistance = 60;
// What the server sends from the own exit on waits until the client has left the fight.
constexpr uint8_t ExitHold = 3;
}  // namespace

TExitFight::TExitFight(int32_t fighter) : Fighter(fighter) {
  SaveFighterState(Fighter, State);
  if (TFightHum* f = FighterInUse(Fighter)) f->Exiting = 1;
  if (Fighter == 0 && FCtrl) FCtrl->DispatchHold = ExitHold;
}

TExitFight::~TExitFight() {
  TFightHum* f = FighterInUse(Fighter);
  if (!f || FieldFreesRunner(Fighter)) return;
  const size_t p = size_t(Fighter);
  if (FightField->Seals[p]) FightField->Seals[p]->Start(ClearStatus);
  if (FightField->Varies[p]) FightField->Varies[p]->Start(ClearStatus);
  if (FightField->Faints[p]) FightField->Faints[p]->Start(ClearStatus);
  if (FightField->Specs[p]) FightField->Specs[p]->Start(ClearStatus);
  // The own fighter's exit ends the client's fight once: a second one while the first one's
  // close is pending must not close the field under the runner that frees it.
  if (Fighter == 0 && Player && Player->FightState == 0) return;
  f->EscapeDone();
}

void TExitFight::Run() {
  TFightHum* f = FighterInUse(Fighter);
  if (!f) {
    Step = 3;
    return;
  }
  switch (Step) {
    case 1: {
      const TPoint p = f->GetCellOffsetPoint(2, ExitDistance);
      f->SetAction(ActWalk);
      f->SetSpeed(ExitSpeed);
      f->WalkTo(p.X, p.Y, true);
      Step = 2;
      break;
    }
    case 2:
      if (f->Idle) Step = 3;
      break;
    default:
      break;
  }
}
