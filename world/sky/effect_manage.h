#pragma once
// TYm_EffectManage: the weather and festive effects (global EffectManage).
// Until effects are made, none runs and nothing is drawn.
#include <cstdint>
#include <string>

// Not built yet: the weather and festive effects: none runs or is drawn, and the server messages
// change nothing; it keeps the scene whose weather is in force.
class TYm_EffectManage {
 public:
  void DrawBack(int32_t) {}
  void DrawFront(int32_t) {}
  void ProcessBribes() {}
  void ProcessFireworks() {}
  void ProcessWaterBalls() {}
  void ProcessCountdown() {}
  void CheckTimedWeather() {}
  // The scene whose weather is in force; the weather of a scene comes with
  // the map table, which is not read yet.
  uint16_t WeatherScene = 0;
  void SetMapWeather(uint16_t scene) { WeatherScene = scene; }
  void StartNewYearBanner() {}
  void ClearBribes() {}
  void ClearFireworks() {}
  void ClearWaterBalls() {}
  // Server messages, each handed the whole body; none changes anything yet.
  void ReceiveFirework(const std::string&) {}
  void ReceiveWaterBall(const std::string&) {}
};

extern TYm_EffectManage* EffectManage;
