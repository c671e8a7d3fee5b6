#pragma once
// TRabid (effect 85): the raging flames, six fire bolts spread over the fighters around the
// target, each selected one struck at least once while the bolts last.
#include <array>
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"
#include "platform/types.h"

constexpr size_t RabidShots = 6;

class TRabid : public TPlainEffect {
 public:
  TRabid(int32_t caster, int32_t target);
  ~TRabid();

  // The caster with all the shots, then the selected fighters with theirs once they are planned.
  TSavedFighters Saved{{Caster, uint8_t(RabidShots)}};
  // For the shots on slots 2..7 in turn: the place each is aimed at and the point it flies to.
  std::array<int32_t, RabidShots> ShotTargets{};
  std::array<TPoint, RabidShots> ShotPoints{};
  std::array<uint8_t, RabidShots> Targets{};
  // How many shots go to each selected fighter.
  std::array<uint8_t, RabidShots> Hits{};
  uint8_t TargetCount = 0;
  uint8_t Shot = 2;

  void Run();
  void PlanShots();
};
