#pragma once
// TSpell (effect 14): the spell's result is handed to the fight at once.
#include <cstdint>

#include "fight/fighter_state.h"

class TSpell {
 public:
  TSpell(int32_t caster, int32_t target);
  ~TSpell();
  TSpell(const TSpell&) = delete;
  TSpell& operator=(const TSpell&) = delete;

  uint8_t Finished = 0;
  int32_t Caster = 0;
  TFighterState CasterState{};
  int32_t Target = 0;
  TFighterState TargetState{};
  uint8_t Step = 0;

  void Run() {}
};
