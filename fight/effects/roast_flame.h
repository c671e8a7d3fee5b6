#pragma once
// TRoastFlame (effect 207): fireballs circle the caster and are launched at the target in three
// rings; the caster then strikes it up into the air.
#include <array>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TRoastFlame : public TOneSkill {
 public:
  TRoastFlame(int32_t caster, int32_t target);
  ~TRoastFlame() override;

  // Three rings of four fireballs, ring by ring.
  std::array<std::unique_ptr<TLight>, 12> Balls;

  void Run() override;
  void DrawOver() override;
};
