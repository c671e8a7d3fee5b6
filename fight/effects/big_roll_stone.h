#pragma once
// TBigRollStone (effect 168): the big stone that rolls down the middle column over the target's
// side, raising dust behind it.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "fight/base_skill.h"

class TLight;

class TBigRollStone : public TGroupSkill {
 public:
  TBigRollStone(int32_t caster, int32_t target);
  ~TBigRollStone() override;

  std::vector<std::unique_ptr<TLight>> Dust;
  int32_t DustX = 0;
  int32_t DustY = 0;
  uint8_t RunStep = 1;

  void Run() override;
  void DrawOver() override;

  // What is done to the two fighters of the main target's column on its side: the hit, and their
  // standing back on their cells once the stone has gone (found on the column again then).
  enum class TColumnMode : uint8_t { Hit, StandBack };
  void ColumnFighters(TColumnMode mode);
};
