#pragma once
// TSeaOfFire (effect 97): the caster gathers fire, carries it to the front of the target's column
// and burns both rows of it in three waves while the fighters writhe.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TSeaOfFire : public TPlainEffect {
 public:
  TSeaOfFire(int32_t caster, int32_t target);
  ~TSeaOfFire();

  TSavedFighters Saved{{Caster, 9}};
  std::array<uint8_t, 2> Targets{};
  uint8_t TargetCount = 0;
  // Three flames of each burning row, made anew at every wave.
  std::array<std::unique_ptr<TLight>, 6> Flames;
  // The pace of the fighters' writhing.
  TEffectWait Flicker;

  void Run();
  void DrawOver();

 private:
  void Wave(uint8_t column, bool upper);
  void Writhe();
};
