#pragma once
// TYellowScarfAnger (effect 219): a wave front runs along the ground towards and past the target,
// raising a wave every 100 ms; the waves throw splashes, and the targets are struck once the front
// has stopped.
#include <cstdint>
#include <memory>
#include <vector>

#include "fight/base_skill.h"
#include "platform/types.h"

class TFightHum;
class TLight;

class TYellowScarfAnger : public TGroupSkill {
 public:
  TYellowScarfAnger(int32_t caster, int32_t target);
  ~TYellowScarfAnger() override;

  // The pace of the front and of the waves.
  TEffectWait FrontWait;
  TEffectWait WaveWait;
  // The waves and splashes that show; an entry is empty once its light has gone out.
  std::vector<std::unique_ptr<TLight>> Waves;
  std::vector<std::unique_ptr<TLight>> Splashes;
  // The front's point ((0, 0) until it is placed) and its distance before the target's cell.
  TPoint Front{};
  int32_t FrontDistance = 0;
  uint8_t FrontStopped = 0;

  void Run() override;
  void DrawOver() override;

 private:
  void PlaceFront(const TFightHum& t);
  void MoveFront(const TFightHum& t);
  bool FrontCheck(const TFightHum& t);
  void WaveAt(TPoint p, const TFightHum& t);
  void SplashAt(TPoint p, const TFightHum& t);
  void WaveTimer(const TFightHum& t);
  void Housekeeping(const TFightHum& t);
};
