#include "fight/effects/grass_tree.h"

#include "fight/effects/effect_steps.h"
#include "fight/effects/melee_strike.h"
#include "fight/fight_hum.h"

namespace {
constexpr uint8_t WalkingAction = 40;
}  // namespace

void TGrassTree::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  // The walking figures walk up and back where the others run.
  const bool walks = WalksForRunning(*c);
  switch (Step) {
    case 1: {
      const TPoint p = t->GetFreeOffsetPoint(1, 60);
      if (walks) {
        c->WalkTo(p.X, p.Y, true);
        c->SetAction(WalkingAction);
        c->Speed = 0.5;
      } else {
        c->RunTo(p.X, p.Y, true);
        c->SetAction(RunAction);
        c->Speed = RunSpeed;
      }
      Step = 2;
      break;
    }
    case 2: {
      if (!c->Idle) break;
      StartAction(*c, ShortAttackAction);
      FaceFighter(*c, *t);
      const TPoint at = PointOf(*t);
      StrikeTarget(Caster, Target, 1);
      StartLayerRow(Caster, 1, 1, 10010, LightRow({at.X + 10, at.Y}, 1, 4, 4, 50, 1, 0, 255, 35));
      StartLayerRow(Caster, 2, 1, 10010, LightRow({at.X - 25, at.Y}, 1, 4, 4, 50, 1, 0, 255, 60));
      StartLayerRow(Caster, 3, 1, 10010, LightRow({at.X + 30, at.Y}, 1, 4, 4, 50, 1, 0, 255, 60));
      StartLayerRow(Caster, 4, 1, 10085,
                    LightRow({at.X + 10, at.Y - 5}, 1, 4, 4, 150, 1, 0, 255, 0));
      StartLayerRow(Caster, 5, 2, 10086, LightRow(at, 1, 4, 4, 150, 1, 0, 255, 20));
      WaitThen(*this, 200, 3);
      break;
    }
    case 3:
      if (!Wait.Passed()) break;
      if (walks) {
        const TPoint home = c->GetCellPoint();
        c->Pose = c->FaceToward(home.X, home.Y);
        c->SetAction(WalkingAction);
        WalkHome(*c);
      } else {
        c->SetAction(RunAction);
        RunHome(*c);
      }
      WaitThen(*this, 500, 4);
      break;
    default:
      CloseWhen(*this, 4, Wait.Passed());
      break;
  }
}
