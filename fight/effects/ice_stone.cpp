#include "fight/effects/ice_stone.h"

#include <string>

#include "fight/effects/effect_steps.h"
#include "media/picture_store.h"

void TIceStone::Start(int32_t light, uint8_t frame, double speed, int32_t endX, int32_t endY,
                      int32_t startX, int32_t startY) {
  Picture = PackedPicture("L" + std::to_string(light));
  Width = Picture >= 0 ? PicDB->GetWidth(Picture) : 0;
  FrameHeight = Picture >= 0 ? PicDB->GetHeight(Picture) / 2 : 0;
  const int32_t top = frame == 0 ? 0 : FrameHeight;
  Source = TRect{0, top, Width, top + FrameHeight};
  Speed = speed;
  X = startX;
  Y = startY;
  EndX = endX;
  EndY = endY;
  MoveStamp = Now();
  Arrived = X == EndX && Y == EndY ? 1 : 0;
}

void TIceStone::Move() {
  MoveStraight(X, Y, EndX, EndY, MoveStamp, Arrived, Speed);
}

void TIceStone::Draw() const {
  if (Arrived || X <= 0 || Y <= 0 || Picture < 0 || !PicDB) return;
  PicDB->DrawColorKeyRect(Picture, X - Width / 2, Y - FrameHeight, Source);
}
