#pragma once
// TWrath (effect 171): the wrath of eight flames that come down one after another over the
// target's side and burst.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"
#include "platform/types.h"

class TLight;

class TWrath : public TGroupSkill {
 public:
  TWrath(int32_t caster, int32_t target);
  ~TWrath() override;

  // A flame's states: waiting, launched, landed.
  enum : uint8_t { Waiting, Flying, Landed };

  uint8_t RunStep = 1;
  using TFlames = std::array<std::unique_ptr<TLight>, 8>;
  TFlames Flames;
  TFlames Bursts;
  TFlames Sparks;
  std::array<uint8_t, 8> FlameStates{};
  int32_t FlameX = 0;
  int32_t FlameY = 0;

  void Run() override;
  void DrawOver() override;

  // Where flame k (1..8) comes down, on the screen.
  static TPoint FlamePoint(uint8_t k);

 private:
  void LaunchFlame(uint8_t k);
  void LandFlames();
};
