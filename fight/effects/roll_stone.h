#pragma once
// TRollStone (effect 23): a rolling stone runs through the target's column, raising dust behind
// it.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "fight/fighter_state.h"
#include "platform/clock.h"
#include "platform/types.h"

class TLight;

class TRollStone {
 public:
  TRollStone(int32_t caster, int32_t target);
  ~TRollStone();
  TRollStone(const TRollStone&) = delete;
  TRollStone& operator=(const TRollStone&) = delete;

  int32_t Caster = 0;
  int32_t Target = 0;
  TFighterState CasterState{};
  // The fighters of the target's column on its side (-1 for an empty cell).
  std::array<int32_t, 2> ColumnTargets{-1, -1};
  std::array<TFighterState, 2> TargetStates{};
  TPoint TrailPoint{};
  std::vector<std::unique_ptr<TLight>> Dust;
  TDateTime Stamp = 0;
  int32_t Wait = 0;
  uint8_t Step = 1;

  void Run();
  void DrawOver();
  bool IsFinished() const { return Step == 6; }
};
