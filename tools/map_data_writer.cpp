/*
 * Writes every piece's flags while counting explored tiles, then appends pixels for that many
 * tiles.
 */
#include "tools/map_data_writer.h"

#include <cstddef>

namespace {
constexpr int32_t TilePixels = 4 * 4;
}

std::vector<uint8_t> EncodeMapData(const std::vector<MapDataPiece>& pieces, uint16_t pixel) {
  std::vector<uint8_t> out;
  size_t tiles = 0;
  for (const MapDataPiece& p : pieces) {
    out.push_back(p.allExplored ? 1 : 0);
    const size_t count = size_t(p.columns) * size_t(p.rows);
    // A 3 x 2 piece that is all explored writes only its 1 byte yet adds 6 tiles.
    if (p.allExplored) {
      tiles += count;
      continue;
    }
    for (size_t i = 0; i < count; ++i) {
      // Missing flags count as unexplored, and surplus ones are not read.
      const uint8_t flag = i < p.explored.size() ? p.explored[i] : 0;
      out.push_back(flag);
      if (flag != 0) ++tiles;
    }
  }
  for (size_t i = 0; i < tiles * TilePixels; ++i) {
    out.push_back(uint8_t(pixel & 0xFF));
    out.push_back(uint8_t(pixel >> 8));
  }
  return out;
}
