/*
 * Bites every selected target in one moment: the caster's cast animation runs up to the open jaws,
 * the frame is held while the strikes land, and after 100 ms the caster is released. The hit
 * lights are owned by the effect and drawn by DrawOver, not played in the caster's slots.
 */
#include "fight/effects/dragon_head.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr uint8_t DragonHeadRow = 3;
constexpr uint8_t DragonHeadJaws = 3;
constexpr int32_t DragonHeadWaitMs = 100;
}  // namespace

TDragonHead::TDragonHead(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(DragonHeadRow, target, Targets, TargetCount, Saved);
  // Every place gets a light, whatever the target count, because DrawOver passes on the whole
  // array.
  for (auto& l : TargetLights) l = std::make_unique<TLight>();
}

TDragonHead::~TDragonHead() {
  Saved.PutBack();
  // Frees the held frame also when the effect is destroyed before its last step.
  if (TFightHum* c = EffectFighter(Caster)) c->HeldFrame = NoHoldFrame;
  StopSlots(Caster, 1, 9);
}

void TDragonHead::Run() {
  TFightHum* c = EffectFighter(Caster);
  switch (Step) {
    case 1:
      if (c) StartAction(*c, CastAction);
      Step = 2;
      break;
    case 2:
      // With the caster gone there is no phase to wait for, and the bite goes ahead.
      if (c && !AtPhase(*c, DragonHeadJaws)) break;
      Wait.Start(DragonHeadWaitMs);
      // The open jaws stay while the bite lands.
      if (c) c->HeldFrame = DragonHeadJaws;
      for (size_t i = 0; i < TargetCount; ++i) {
        if (const TFightHum* t = EffectFighter(Targets[i]))
          StartOwnRow(*TargetLights[i], 10000, LightRow(PointOf(*t), 1, 4, 4, 50, 2, 0, 255, 0));
        StrikeTarget(Caster, Targets[i], 1);
      }
      Step = 3;
      break;
    default:
      if (!Wait.Passed()) break;
      if (c) {
        c->SetAction(ReadyAction);
        c->HeldFrame = NoHoldFrame;
      }
      Finished = 1;
      break;
  }
}

void TDragonHead::DrawOver() {
  MoveAndDrawLights(TargetLights);
}
