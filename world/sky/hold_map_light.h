#pragma once
// TTq_HoldMapLight: a timed effect that keeps its place on the map and
// follows the map's view.
#include <cstdint>
#include <string>

#include "media/light.h"

class TTq_HoldMapLight : public TLight {
 public:
  // StartByName at the world point (X, Y), which the light keeps.
  void StartHeld(const std::string& Name, uint32_t Interval, uint8_t First, uint8_t Last,
                 uint8_t Rows, uint8_t NewMode, int32_t X, int32_t Y, uint8_t NewAlpha,
                 bool NewLoop, uint16_t NewYOffset, int32_t ToX, int32_t ToY, double NewSpeed,
                 uint8_t NewArcDirection);
  // The picture "L<Number>".
  void StartHeldNumber(int32_t Number, uint32_t Interval, uint8_t First, uint8_t Last, uint8_t Rows,
                       uint8_t NewMode, int32_t X, int32_t Y, uint8_t NewAlpha, bool NewLoop,
                       uint16_t NewYOffset, int32_t ToX, int32_t ToY, double NewSpeed,
                       uint8_t NewArcDirection);
  // Places the light on the screen under the map's view.
  void FollowView();

  int32_t HoldX = 0;  // world pixels
  int32_t HoldY = 0;
};
