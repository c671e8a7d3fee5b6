#pragma once
// TBackThrust (effect 211): a charge that rides past the target and thrusts three times before
// the target is knocked back; one rider charges mounted, every other caster runs in on foot.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/effects/knight_strike.h"

class TLight;

class TBackThrust : public TKnightStrike {
 public:
  TBackThrust(int32_t caster, int32_t target);
  ~TBackThrust() override;

  // The character id of the caster that charges mounted.
  static constexpr int32_t MountedCaster = 41048;
  int32_t ThrustIndex = 0;
  // Four lights per thrust.
  std::array<std::unique_ptr<TLight>, 13> Lights;

  void Run() override;
  void DrawOver() override;

 private:
  void RunMounted(TFightHum& caster, TFightHum& target);
  void RunOnFoot(TFightHum& caster, TFightHum& target);
  // One thrust's lights scattered over the target, its sound and its hit.
  void Thrust(const TFightHum& caster, const TFightHum& target);
  // The target (unless a seal holds it) is thrown back and the screen shakes; the effect waits at
  // the step after.
  void KnockBack(TFightHum& target);
  // The close of both forms from the step after the knock-back: the shaking stops, the target
  // stands again once it has come to rest, and the effect ends 100 ms later.
  void Settle(TFightHum& target, uint8_t from);
};
