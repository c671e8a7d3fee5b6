#pragma once
// Tdq_TexPicRects: how a picture rectangle is laid out on textures: which
// textures it needs, each by a size class, and which piece of the picture
// goes to which rectangle of which texture. Pictures under 25 cut units (of
// 16 pixels) both ways are laid out from the cut table read at start from
// dat\cuts.dat; larger ones are cut into a grid of 256 x 256 textures.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"

constexpr int32_t CutUnitPixels = 16;
constexpr int32_t CutTableSide = 25;
constexpr int32_t TextureGridTileSize = 256;
constexpr uint8_t GridSizeClass = 4;

struct Tdq_TexEntry {
  uint8_t Flag = 0;
  uint8_t Number = 0;  // its index in the texture list, modulo 256
  uint16_t Slot = 0xFFFF;
  uint8_t SizeClass = 0;
  uint8_t Spare = 0;
};

// A piece of the picture at (X, Y) that lies in the rectangle Left, Top,
// Right, Bottom (right and bottom outside) of texture Texture.
struct Tdq_TexPlacement {
  uint16_t X = 0;
  uint16_t Y = 0;
  uint16_t Left = 0;
  uint16_t Top = 0;
  uint16_t Right = 0;
  uint16_t Bottom = 0;
  uint8_t Texture = 0;
  uint8_t Zero = 0;
  uint8_t Spare[2] = {};
};

// One record of the cut table, in cut units. The size classes end at the
// first value of 0 or below; a value v stands for class v - 1.
struct TCutPlacement {
  int32_t X = 0, Y = 0, Left = 0, Top = 0, Right = 0, Bottom = 0, Texture = 0;
};
struct TCutRecord {
  std::array<int32_t, CutTableSide> SizeClasses{};
  int32_t Count = 0;
  std::array<TCutPlacement, CutTableSide> Placements{};
};

constexpr size_t CutRecordBytes = 804;
constexpr size_t CutsFileBytes = size_t{CutTableSide} * CutTableSide * CutRecordBytes;

// Record (rows - 1) x 25 + (cols - 1) is the picture of cols x rows units.
extern std::array<TCutRecord, CutTableSide * CutTableSide> CutsTable;
const TCutRecord& CutRecordFor(int32_t cols, int32_t rows);

// Fills CutsTable from AppPath + "dat\cuts.dat". A missing file, or one
// shorter than its 625 records, leaves the table all zero, and every split
// under 25 units then appends nothing.
void LoadCutsTable();
// The same from the file's bytes; false (and the table zero) when short.
bool LoadCutsTable(const std::vector<uint8_t>& bytes);

class Tdq_TexPicRects {
 public:
  Tdq_TexPicRects() = default;
  // A layout of one rectangle (Bounds): made, then split.
  explicit Tdq_TexPicRects(const TRect& rect) : Bounds(rect) { Split(rect); }
  Tdq_TexPicRects(const Tdq_TexPicRects&) = delete;
  Tdq_TexPicRects& operator=(const Tdq_TexPicRects&) = delete;
  virtual ~Tdq_TexPicRects() = default;

  // Append the textures and pieces of rect (picture pixels) after those of
  // the rectangles split before; texture numbers go on from there.
  void Split(const TRect& rect);
  void SplitGrid(const TRect& rect);

  TRect Bounds{};
  int32_t CutUnit = CutUnitPixels;
  std::vector<Tdq_TexEntry> Textures;
  std::vector<Tdq_TexPlacement> Placements;
};
