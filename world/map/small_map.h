#pragma once
// TPx_SmallMap: the mini-map's model. The current map shrunk by Zoom into
// one 16-bit image, filled in tile by tile as the screen shows each 64 x 64
// tile of the ground pieces; which tiles were seen, and their shrunk pixels,
// are kept per map number in "user\Map\<number>.MapData" under the program
// folder, read when the map is entered and written when it is left.
#include <cstdint>
#include <string>
#include <vector>

#include "media/light.h"
#include "platform/string_list.h"
#include "platform/types.h"

class TMap;
class Tpx_MapFrame;

// One ground piece of the map, as the mini-map explores it.
struct TSmallMapPiece {
  std::string Name;        // the picture number
  int32_t JpegIndex = -1;  // -1: no picture, skipped when exploring and drawing
  int32_t X = 0;           // the piece's place in Image, before the centring offset
  int32_t Y = 0;
  int16_t Columns = 0;  // 64 x 64 tiles
  int16_t Rows = 0;
  bool AllExplored = false;
  // Columns x Rows flags, column by column (index c x Rows + r).
  std::vector<uint8_t> Explored;
  bool TileExplored(int32_t c, int32_t r) const {
    return Explored[size_t(c) * size_t(Rows) + size_t(r)] != 0;
  }
};

class TPx_SmallMap {
 public:
  TPx_SmallMap();

  std::string Name;
  // ImageWidth x ImageHeight pixels of the shrunk map, at least the shown
  // size: a map smaller than the frame lies centred in it at (OffsetX, OffsetY).
  std::vector<uint16_t> Image;
  int32_t BufferWidth = 0;
  int32_t BufferHeight = 0;
  int32_t ScrollX = 0;
  int32_t ScrollY = 0;
  int32_t ImageWidth = 0;  // the map's size div Zoom
  int32_t ImageHeight = 0;
  int32_t ShowWidth = 0;
  int32_t ShowHeight = 0;
  bool Centred = false;
  std::vector<TSmallMapPiece> Pieces;
  TMap* SourceMap = nullptr;
  uint8_t Zoom = 16;
  Tpx_MapFrame* Frame = nullptr;
  TRect ScreenRect{};  // the screen area in Image coordinates
  int32_t OffsetX = 0;
  int32_t OffsetY = 0;
  int32_t MapNumber = 0;
  int32_t IconThrowDown = -1;
  int32_t IconPointRed = -1;
  int32_t IconPointBlue = -1;
  // "index=name" of every wholly explored piece.
  TStringList ExploredNames;
  TLight Ping;
  uint32_t PingId = 0;
  uint8_t PingCount = 0;
  bool GroundDrawn = false;

  // Saves and clears the previous map, then takes this one, with what its file kept.
  void SetMap(TMap* map);
  // Saves the file while there is an image, then forgets the map.
  void Clear();
  // The image for a map of width x height pixels, shown in a frame of the shown size.
  void SetSize(int32_t width, int32_t height);
  // Each frame: the tiles on the screen are shrunk into the image; the ping follows.
  void Explore();
  // The tile side in Image pixels (64 div Zoom).
  int32_t TileSide() const { return 64 / Zoom; }
  // The file of the current map number.
  std::string ExploredFileName() const;
  void LoadExplored();
  void SaveExplored() const;
  // The file's bytes for the current pieces and image, and reading them back:
  // bytes whose layout does not match the pieces change nothing (false).
  std::vector<uint8_t> ExploredBytes() const;
  bool ApplyExplored(const std::vector<uint8_t>& bytes);
  // Message 64/2: the player to pulse the ping over.
  void StartPing(uint32_t id);
  // The ping's place on the screen for the frame whose image origin lies at
  // (originX, originY); false while no ping runs.
  bool PlacePing(int32_t originX, int32_t originY);

 private:
  uint16_t* ImageAt(int32_t x, int32_t y) {
    return Image.data() + size_t(y) * size_t(BufferWidth) + size_t(x);
  }
  bool InImage(int32_t x, int32_t y, int32_t w, int32_t h) const {
    return x >= 0 && y >= 0 && x + w <= BufferWidth && y + h <= BufferHeight;
  }
  void MarkAllExplored(size_t index);
  void DrawGroundObjects();
  void UpdatePing();
};
