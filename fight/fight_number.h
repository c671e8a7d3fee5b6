#pragma once
// TNumber: a damage, heal or HP/SP number (or a short word such as a miss) flying from one
// screen point to another over a fighter, gone on arrival.
#include <cstdint>
#include <string>

#include "platform/clock.h"

class TNumber {
 public:
  TNumber();
  virtual ~TNumber() = default;

  int32_t X = 0;
  int32_t Y = 0;
  int32_t EndX = 0;
  int32_t EndY = 0;
  // The start y; for the arc the y without its lift.
  int32_t BaseY = 0;
  std::string Text;
  double Speed = 0.24;
  TDateTime StartTime = 0;
  // Ms still to wait before moving and showing.
  uint16_t Delay = 0;
  uint8_t Finished = 0;
  uint16_t Distance = 0;
  // 3 with a label, 4 on an arc, any other kind shrinks on its way.
  uint8_t Kind = 0;
  // The digit strip; for kind 3 also the label.
  uint8_t Colour = 0;

  void Start(const std::string& text, uint8_t kind, int32_t x, int32_t y, int32_t endX,
             int32_t endY, double speed, uint8_t colour);
  void Update();
  void Draw();
};
