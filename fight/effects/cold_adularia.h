#pragma once
// TColdAdularia (effect 203): ice pillars rise on the target's column and beside it, and three
// falls of shards strike the fighters there.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TColdAdularia : public TPlainEffect {
 public:
  static constexpr size_t Most = 4;
  TColdAdularia(int32_t caster, int32_t target);
  ~TColdAdularia();

  TSavedFighters Saved{{Caster, 1}};
  // Per listed fighter: its pillar and splash, and its shard of each of the three falls.
  std::array<std::unique_ptr<TLight>, Most> Pillars, Splashes;
  std::array<std::array<std::unique_ptr<TLight>, Most>, 3> Shards;
  std::array<uint8_t, Most> Targets{};
  uint8_t TargetCount = 0;

  void Run();
  void DrawOver();
};
