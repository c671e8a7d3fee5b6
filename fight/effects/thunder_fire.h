#pragma once
// TThunderFire (effect 96): a thunderbolt strikes beside the target and scatters the fighters
// around it.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"
#include "platform/types.h"

class TLight;

class TThunderFire : public TPlainEffect {
 public:
  static constexpr size_t Most = 6;
  TThunderFire(int32_t caster, int32_t target);
  ~TThunderFire();

  TSavedFighters Saved{{Caster, 1}};
  std::array<uint8_t, Most> Targets{};
  uint8_t TargetCount = 0;
  // Per listed fighter its bolt and its spark.
  std::array<std::unique_ptr<TLight>, Most> Bolts, Sparks;
  // Where the thunderbolt strikes.
  TPoint Strike{};

  void Run();
  void DrawOver();
};
