#pragma once
// TPx_UIHandler: the registry of the windows on the game surface (global
// Px_UIHandler, made by the start-up loader). Until windows are registered
// it holds none, so its passes update and draw nothing.
#include "ui/gr_basic.h"

class TPx_HInputDevice;

class TPx_UIHandler {
 public:
  explicit TPx_UIHandler(TPx_HInputDevice* device) : Device(device) {}
  TPx_UIHandler(const TPx_UIHandler&) = delete;
  TPx_UIHandler& operator=(const TPx_UIHandler&) = delete;

  TPx_HInputDevice* Device;
  void UpdateAll() {}
  void Frame() {}
};

extern TPx_UIHandler* Px_UIHandler;
