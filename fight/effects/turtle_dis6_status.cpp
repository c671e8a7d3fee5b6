/*
 * Plays the caster's action, waits for its phase 1, then sets one light on each selected fighter
 * and finishes when the first light has run out. Which action is played and which boss parts are
 * hidden depends on the caster's id. Run starts the lights and DrawOver draws them.
 */
#include "fight/effects/turtle_dis6_status.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr uint8_t Dis6Pattern = 6;
constexpr int32_t SecondSetBody = 35054;

// Two runs of three ids count as boss parts: 35032 to 35034 and 35054 to 35056.
bool BossPart(int32_t id) {
  return (id >= 35032 && id <= 35034) || (id >= SecondSetBody && id <= SecondSetBody + 2);
}
}  // namespace

TTurtleDis6Status::TTurtleDis6Status(int32_t caster, int32_t target)
    : TPlainEffect(caster, target) {
  SelectCastTargets(Dis6Pattern, target, Targets, TargetCount, Saved);
}

TTurtleDis6Status::~TTurtleDis6Status() {
  // All three cells are shown again, whichever of them were hidden, so nothing about the choice
  // has to be remembered.
  if (HideFlag)
    for (TFieldCell cell : {TurtleLeftHand, TurtleRightHand, TurtleBody}) ShowCell(cell, 1);
  StopSlots(Caster, 1, 9);
}

void TTurtleDis6Status::Run() {
  TFightHum* c = EffectFighter(Caster);
  // The flag is only ever set, never cleared, so the destructor can restore the cells even when
  // the caster is gone by then.
  if (c && c->Kind == 0 && BossPart(c->Id)) HideFlag = 1;
  // The second set of the boss casts with its special attack and hides the parts of its role.
  const bool secondSet = c && c->Id >= SecondSetBody && c->Id <= SecondSetBody + 2;
  switch (Step) {
    case 1:
      if (!c) {
        Step = 2;
        break;
      }
      if (secondSet) {
        c->THuman::Frame = 0;
        TFieldCell first, second;
        if (HideFlag && OtherTurtleParts(c->Id, first, second)) {
          ShowCell(first, 0);
          ShowCell(second, 0);
        }
        c->SetAction(SpecialAttackAction);
      } else {
        StartAction(*c, CastAction);
        if (HideFlag) {
          ShowCell(TurtleLeftHand, 0);
          ShowCell(TurtleRightHand, 0);
        }
      }
      Step = 2;
      break;
    case 2:
      if (c && !AtPhase(*c, 1)) break;
      for (size_t i = 0; i < TargetCount; ++i)
        if (const TFightHum* t = EffectFighter(Targets[i])) {
          TargetLights[i] = std::make_unique<TLight>();
          StartOwnRow(*TargetLights[i], 10094, LightRow(PointOf(*t), 1, 19, 19, 80, 2, 1, 30, 60));
        }
      Step = 3;
      break;
    case 3:
      // With no targets, or no light on the first one, there is nothing to wait for.
      if (TargetCount != 0 && TargetLights[0] && TargetLights[0]->Active != 0) break;
      Step = 4;
      break;
    default:
      Finished = 1;
      break;
  }
}

void TTurtleDis6Status::DrawOver() {
  DrawOwnedLights(TargetLights);
}
