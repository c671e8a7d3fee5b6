#pragma once
// TCityWall (effect 169): a city wall throws three volleys of stones at the target's whole side;
// each stone turns as it flies.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TCityWall : public TPlainEffect {
 public:
  TCityWall(int32_t caster, int32_t target);
  ~TCityWall();

  TSavedFighters Saved{{Caster, 3}};
  // Per listed fighter its first, second and third stone.
  std::array<std::array<std::unique_ptr<TLight>, GroupTargetsMax>, 3> Stones;
  std::array<uint8_t, GroupTargetsMax> Targets{};
  uint8_t TargetCount = 0;

  void Run();
  void DrawOver();

 private:
  void TurnStones();
  void Wave(uint8_t next);
};
