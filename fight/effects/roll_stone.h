#pragma once
// TRollStone (effect 23): a rolling stone runs through the target's column, raising dust behind
// it.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "fight/base_skill.h"
#include "platform/types.h"

class TLight;

class TRollStone : public TPlainEffect {
 public:
  TRollStone(int32_t caster, int32_t target);
  ~TRollStone();

  TSavedFighters Saved{{Caster, 1}};
  // The fighters of the target's column on its side (-1 for an empty cell).
  std::array<int32_t, 2> ColumnTargets{-1, -1};
  TPoint TrailPoint{};
  std::vector<std::unique_ptr<TLight>> Dust;

  void Run();
  void DrawOver();
  bool IsFinished() const { return Step == 6; }
};
