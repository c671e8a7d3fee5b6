#pragma once
// TFighterState: what an effect saves of a fighter and puts back when it ends.
#include <cstdint>

struct TFighterState {
  uint8_t Action = 0;
  double Speed = 0;
  uint8_t Pose = 0;
  uint8_t FightState = 0;
};
