#pragma once
// TIceBound3 (effect 175): the third-grade ice: ice closing round each fighter of the target's row
// beside it, then the frost over them; cast by the boss of three fighters, the boss casts where it
// stands with its other parts hidden until the effect goes.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TIceBound3 : public TPlainEffect {
 public:
  TIceBound3(int32_t caster, int32_t target);
  ~TIceBound3();

  TSavedFighters Saved{{Caster, 1}};
  std::array<uint8_t, GroupTargetsMax> Targets{};
  uint8_t TargetCount = 0;
  std::array<std::unique_ptr<TLight>, GroupTargetsMax> FirstWave;
  std::array<std::unique_ptr<TLight>, GroupTargetsMax> SecondWave;
  // 1 once the boss cast it: its parts are shown again when the effect goes.
  uint8_t Variant = 0;

  void Run();
  void DrawOver();
  bool IsFinished() const;

 private:
  void BossCast(TFightHum& caster);
};
