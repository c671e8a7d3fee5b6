#pragma once
// TFWheel (effect 91): the caster hurls itself as a burning wheel over the target, its shadow
// running along the ground beneath.
#include <cstdint>

#include "fight/base_skill.h"
#include "platform/clock.h"

class TFWheel : public TOneSkill {
 public:
  TFWheel(int32_t caster, int32_t target);
  ~TFWheel() override;

  // The picture "Shadow" and where it runs.
  int32_t ShadowPicture = -1;
  int32_t ShadowX = 0;
  int32_t ShadowY = 0;
  int32_t ShadowEndX = 0;
  int32_t ShadowEndY = 0;
  uint8_t ShadowArrived = 0;
  TDateTime ShadowStamp = 0;
  double ShadowSpeed = 0;
  // Half the length of the caster's leap: past it the caster turns home.
  double HalfLeap = 0;

  void Run() override;
  void DrawOver() override;
};
