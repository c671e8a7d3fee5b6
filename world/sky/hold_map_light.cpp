/*
 * Keeps a light at a fixed map point by storing that point at the start and working out the screen
 * position from it again in each frame. FollowView has to be called every frame before drawing.
 */
#include "world/sky/hold_map_light.h"

#include "world/map/map.h"

void TTq_HoldMapLight::StartHeld(const std::string& Name, uint32_t Interval, uint8_t First,
                                 uint8_t Last, uint8_t Rows, uint8_t NewMode, int32_t X, int32_t Y,
                                 uint8_t NewAlpha, bool NewLoop, uint16_t NewYOffset, int32_t ToX,
                                 int32_t ToY, double NewSpeed, uint8_t NewArcDirection) {
  StartByName(Name, Interval, First, Last, Rows, NewMode, X, Y, NewAlpha, NewLoop, NewYOffset, ToX,
              ToY, NewSpeed, NewArcDirection);
  HoldX = X;
  HoldY = Y;
}

void TTq_HoldMapLight::StartHeldNumber(int32_t Number, uint32_t Interval, uint8_t First,
                                       uint8_t Last, uint8_t Rows, uint8_t NewMode, int32_t X,
                                       int32_t Y, uint8_t NewAlpha, bool NewLoop,
                                       uint16_t NewYOffset, int32_t ToX, int32_t ToY,
                                       double NewSpeed, uint8_t NewArcDirection) {
  // TTq_SkyFight compares Active with the picture number to see whether this light is already
  // running, so the number itself is stored, not just 1.
  Active = Number;
  PictureName = "L" + std::to_string(Number);
  StartHeld(PictureName, Interval, First, Last, Rows, NewMode, X, Y, NewAlpha, NewLoop, NewYOffset,
            ToX, ToY, NewSpeed, NewArcDirection);
}

void TTq_HoldMapLight::FollowView() {
  // With the light held at 530 and the view at 100, X becomes 430.
  X = HoldX - (Map ? Map->ViewX : 0);
  Y = HoldY - (Map ? Map->ViewY : 0);
  Update();
}
