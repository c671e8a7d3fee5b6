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

  std::array<TFighterState, 2> ColumnStates{};
  std::vector<std::unique_ptr<TLight>> Dust;
  int32_t DustX = 0;
  int32_t DustY = 0;
  uint8_t RunStep = 1;

  void Run() override;
  void DrawOver() override;

  // What is done to the two fighters of the main target's column on its side.
  enum class TColumnMode : uint8_t { Save, Hit, Restore };
  void ColumnFighters(TColumnMode mode);
};
