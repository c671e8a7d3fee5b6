#pragma once
// TuseItem (effect 10): the use of an item in a fight; the caster glows and the target shows a
// recovery sparkle, or a looping light above a siege machine.
#include <cstdint>

#include "fight/fighter_state.h"
#include "platform/clock.h"

class TuseItem {
 public:
  TuseItem(int32_t caster, int32_t target);
  ~TuseItem();
  TuseItem(const TuseItem&) = delete;
  TuseItem& operator=(const TuseItem&) = delete;

  uint8_t Finished = 0;
  int32_t Caster = 0;
  int32_t Target = 0;
  TFighterState CasterState{};
  TFighterState TargetState{};
  TDateTime Stamp = 0;
  int32_t Wait = 0;
  uint8_t Step = 1;

  void Run();
};
