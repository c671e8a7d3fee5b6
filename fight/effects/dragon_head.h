#pragma once
// TDragonHead (effect 237): the boss head bites a row of up to three fighters.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TDragonHead : public TPlainEffect {
 public:
  TDragonHead(int32_t caster, int32_t target);
  ~TDragonHead();

  TSavedFighters Saved{{Caster, 1}};
  std::array<uint8_t, 3> Targets{};
  uint8_t TargetCount = 0;
  std::array<std::unique_ptr<TLight>, 3> TargetLights;

  void Run();
  void DrawOver();
};
