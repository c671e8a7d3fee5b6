#pragma once
// TSnakeEight (effect 227): the caster becomes a snake that slides to the first target leaving a
// trail, bites twice, tosses the targets up and down and returns to its cell.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "fight/base_skill.h"
#include "platform/types.h"

class TLight;

class TSnakeEight : public TGroupSkill {
 public:
  TSnakeEight(int32_t caster, int32_t target, uint8_t kind);
  ~TSnakeEight() override;

  // The marks of the dash, made as it is drawn.
  std::vector<std::unique_ptr<TLight>> Trail;
  TPoint LastTrailPoint{};
  // The bite and the ring on each of the first two listed fighters.
  std::array<std::unique_ptr<TLight>, 2> Strikes;
  std::array<std::unique_ptr<TLight>, 2> Rings;

  void Run() override;
  void DrawOver() override;
};
