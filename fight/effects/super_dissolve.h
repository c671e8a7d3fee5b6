#pragma once
// TSuperDissolve (effect 65): the god water poured with two more pictures on each fighter, its
// sound beating five times while it falls; its own making, step and drawing over the god water's.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fight/effects/god_water.h"

class TLight;

class TSuperDissolve : public TGodWater {
 public:
  TSuperDissolve();
  ~TSuperDissolve() override;

  void Create(int32_t caster, int32_t target, uint8_t areaKind) override;
  void Run() override;
  void Draw() override;

  // Its own two pictures go on the first six fighters the god water picks; those after them show
  // only the god water's.
  static constexpr size_t OwnLightsMax = 6;
  std::array<std::unique_ptr<TLight>, OwnLightsMax> OwnFirst, OwnSecond;
  // When the next beat of the sound is due, from the start of the fall.
  uint32_t HitTimer = 0;
};
