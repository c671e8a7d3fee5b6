#pragma once
// TDragonHead (effect 237): the boss head bites a row of up to three fighters.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TDragonHead {
 public:
  TDragonHead(int32_t caster, int32_t target);
  ~TDragonHead();
  TDragonHead(const TDragonHead&) = delete;
  TDragonHead& operator=(const TDragonHead&) = delete;

  uint8_t Finished = 0;
  int32_t Caster = 0;
  int32_t Target = 0;
  TSavedFighters Saved{{Caster, 1}};
  std::array<uint8_t, 3> Targets{};
  uint8_t TargetCount = 0;
  uint8_t Step = 1;
  TEffectWait Wait;
  std::array<std::unique_ptr<TLight>, 3> TargetLights;

  void Run();
  void DrawOver();
};
