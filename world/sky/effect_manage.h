#pragma once
// TYm_EffectManage (global EffectManage): what falls or bursts over the map:
// the weather of the current map, falling drops onto ground items, fireworks
// with the festive countdown and banner, and water balls thrown between
// players. The weather particles are made once and reused; drops, fireworks
// and water balls live from their start to their last stage.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "media/light.h"
#include "platform/clock.h"
#include "world/sky/base_weather.h"

// A rocket of message 23/70 and its bursts.
class TFireLight : public TLight {
 public:
  uint8_t Stage = 1;  // 1 rising, 2 burst due, 3 burst playing, 4 last burst playing, 5 done
  uint8_t BurstKind = 1;
  uint8_t RocketIndex = 0;  // its place among the rockets of its message, from 0
  uint8_t RocketCount = 0;
};

// A water ball of message 23/72: its flight, then its splash.
class TWaterBallLight : public TLight {
 public:
  uint8_t Stage = 1;  // 1 flying, 2 impact due, 3 splash playing, 4 done
  int32_t HitX = 0;   // world point of the target when thrown
  int32_t HitY = 0;
  int32_t FromX = 0;  // world point of the thrower then
  int32_t FromY = 0;
  uint32_t TargetId = 0;
  uint32_t ThrowerId = 0;
  uint8_t ThrowerAction = 0;
  uint8_t TargetAction = 0;
  uint8_t BallKind = 0;
};

class TYm_EffectManage {
 public:
  TYm_EffectManage();
  ~TYm_EffectManage();
  TYm_EffectManage(const TYm_EffectManage&) = delete;
  TYm_EffectManage& operator=(const TYm_EffectManage&) = delete;

  // The two weather passes around the characters; Kind 0 follows SceneWeatherFlags, 1 leaves,
  // 2 snow, 3 rain, 5 stars, 6 rain without darkening.
  void DrawBack(uint8_t Kind);
  void DrawFront(uint8_t Kind);
  // The weather flags of a map: the scene table's, then the maps that decide their own.
  void SetMapWeather(int32_t MapNo);
  void CheckTimedWeather();

  void AddBribe(int32_t ItemSlot, int32_t X, int32_t Y);
  void RemoveBribe(int32_t i);
  void ClearBribes();
  void ProcessBribes();

  void ReceiveFirework(const std::string& Message);
  void ClearFireworks();
  void ProcessFireworks();

  void StartCountdown(uint8_t N);
  void StartNewYearBanner();
  void ProcessCountdown();

  void ReceiveWaterBall(const std::string& Message);
  void ClearWaterBalls();
  void ProcessWaterBalls();

  uint32_t LeafSpawnTick = 0;
  uint32_t SnowSpawnTick = 0;
  uint32_t RainSpawnTick = 0;
  uint32_t OnlyRainSpawnTick = 0;
  uint32_t StarSpawnTick = 0;
  int32_t BribeCount = 0;
  int32_t FireworkCount = 0;
  int32_t WaterBallCount = 0;
  int8_t CountdownValue = 0;  // shown while above 0
  int32_t BannerHold = 0;     // frames the banner has stood at its height
  uint8_t BannerOn = 0;
  int32_t BannerY = 0;
  TDateTime CountdownStamp = 0;
  uint8_t TimedWeatherOn = 0;
  TDateTime TimedWeatherStart = 0;

  // Entry 0 of each table is unused.
  std::array<TLeaf, 16> Leaves;
  std::array<TSnow, 101> Snowflakes;
  std::array<TRain, 201> RainDrops;
  std::array<TOnlyRain, 151> OnlyRainDrops;
  std::array<TStar, 11> Stars;
  std::array<std::unique_ptr<TBribe>, 256> Bribes;
  std::array<std::unique_ptr<TFireLight>, 151> Fireworks;
  std::array<std::unique_ptr<TWaterBallLight>, 151> WaterBalls;

 private:
  void UpdateBribes();
  void DrawBribes();
  void AdvanceFireworks();
  void DrawFireworks();
  void TickCountdown();
  void DrawCountdown();
  void DrawBanner();
  void AdvanceWaterBalls();
  void DrawWaterBalls();
};

extern TYm_EffectManage* EffectManage;
