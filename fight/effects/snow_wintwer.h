#pragma once
// TSnowWintwer (effect 71): snow falls over one half of the screen and an ice spear drops at the
// cast point; frost bursts twice on every fighter of the target's side.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TSnowWintwer : public TPlainEffect {
 public:
  TSnowWintwer(int32_t caster, int32_t target);
  ~TSnowWintwer();

  TSavedFighters Saved{{Caster, 1}};
  // The snow at fixed points of the screen, and the frost of each target.
  std::array<std::unique_ptr<TLight>, 5> SnowA;
  std::array<std::unique_ptr<TLight>, 5> SnowB;
  std::array<std::unique_ptr<TLight>, 10> FrostC;
  std::array<std::unique_ptr<TLight>, 10> FrostD;
  std::array<uint8_t, 10> Targets{};
  uint8_t TargetCount = 0;

  void Run();
  void DrawOver();
};
