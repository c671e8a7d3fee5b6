#pragma once
// TIceStone: one falling stone of the stone showers, half of a light's picture moved straight
// and drawn without the light machinery.
#include <cstdint>

#include "platform/clock.h"
#include "platform/types.h"

class TIceStone {
 public:
  int32_t X = 0;
  int32_t Y = 0;
  int32_t EndX = 0;
  int32_t EndY = 0;
  TDateTime MoveStamp = 0;
  uint8_t Arrived = 0;
  double Speed = 0;
  int32_t Picture = -1;
  TRect Source{};
  int32_t Width = 0;
  int32_t FrameHeight = 0;

  // The picture "L" and the light id; frame 0 its top half, 1 its bottom half.
  void Start(int32_t light, uint8_t frame, double speed, int32_t endX, int32_t endY, int32_t startX,
             int32_t startY);
  void Move();
  void Draw() const;
};
