#pragma once
// TSwordHell (effect 216): a sword circle rises round the caster among scattered sparks, the
// caster runs at the target behind a thrown sword, and three strikes flash on the target.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TSwordHell : public TOneSkill {
 public:
  TSwordHell(int32_t caster, int32_t target);
  ~TSwordHell() override;

  std::array<std::unique_ptr<TLight>, 8> Sparks;

  void Run() override;
  void DrawOver() override;

 private:
  void Spark(size_t k, int32_t x, int32_t y, uint16_t yOffset);
};
