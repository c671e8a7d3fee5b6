/*
 * Puts a fighter behind its cell and brings it back on by running, walking or jumping, as its
 * figure, kind and id decide. The first Run starts the whole move; later ones only poll Idle until
 * the fighter has arrived. Step 3 is the sole sign of the end, so a fighter no longer in use sets
 * it at once.
 */
#include "fight/effects/enter_fight.h"

#include <algorithm>
#include <array>

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "world/player/player.h"

namespace {
constexpr double EntrySpeed = 0.12;
constexpr int32_t EntryDistance = 80;
constexpr uint8_t WalkingFigure = 12;
constexpr uint8_t JumpingFigure = 21;
// Figures of these ids drop onto their cell; the two runs of ids walk onto it.
constexpr std::array<int32_t, 6> DroppingIds = {37001, 37007, 37008, 37009, 37016, 37022};
bool WalksOn(int32_t id) {
  return (id >= 37002 && id <= 37006) || (id >= 37017 && id <= 37021);
}

bool OwnWatching() {
  return Player && (Player->FightState == 4 || Player->FightState == 5);
}

void ComeOnto(TFightHum& f, TPoint c) {
  const auto runOn = [&] {
    f.SetAction(RunAction);
    f.RunTo(c.X, c.Y, true);
  };
  // The figure category is tested first and overrides kind and id. Ids count only for kinds other
  // than 0 and 2, and an id in neither list runs.
  if (f.NpcCategory == WalkingFigure) {
    f.WalkTo(c.X, c.Y, false);
  } else if (f.NpcCategory == JumpingFigure) {
    f.JumpTo(c.X, c.Y, false);
  } else if (f.Kind != 0 && f.Kind != 2) {
    if (std::find(DroppingIds.begin(), DroppingIds.end(), f.Id) != DroppingIds.end())
      f.JumpTo(c.X, c.Y, false);
    else if (WalksOn(f.Id))
      f.WalkTo(c.X, c.Y, false);
    else
      runOn();
  } else {
    runOn();
  }
}
}  // namespace

TEnterFight::TEnterFight(int32_t fighter) : Fighter(fighter) {
  if (TFightHum* f = FighterInUse(Fighter); f && f->Hp == 0) f->SetAction(ActFall);
}

void TEnterFight::Run() {
  TFightHum* f = FighterInUse(Fighter);
  if (!f) {
    Step = 3;
    return;
  }
  switch (Step) {
    case 1: {
      const TPoint behind = f->GetCellOffsetPoint(2, EntryDistance);
      f->JumpTo(behind.X, behind.Y, false);
      const TPoint c = f->GetCellPoint();
      // The speed is set ahead of ComeOnto, which starts the move and sets none itself.
      f->SetSpeed(EntrySpeed);
      ComeOnto(*f, c);
      // A watcher sees everyone but its own fighter already in place.
      const bool own = (f->Kind == 1 || f->Kind == 2) && Player && f->Id == Player->Id;
      // This comes after ComeOnto, so that for a watcher the jump to the cell has the last word
      // over a run or walk just started.
      if (OwnWatching() && !own) f->JumpTo(c.X, c.Y, false);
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
