#pragma once
// TYm_EffectManage: the weather and festive effects (global EffectManage).
// Until effects are made, none runs and nothing is drawn.
#include <cstdint>
#include <string>

class TYm_EffectManage {
 public:
  void DrawBack(int32_t) {}
  void DrawFront(int32_t) {}
  void ProcessBribes() {}
  void ProcessFireworks() {}
  void ProcessWaterBalls() {}
  void ProcessCountdown() {}
  void CheckTimedWeather() {}
  // Server messages, each handed the whole body; none changes anything yet.
  void ReceiveFirework(const std::string&) {}
  void ReceiveWaterBall(const std::string&) {}
};

extern TYm_EffectManage* EffectManage;
