#pragma once
// TLightningStroke (effect 107): lightning runs back and forth along the target's whole row; the
// fighters are flung about and fall.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TLightningStroke {
 public:
  TLightningStroke(int32_t caster, int32_t target);
  ~TLightningStroke();
  TLightningStroke(const TLightningStroke&) = delete;
  TLightningStroke& operator=(const TLightningStroke&) = delete;

  uint8_t Finished = 0;
  int32_t Caster = 0;
  int32_t Target = 0;
  TSavedFighters Saved{{Caster, 1}};
  TEffectWait Wait;
  std::array<uint8_t, 5> Targets{};
  uint8_t TargetCount = 0;
  // The bolts along the row, two of each (A, B, C, D in turn), made at the strike.
  std::array<std::unique_ptr<TLight>, 8> Bolts;
  uint8_t Step = 1;

  void Run();
  void DrawOver();
};
