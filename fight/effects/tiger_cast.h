#pragma once
// TTigerCast (effect 247): the tiger boss freezes in its pose, three tall pictures rise before it,
// then the whole side of its target is struck, thrown back and marked. The boss's other parts, on
// cells (1, 1) and (1, 3), are hidden while it casts.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TTigerCast : public TGroupSkill {
 public:
  TTigerCast(int32_t caster, int32_t target);
  ~TTigerCast() override;

  // The mark left on each struck fighter.
  std::array<std::unique_ptr<TLight>, GroupTargetsMax> Marks;

  void Run() override;
  void DrawOver() override;
};
