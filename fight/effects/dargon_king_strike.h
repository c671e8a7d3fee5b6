#pragma once
// TDargonKingStrike (effect 100): three dragons rise beside the caster, fly over the target's side
// and burst, while nine streaks of light rain diagonally over its rows; every fighter of that side
// is struck.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TFightHum;
class TLight;

class TDargonKingStrike : public TPlainEffect {
 public:
  TDargonKingStrike(int32_t caster, int32_t target);
  ~TDargonKingStrike();

  std::array<uint8_t, GroupTargetsMax> Targets{};
  uint8_t TargetCount = 0;
  TSavedFighters Saved{{Caster, 1}};
  // The streaks of the rain, moved only as they are drawn.
  std::array<std::unique_ptr<TLight>, 9> Rain;

  void Run();
  void DrawOver();

 private:
  void Rise(TPoint at, bool upper);
  void Fly(TPoint at, bool upper);
  void Burst(TPoint at, bool upper);
  void StartRain(const TFightHum& target, bool upper);
};
