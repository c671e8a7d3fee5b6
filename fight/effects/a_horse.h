#pragma once
// TaHorse: the mount figure that the charges and the mounted strikes gallop along a straight
// route, leaving a trail of three dust marks.
#include <array>
#include <cstdint>

#include "world/characters/human.h"

class TaHorse : public THuman {
 public:
  TaHorse();
  ~TaHorse() override;

  // How long the horse waits before it moves when it is stepped before its first Start.
  uint32_t StartDelay = 0;
  // The horse moves, and its figure is drawn, only while this is set.
  uint8_t Moving = 0;
  int32_t DustPicture = -1;
  int32_t DustWidth = 0;
  int32_t DustFrameHeight = 0;
  // The figure's animation set (1 1010, 2 1364, 3 1515, 4 1468) and its speed (1 0.48 px/ms,
  // 2 0.33, 3 0.16); other values take the first. Kind hides the character's kind byte, which
  // a horse never has.
  uint8_t Kind = 1;
  uint8_t SpeedKind = 1;
  // Point 0 is where the last dust mark was laid, 1..3 the marks drawn, 1 the newest.
  std::array<TPoint, 4> Points{};

  // Gallops from the start to the destination in the pose.
  void Start(uint8_t pose, int32_t startX, int32_t startY, int32_t destinationX,
             int32_t destinationY);
  void ResetMove();
  void UpdateMove() override;
  // The figure while it moves (standing once arrived), then the dust marks.
  void Draw();
  void DrawDust();
  int32_t AnimationSet() const;
  double GallopSpeed() const;
};
