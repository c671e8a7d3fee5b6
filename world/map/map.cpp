#include "world/map/map.h"

TMap* Map = nullptr;
std::array<uint8_t, 3> MapOnceFlags{};

TMap::TMap(TDXDraw* display, std::string folder) : Folder(std::move(folder)), Display(display) {
  for (size_t i = 0; i < GroundObjects.size(); ++i) {
    GroundObjects[i] = std::make_unique<TGroundObj>();
    GroundObjects[i]->PickId = GroundPickIdBase + int32_t(i);
  }
  Clear();
}

TMap::~TMap() = default;

void TMap::Clear() {
  PieceCount = 0;
  for (auto& column : Cells) column.fill(CellBlocked);
  ZoneCount = 0;
  GroundCount = 0;
  Width = Height = GridColumns = GridRows = 0;
  ExtraCount = 0;
  FlagA = 100;
  FlagB = 0;
  OffsetX = OffsetY = 0;
  Name.clear();
}

void TMap::ReadMapFile(const std::string&) {}
void TMap::ChangeMap(int32_t, int32_t, int32_t) {}
void TMap::CenterOn(int32_t, int32_t) {}
int32_t TMap::ScrollWithPlayer() {
  return 0;
}
uint8_t TMap::CellAt(int32_t, int32_t) const {
  return 0;
}
int32_t TMap::ZoneAt(int32_t, int32_t) const {
  return 0;
}
void TMap::Draw() {}
void TMap::ResolveGroundPictures() {}
uint32_t TMap::LightColour() const {
  return (uint32_t(LightR) << 16) | (uint32_t(LightG) << 8) | LightB;
}
void TMap::AddPiece(int32_t, int32_t, int32_t) {}
void TMap::AddGroundObject(int32_t, int32_t, uint32_t, uint32_t) {}
void TMap::LoadPiecePictures() {}
void TMap::ReleaseGroundObjects(bool) {}
