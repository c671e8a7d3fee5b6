#pragma once
// TEarthShock (effect 41): the ground under the target erupts three times, throwing rocks on
// arcs, while the screen shakes.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"
#include "platform/types.h"

class TLight;

class TEarthShock : public TPlainEffect {
 public:
  // Made where its lights are complete types.
  TEarthShock(int32_t caster, int32_t target);
  ~TEarthShock();

  TSavedFighters Saved{{Caster, 1}, {Target, 1}};
  // The ground bursts, each made when it is first used.
  std::array<std::unique_ptr<TLight>, 8> Bursts;

  void Run();
  void DrawOver();

 private:
  void Burst(size_t i, TPoint at);
  void Rocks(size_t a, size_t b, TPoint target, int32_t endA, int32_t endB);
};
