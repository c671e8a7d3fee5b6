#pragma once
// What the group heal and the group mana refill share: the caster glows, then every selected
// fighter shows two lights of its own at once, and the effect ends when the first fighter's
// first light has played; the queued results are applied when it ends.
#include <cstdint>
#include <memory>
#include <vector>

#include "fight/base_skill.h"

class TLight;

// One of the two lights each fighter shows: a row at the fighter.
struct TGroupLight {
  int32_t Light = 0;
  uint8_t Last = 1;
  uint8_t Count = 1;
  uint32_t Interval = 0;
  uint8_t Loop = 0;
  uint8_t Level = 0;
  uint16_t YOffset = 0;
};

class TGroupHeal : public TGroupSkill {
 public:
  TGroupHeal(int32_t caster, int32_t target, uint8_t kind, const TGroupLight& a,
             const TGroupLight& b);
  ~TGroupHeal() override;

  // One entry per selected fighter, empty until the lights start.
  std::vector<std::unique_ptr<TLight>> LightsA;
  std::vector<std::unique_ptr<TLight>> LightsB;

  void Run() override;
  void DrawOver() override;

 private:
  const TGroupLight& A;
  const TGroupLight& B;
};
