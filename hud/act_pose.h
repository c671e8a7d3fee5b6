#pragma once
// THx_ActPose (global Hx_ActPose, made by the start-up loader): the poses pop-up: the local
// player lies down, takes a hit or stands ready; it stays open for the next pose.
#include <array>

#include "ui/form.h"

class TPx_Button;

class THx_ActPose : public TPx_Form {
 public:
  THx_ActPose();
  // Lie down, ready, get hit, close.
  std::array<TPx_Button*, 4> Buttons{};
};

extern THx_ActPose* Hx_ActPose;
