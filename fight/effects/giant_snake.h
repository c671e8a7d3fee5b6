#pragma once
// TGiantSnake (effect 39): three serpents rise in front of the target's side and scatter every
// fighter there.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TGiantSnake : public TPlainEffect {
 public:
  TGiantSnake(int32_t caster, int32_t target);
  ~TGiantSnake();

  TSavedFighters Saved{{Caster, 1}};
  std::array<uint8_t, GroupTargetsMax> Targets{};
  uint8_t TargetCount = 0;
  // The ground the serpents break, and their glows.
  std::array<std::unique_ptr<TLight>, 6> Ground;
  std::array<std::unique_ptr<TLight>, 3> Glows;

  void Run();
  void DrawOver();
};
