#pragma once
// TFlyingSword (effect 124): five swords fly on curves of their own at each fighter of a small
// group around the target, one fighter after another, and strike as they arrive.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "fight/base_skill.h"

class TFightHum;
class TLight;

class TFlyingSword : public TPlainEffect {
 public:
  TFlyingSword(int32_t caster, int32_t target);
  ~TFlyingSword();

  static constexpr size_t SwordsPerTarget = 5;
  static constexpr int32_t TrailLength = 3;
  // The swords of one fighter set out this many path steps after those of the one before.
  static constexpr int32_t TargetsApart = 5;

  std::array<uint8_t, GroupTargetsMax> Targets{};
  uint8_t TargetCount = 0;
  TSavedFighters Saved{{Caster, SwordsPerTarget}};
  // One count per frame of the flight.
  int32_t PathStep = 0;
  int32_t Picture = -1;
  int32_t FrameWidth = 0;
  int32_t FrameHeight = 0;
  struct TSword {
    std::array<TPoint, 3> Controls{};
    std::vector<TPoint> Path;
    std::vector<uint8_t> Directions;
  };
  // Per selected fighter: its swords, how many of them have passed their end (counted at every
  // draw) and the impacts they left on it.
  std::vector<std::array<TSword, SwordsPerTarget>> Swords;
  std::vector<uint8_t> Passed;
  std::vector<std::vector<std::unique_ptr<TLight>>> Impacts;
  // When the next hit sound of the cast plays, in ms since the cast began.
  uint32_t HitTimer = 0;

  void Run();
  void DrawOver();
  // Over at step 4 (or when its fighters have left the field).
  bool IsFinished() const;

 private:
  void CastLights(const TFightHum& caster, const TFightHum& target, bool held);
  void PrepareSwords();
  void DrawPaths();
  void DrawSwordsAt(size_t j);
};
