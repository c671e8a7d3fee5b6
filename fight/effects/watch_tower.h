#pragma once
// TWatchTower (effect 158): the watch tower that shoots three arrows on arcs at the target.
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"

class TFightHum;

class TWatchTower : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;
  ~TWatchTower() override;

  void Run() override;

 private:
  void Shoot(const TFightHum& c, const TFightHum& t, size_t slot);
  void AimArrow(const TFightHum& c, const TFightHum& t, size_t slot);
};
