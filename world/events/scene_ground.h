#pragma once
// Tym_Ground: the background picture of a story scene and its camera. The
// view origin is the scene point at the screen's top-left corner; each
// step names the scene point the screen centres on, and the view pans
// there by elapsed time, kept inside the picture.
#include <array>
#include <cstdint>
#include <string>

#include "platform/clock.h"

class TDXDraw;
class TMovie;

struct Tym_GroundStep {
  int32_t X = 0;  // scene point at the centre of the 800 x 600 screen
  int32_t Y = 0;
  int32_t SpeedKind = 0;
};

class Tym_Ground {
 public:
  // Scene is the movie that owns the ground: its shake, fade and play state.
  Tym_Ground(TDXDraw* display, const TMovie* scene);

  std::string Name = "50041";  // a JPEG picture of the picture store
  int32_t PictureIndex = -1;
  int32_t ViewX = 0;
  int32_t ViewY = 0;
  int32_t TargetX = 0;
  int32_t TargetY = 0;
  std::array<Tym_GroundStep, 256> Steps{};
  int32_t StartFrame = 0;
  int32_t CurrentStep = 0;
  int32_t LastStep = 0;
  int32_t SpeedKind = 2;
  TDateTime MoveStamp = 0;

  // The step of that number; steps past the table read as empty ones.
  const Tym_GroundStep& StepAt(int32_t n) const;
  void Move();
  // The picture at the view origin with the shake; under a fade, the black veil over the frame.
  void Draw() const;

  TDXDraw* Display;
  const TMovie* Scene;
};
