#pragma once
// TArrowTower (effect 157): the arrow tower that shoots three arrows on arcs at its target, two
// of which strike.
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"

class TFightHum;

class TArrowTower {
 public:
  TArrowTower(int32_t caster, int32_t target);
  ~TArrowTower();
  TArrowTower(const TArrowTower&) = delete;
  TArrowTower& operator=(const TArrowTower&) = delete;

  int32_t Caster = 0;
  int32_t Target = 0;
  TSavedFighters Saved{{Caster, 1}, {Target, 1}};
  uint8_t Step = 1;
  TEffectWait Wait;

  void Run();
  bool IsFinished() const { return Step == 10; }

 private:
  void Shoot(const TFightHum& c, const TFightHum& t, size_t slot);
  void SetArrowFrame(const TFightHum& c, const TFightHum& t, size_t slot);
};
