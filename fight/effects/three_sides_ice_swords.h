#pragma once
// TThreeSidesIceSwords (effect 204): three ice swords, each with its trails, shot at the target's
// row from behind each fighter's side.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TThreeSidesIceSwords : public TPlainEffect {
 public:
  static constexpr size_t Most = 3;
  TThreeSidesIceSwords(int32_t caster, int32_t target);
  ~TThreeSidesIceSwords();

  TSavedFighters Saved{{Caster, 1}};
  // Per listed fighter: its impact, and its first, second and third trail.
  std::array<std::unique_ptr<TLight>, Most> Impacts;
  std::array<std::array<std::unique_ptr<TLight>, Most>, 3> Trails;
  std::array<uint8_t, Most> Targets{};
  uint8_t TargetCount = 0;

  void Run();
  void DrawOver();
};
