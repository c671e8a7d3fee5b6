#pragma once
// TWildFightSoul (effect 106): a flame over each fighter of the target's side, then the fighting
// soul rising under each of them.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TWildFightSoul : public TPlainEffect {
 public:
  TWildFightSoul(int32_t caster, int32_t target);
  ~TWildFightSoul();

  TSavedFighters Saved{{Caster, 1}};
  std::array<uint8_t, GroupTargetsMax> Targets{};
  uint8_t TargetCount = 0;
  // One of each wave per listed fighter: the flames over the fighters, the souls under them.
  std::array<std::unique_ptr<TLight>, GroupTargetsMax> FirstWave;
  std::array<std::unique_ptr<TLight>, GroupTargetsMax> SecondWave;

  void Run();
  void DrawOver();
  void DrawUnder();
};
