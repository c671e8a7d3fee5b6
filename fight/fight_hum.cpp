#include "fight/fight_hum.h"

#include "fight/fight_number.h"

TFightHum::TFightHum(int32_t place) : THuman(place) {}

TFightHum::~TFightHum() = default;

void TFightHum::Assign(const THuman& source) {
  THuman::Assign(source);
}
void TFightHum::DrawOverlay() {}
void TFightHum::UpdateMove() {}
void TFightHum::Click() {}
void TFightHum::DoubleClick() {}
void TFightHum::ChangeStat(uint8_t, uint8_t, int32_t) {}
void TFightHum::AddItemThrow(uint8_t, uint8_t, uint16_t) {}
bool TFightHum::SetPose(uint8_t, uint8_t, int32_t) {
  return false;
}
void TFightHum::FlushItemThrows() {}
void TFightHum::WalkTo(int32_t, int32_t, bool) {}
void TFightHum::RunTo(int32_t, int32_t, bool) {}
void TFightHum::JumpTo(int32_t, int32_t, bool) {}
void TFightHum::JumpToFacing(int32_t, int32_t, int32_t, int32_t) {}
uint8_t TFightHum::FaceToward(int32_t, int32_t) const {
  return Pose;
}
uint8_t TFightHum::FaceAlong(int32_t, int32_t, int32_t, int32_t) const {
  return Pose;
}
uint8_t TFightHum::FacingByPose() const {
  return 1;
}
uint8_t TFightHum::FacingByRow() const {
  return 1;
}
TPoint TFightHum::GetOffsetPoint(uint8_t, int32_t) const {
  return {};
}
TPoint TFightHum::GetCellOffsetPoint(uint8_t, int32_t) const {
  return {};
}
TPoint TFightHum::GetGridOffsetPoint(uint8_t, uint8_t, uint8_t, int32_t) const {
  return {};
}
TPoint TFightHum::GetCellPoint() const {
  return {};
}
TPoint TFightHum::GetPointToward(int32_t, int32_t, int32_t) const {
  return {};
}
TPoint TFightHum::GetCastPoint() const {
  return {};
}
TPoint TFightHum::GetFreeOffsetPoint(uint8_t, int32_t) const {
  return {};
}
void TFightHum::Frame() {}
void TFightHum::UpdateNumbers() {}
void TFightHum::DrawNumbers() {}
void TFightHum::Draw() {}
void TFightHum::DrawInfoBox() {}
uint8_t TFightHum::CatchAction(uint16_t) {
  return 26;
}
uint8_t TFightHum::CatchStyle(uint16_t) {
  return 3;
}
void TFightHum::SetCatchOffset(uint16_t) {}
