#pragma once
// TShootingStarShell (effect 34): shells launched in a fan land together on the target's row,
// and the fighters struck are drawn ever flatter until the effect goes.
#include <array>
#include <cstdint>

#include "fight/base_skill.h"
#include "platform/clock.h"
#include "platform/types.h"

class TShootingStarShell : public TPlainEffect {
 public:
  static constexpr size_t Most = 3;
  TShootingStarShell(int32_t caster, int32_t target);
  ~TShootingStarShell();

  TSavedFighters Saved{{Caster, 1}};
  std::array<uint8_t, Most> Targets{};
  uint8_t TargetCount = 0;
  TDateTime SinkStamp = 0;
  // The launch point, and the three aim points with the speeds that land them together.
  TPoint Launch{};
  std::array<TPoint, 3> Aims{};
  std::array<double, 3> Speeds{};

  void Run();
  bool IsFinished() const;

 private:
  void Sink();
};
