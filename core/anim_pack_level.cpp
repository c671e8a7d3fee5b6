/*
 * Turns a file size into a level by counting the limits it exceeds, then marks each part up to
 * that level as present.
 */
#include "core/anim_pack_level.h"

uint8_t AnimPackLevel = 0;
std::array<bool, 10> AnimPackParts{};

namespace {
// The largest size of each level 0..8; anything larger is level 9.
constexpr std::array<int64_t, 9> LevelTops{80000000,  120000000, 140000000, 160000000, 210000000,
                                           260000000, 310000000, 360000000, 400000000};
}  // namespace

void SetAnimPackLevel(int64_t size) {
  AnimPackParts.fill(false);
  AnimPackLevel = 0;
  if (size < 0) {
    AnimPackParts[1] = true;
    return;
  }
  // A size equal to a limit does not pass it: 80000000 gives level 0, 80000001 gives level 1.
  uint8_t level = 0;
  while (level < LevelTops.size() && size > LevelTops[level]) ++level;
  AnimPackLevel = level;
  for (uint8_t part = 1; part <= level; ++part) AnimPackParts[part] = true;
}
