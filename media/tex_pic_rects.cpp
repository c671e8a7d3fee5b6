/*
 * Cuts a rectangle into pieces that fit on textures and adds both textures and pieces to the lists
 * of a Tdq_TexPicRects. Split takes the layout from CutsTable, which LoadCutsTable has to fill
 * beforehand, and turns to SplitGrid, a plain grid of tiles, when the rectangle is too large for
 * the table. Both add to what the lists already hold, so texture numbers continue from earlier
 * calls.
 */
#include "media/tex_pic_rects.h"

#include <algorithm>

#include "core/body_reader.h"
#include "platform/files.h"

std::array<TCutRecord, CutTableSide * CutTableSide> CutsTable{};

const TCutRecord& CutRecordFor(int32_t cols, int32_t rows) {
  // Both counts start at 1 and rows come first in the order: with a side of 25, 3 columns and 2
  // rows give index 25 + 2 = 27.
  return CutsTable[size_t((rows - 1) * CutTableSide + (cols - 1))];
}

bool LoadCutsTable(const std::vector<uint8_t>& bytes) {
  // Cleared before the size check, so a short file leaves no records of an earlier load.
  CutsTable.fill(TCutRecord{});
  if (bytes.size() < CutsFileBytes) return false;
  TBodyReader reader(bytes.data(), CutsFileBytes);
  std::array<uint8_t, CutRecordBytes> block;
  for (TCutRecord& record : CutsTable) {
    reader.Block(block.data(), block.size());
    // Offsets inside one record of known size.
    auto at = [&block](size_t offset) {
      // Little-endian: the bytes 44, 1, 0, 0 give 300. The casts keep the shift by 24 out of the
      // sign bit of an int.
      return int32_t(uint32_t(block[offset]) | uint32_t(block[offset + 1]) << 8 |
                     uint32_t(block[offset + 2]) << 16 | uint32_t(block[offset + 3]) << 24);
    };
    for (size_t i = 0; i < record.SizeClasses.size(); ++i) record.SizeClasses[i] = at(4 * i);
    record.Count = at(100);
    for (size_t j = 0; j < record.Placements.size(); ++j) {
      const size_t p = 104 + 28 * j;
      record.Placements[j] = {at(p),      at(p + 4),  at(p + 8), at(p + 12),
                              at(p + 16), at(p + 20), at(p + 24)};
    }
  }
  return true;
}

void LoadCutsTable() {
  // From the program folder, like every other file of the game, so that
  // starting the program from another folder finds the table.
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(AppPath + "dat\\cuts.dat", bytes)) bytes.clear();
  LoadCutsTable(bytes);
}

void Tdq_TexPicRects::Split(const TRect& rect) {
  const int64_t w = int64_t{rect.Right} - rect.Left;
  const int64_t h = int64_t{rect.Bottom} - rect.Top;
  if (w < 1 || h < 1) return;
  const int64_t unit = CutUnit;
  // Rounds up: with a unit of 10, a width of 21 needs (21 + 9) / 10 = 3 columns.
  const int64_t cols = (w + unit - 1) / unit;
  const int64_t rows = (h + unit - 1) / unit;
  if (cols >= CutTableSide || rows >= CutTableSide) {
    SplitGrid(rect);
    return;
  }
  const TCutRecord& record = CutRecordFor(int32_t(cols), int32_t(rows));

  const size_t tb = Textures.size();
  // The first value of 0 or less ends the list. Values are stored one higher than the class, so 3
  // means class 2.
  for (size_t i = 0; i < record.SizeClasses.size() && record.SizeClasses[i] > 0; ++i) {
    Tdq_TexEntry texture;
    texture.Number = uint8_t(tb + i);
    texture.SizeClass = uint8_t(record.SizeClasses[i] - 1);
    Textures.push_back(texture);
  }

  // A count above the 25 placements a record holds is cut to what it holds.
  const int32_t m = std::clamp(record.Count, 0, CutTableSide);
  const uint16_t u = uint16_t(unit);
  for (int32_t j = 0; j < m; ++j) {
    const TCutPlacement& p = record.Placements[size_t(j)];
    Tdq_TexPlacement piece;
    piece.X = uint16_t(uint16_t(p.X) * u + rect.Left);
    piece.Y = uint16_t(uint16_t(p.Y) * u + rect.Top);
    piece.Left = uint16_t(uint16_t(p.Left) * u);
    piece.Top = uint16_t(uint16_t(p.Top) * u);
    piece.Right = uint16_t(uint16_t(p.Right) * u);
    piece.Bottom = uint16_t(uint16_t(p.Bottom) * u);
    // The record numbers its textures from 0, so they are shifted past those already listed: with
    // 4 present, texture 1 becomes 5.
    piece.Texture = uint8_t(uint8_t(p.Texture) + tb);
    // Units are rounded up, so a piece may reach past the rectangle. With a right edge of 100, a
    // piece at X 64 covering 0 to 64 is trimmed to 0 to 36.
    if (int32_t{piece.X} + piece.Right - piece.Left > rect.Right)
      piece.Right = uint16_t(rect.Right - piece.X + piece.Left);
    if (int32_t{piece.Y} + piece.Bottom - piece.Top > rect.Bottom)
      piece.Bottom = uint16_t(rect.Bottom - piece.Y + piece.Top);
    Placements.push_back(piece);
  }
}

void Tdq_TexPicRects::SplitGrid(const TRect& rect) {
  const int64_t w = int64_t{rect.Right} - rect.Left;
  const int64_t h = int64_t{rect.Bottom} - rect.Top;
  if (w < 1 || h < 1) return;
  const int64_t T = TextureGridTileSize;
  const int64_t cols = (w + T - 1) / T;
  const int64_t rows = (h + T - 1) / T;
  // An exact fit must give a full tile, not a width of 0. With tiles of 256, a width of 600 makes
  // 3 columns, the last 88 wide.
  const int64_t lastW = w % T == 0 ? T : w % T;
  const int64_t lastH = h % T == 0 ? T : h % T;

  const size_t tb = Textures.size();
  for (int64_t i = 0; i < cols * rows; ++i) {
    Tdq_TexEntry texture;
    texture.Number = uint8_t(tb + size_t(i));
    texture.SizeClass = GridSizeClass;
    Textures.push_back(texture);
  }
  for (int64_t r = 0; r < rows; ++r)
    for (int64_t c = 0; c < cols; ++c) {
      Tdq_TexPlacement piece;
      piece.X = uint16_t(c * T + rect.Left);
      piece.Y = uint16_t(r * T + rect.Top);
      piece.Right = uint16_t(c == cols - 1 ? lastW : T);
      piece.Bottom = uint16_t(r == rows - 1 ? lastH : T);
      // Counts row by row, one texture for each piece, matching the numbers given in the loop
      // above.
      piece.Texture = uint8_t(tb + size_t(r * cols + c));
      Placements.push_back(piece);
    }
}
