#pragma once
// TArrowOverSky (effect 140): the archer leaps off the top of the screen and rains two volleys of
// arrows on up to six fighters around the target, then the arrows stick in them.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TArrowOverSky : public TPlainEffect {
 public:
  TArrowOverSky(int32_t caster, int32_t target);
  ~TArrowOverSky();

  // The caster's outstanding results come down in four parts when it is put back.
  TSavedFighters Saved{{Caster, 4}};
  std::array<uint8_t, GroupTargetsMax> Targets{};
  uint8_t TargetCount = 0;
  // Per listed fighter: its two arrows (A, B) and its two sparks (C, D).
  std::array<std::unique_ptr<TLight>, GroupTargetsMax> ArrowA;
  std::array<std::unique_ptr<TLight>, GroupTargetsMax> ArrowB;
  std::array<std::unique_ptr<TLight>, GroupTargetsMax> SparkC;
  std::array<std::unique_ptr<TLight>, GroupTargetsMax> SparkD;

  void Run();
  void DrawOver();

 private:
  void Volley(const TFightHum& caster, bool striking);
  void Stick();
};
