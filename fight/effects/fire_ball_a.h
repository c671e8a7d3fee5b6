#pragma once
// TFireBall_A (effect 75): the volley of five fire balls flying on curves from the caster to the
// target, each striking as it arrives; the base of the other volleys.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fight/base_skill.h"

class TFightHum;
class TLight;

class TFireBall_A : public TOneSkill {
 public:
  TFireBall_A(int32_t caster, int32_t target);
  ~TFireBall_A() override;

  // The path step of the first ball; each later ball follows five steps behind.
  int32_t Counter = 0;
  int32_t Picture = -1;
  uint8_t Done = 0;
  std::vector<std::array<TPoint, 3>> Controls;
  std::vector<std::vector<TPoint>> Paths;
  std::vector<std::vector<uint8_t>> Directions;
  int32_t FrameWidth = 0;
  int32_t FrameHeight = 0;
  int32_t BallCount = 0;
  // The after-images each ball draws behind it.
  int32_t Frames = 0;
  // Counted anew at every draw.
  int32_t FinishedBalls = 0;
  // The impact flashes.
  std::vector<std::unique_ptr<TLight>> Lights;

  // The sheet and the number of balls; every ball's curve starts at the caster and ends at the
  // target.
  void Init(const std::string& pictureName, int32_t count);
  // New curves for every ball, through a random point of the screen, of so many steps.
  void Build(int32_t steps);

  void Run() override;
  void DrawOver() override;

 protected:
  // The volley after the fire cast and its wait, with a sheet of its own.
  void RunWithCast(const std::string& pictureName);
  // One step of the flight: the balls move on, a volley that has not ended after 50 steps
  // flies again on new curves; true once every ball has finished.
  bool StepVolley();
  // Draws every ball, strikes for those that arrive now with an impact flash of a light, and
  // draws the flashes.
  void DrawVolley(int32_t flashLight, uint16_t flashYOffset);
};
