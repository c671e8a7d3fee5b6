#pragma once
// TArrowTower (effect 157): the arrow tower that shoots three arrows on arcs at its target, two
// of which strike.
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"

class TFightHum;

class TArrowTower : public TPlainEffect {
 public:
  using TPlainEffect::TPlainEffect;
  ~TArrowTower();

  TSavedFighters Saved{{Caster, 1}, {Target, 1}};

  void Run();
  bool IsFinished() const { return Step == 10; }

 private:
  void Shoot(const TFightHum& c, const TFightHum& t, size_t slot);
  void SetArrowFrame(const TFightHum& c, const TFightHum& t, size_t slot);
};
