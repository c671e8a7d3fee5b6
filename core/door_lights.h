#pragma once
// The door lights of the current map (THx_Door, global Hx_Door): up to 30
// animated lights, each a vertical strip of equal frames drawn additively
// into the frame buffer where it stands on the map.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/clock.h"

class THx_DoorLight {
 public:
  int32_t X = 0;  // map pixels
  int32_t Y = 0;
  TDateTime LastFrameChange = 0;
  int32_t Picture = -1;
  uint8_t Level = 0;
  uint32_t FrameTime = 0;  // ms
  uint8_t FrameCount = 0;
  uint8_t Frame = 0;  // 0-based
  int32_t FrameWidth = 0;
  int32_t FrameHeight = 0;

  void Draw();
};

class THx_Door {
 public:
  static constexpr uint8_t MaxLights = 30;

  THx_Door();
  // Entry 0 is made with the list and never drawn; 1..Count hold the lights.
  std::array<std::unique_ptr<THx_DoorLight>, MaxLights + 1> Lights;
  uint8_t Count = 0;

  void AddLight(const std::string& pictureName, int32_t x, int32_t y, uint8_t level,
                uint32_t frameTime, uint8_t frameCount);
  void Clear();
  // Whether a light that is drawn stands at (x, y).
  bool LitAt(int32_t x, int32_t y) const;
  // The first light standing at (x, y) loses its picture and is drawn no more.
  void DropLightAt(int32_t x, int32_t y);
  void Draw();
};

extern THx_Door* Hx_Door;
