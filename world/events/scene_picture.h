#pragma once
// Tym_Picture: an animated picture of a story scene. The picture holds its
// frames in Rows x Columns cells; it stands on its bottom centre, moves by
// elapsed time and draws keyed or additively.
#include <array>
#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "platform/types.h"

class TDXDraw;
class TMovie;

struct Tym_PictureStep {
  int32_t X = 0;  // scene point of the picture's bottom centre
  int32_t Y = 0;
  int32_t SpeedKind = 0;
  int32_t HoldFrame = 0;  // 0 animates; n shows frame n
  uint8_t Sound = 0;
};

class Tym_Picture {
 public:
  Tym_Picture(TDXDraw* display, const TMovie* scene);

  std::string Name = "L10058";
  int32_t PictureIndex = -1;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Width = 140;
  int32_t Height = 180;
  int32_t Rows = 10;
  int32_t Columns = 1;
  int32_t TargetX = 0;
  int32_t TargetY = 0;
  std::array<Tym_PictureStep, 256> Steps{};
  int32_t StartFrame = 0;
  int32_t CurrentStep = 0;
  int32_t LastStep = 0;
  int32_t SpeedKind = 2;
  int32_t FrameInterval = 200;
  int32_t KeyColour = 0x07E0;
  int32_t AnimFrame = 0;
  int32_t Level = 255;  // 255 keyed; another value additive at its low byte
  TDateTime MoveStamp = 0;
  TDateTime FrameStamp = 0;

  const Tym_PictureStep& StepAt(int32_t n) const;
  void Move();
  void SetPlace(int32_t x, int32_t y, int32_t targetX, int32_t targetY);
  bool FrameDue(int64_t interval);
  // The cell of AnimFrame in the picture; false for a picture without rows or columns.
  bool FrameRect(TRect& source) const;
  void Draw();

  TDXDraw* Display;
  const TMovie* Scene;
};
