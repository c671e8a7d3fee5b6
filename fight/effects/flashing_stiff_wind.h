#pragma once
// TFlashingStiffWind (effect 127): two fans of five gusts sweep the target's whole side and knock
// back whoever they touch.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TFightHum;
class TLight;

class TFlashingStiffWind : public TGroupSkill {
 public:
  TFlashingStiffWind(int32_t caster, int32_t target);
  ~TFlashingStiffWind() override;

  static constexpr size_t GustCount = 10;
  // Gusts 0-4 the first fan, 5-9 the second; one hit light per selected fighter.
  std::array<std::unique_ptr<TLight>, GustCount> Gusts;
  std::array<std::unique_ptr<TLight>, GroupTargetsMax> HitLights;

  void Run() override;
  void DrawOver() override;

  // The speed of a gust with speed factor j from a caster of a side.
  static double GustSpeed(uint8_t casterSide, int32_t j);

 private:
  void Gust(const TFightHum& caster, const TFightHum& target, size_t i, int32_t column, int32_t j);
  void FirstFan(const TFightHum& caster, const TFightHum& target);
  void StrikeSide();
  void CheckGusts();
};
