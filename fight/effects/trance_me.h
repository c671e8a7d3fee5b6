#pragma once
// TTranceMe (status 135 of TSeal): the entranced fighter, lying down under a looping light.
#include <cstdint>

#include "fight/fighter_state.h"

// Seal byte 6 while it lasts; the light loops on the holder's slot 3.
class TTranceMe {
 public:
  explicit TTranceMe(int32_t owner);
  ~TTranceMe();
  TTranceMe(const TTranceMe&) = delete;
  TTranceMe& operator=(const TTranceMe&) = delete;

  int32_t Owner = 0;
  TFighterState State{};
  uint8_t Step = 1;

  void Run();
};
