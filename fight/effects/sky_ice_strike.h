#pragma once
// TSkyIceStrike (effect 68): shards of ice fly across the screen over the target's side, and each
// fighter a shard passes flinches away and bursts with frost; the boss of several fighters casts
// it as one figure.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TFightHum;
class TLight;

class TSkyIceStrike : public TPlainEffect {
 public:
  TSkyIceStrike(int32_t caster, int32_t target);
  ~TSkyIceStrike();

  TSavedFighters Saved{{Caster, 1}};
  std::array<uint8_t, GroupTargetsMax> Targets{};
  uint8_t TargetCount = 0;
  // One burst and one ring per listed target, started when a shard passes it.
  std::array<std::unique_ptr<TLight>, GroupTargetsMax> Bursts;
  std::array<std::unique_ptr<TLight>, GroupTargetsMax> Rings;
  // Set on the first frame when the caster is the boss of several fighters.
  uint8_t BossForm = 0;

  void Run();
  void DrawOver();

 private:
  void CheckFlights();
  void Steps(TFightHum& c, TFightHum& t);
};
