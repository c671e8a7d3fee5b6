#include "world/map/ground_obj.h"

TGroundObj::TGroundObj() : TPx_GrBasic(nullptr) {
  Name = "TGroundObj";
}

void TGroundObj::LoadWem(const std::string&, uint32_t) {}
void TGroundObj::LoadPicture(const std::string&, uint32_t) {}
void TGroundObj::Draw() {}
void TGroundObj::Reset() {}
void TGroundObj::FreePixels() {
  Pixels.clear();
  HasPixels = false;
}
uint16_t GroundPixel(uint8_t, uint8_t, uint8_t, uint32_t, bool) {
  return 0;
}
