#pragma once
// TToothedBall (effect 35): two spiked balls spin up beside the caster and are thrown at a block
// of fighters, shaking the field.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"
#include "platform/types.h"

class TLight;

class TToothedBall : public TPlainEffect {
 public:
  static constexpr size_t Most = 6;
  TToothedBall(int32_t caster, int32_t target);
  ~TToothedBall();

  // Where the two balls spin before they are thrown.
  TPoint P1{};
  TPoint P2{};
  TSavedFighters Saved{{Caster, 1}};
  // Per listed fighter: its dust, shards and flash.
  std::array<std::unique_ptr<TLight>, Most> Dust, Shards, Flashes;
  std::array<uint8_t, Most> Targets{};
  uint8_t TargetCount = 0;

  void Run();
  void DrawOver();
};
