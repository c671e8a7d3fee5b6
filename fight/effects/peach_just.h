#pragma once
// TPeachJust (effect 230): the peach strike of three heroes. Two large pictures fill the screen,
// the hero leaps before its line, across to the far corner of the target's side, lands and
// strikes the whole side; the first hero also fights a melee of random strikes among the
// targets. It keeps its time by the system's tick count.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"

class TLight;

class TPeachJust : public TGroupSkill {
 public:
  TPeachJust(int32_t caster, int32_t target);
  ~TPeachJust() override;

  // Which hero casts (0..2), by the caster's character id.
  uint8_t Variant = 0;
  TTickWait TickWait;
  // Light k strikes listed fighter k in the melee.
  std::array<std::unique_ptr<TLight>, GroupTargetsMax> Lights;

  static uint8_t VariantOf(int32_t id);

  void Run() override;
  void DrawOver() override;

 private:
  void Melee();
};
