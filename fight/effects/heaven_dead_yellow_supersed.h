#pragma once
// THeavenDeadYellowSupersed (effect 231): three incantations rise, the screen darkens and shakes
// while 35 bolts rain across the field, each ending in an impact; then the whole side is thrown
// back and falls.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class THeavenDeadYellowSupersed : public TGroupSkill {
 public:
  static constexpr size_t BoltCount = 35;

  THeavenDeadYellowSupersed(int32_t caster, int32_t target);
  ~THeavenDeadYellowSupersed() override;

  // The bolts and their impacts, each made when it first starts; the effect moves its own bolts.
  std::array<std::unique_ptr<TLight>, BoltCount> Bolts;
  std::array<std::unique_ptr<TLight>, BoltCount> Impacts;
  // 1 while the darkening this rain started is still on.
  uint8_t Darkened = 0;

  void Run() override;
  void DrawOver() override;

 private:
  void StartBolt(size_t i);
  void KeepBolts();
};
