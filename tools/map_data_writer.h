#pragma once
// Explored-cells files of the mini-map ("user\Map\<number>.MapData") made at
// test time: for each piece its all-explored byte or its flags column by
// column, then 4 x 4 little-endian 16-bit pixels for each explored tile.
#include <cstdint>
#include <vector>

struct MapDataPiece {
  int32_t columns = 0;
  int32_t rows = 0;
  bool allExplored = false;
  // columns x rows flags, column by column; ignored when allExplored.
  std::vector<uint8_t> explored;
};

// Every explored tile's pixels are the one value.
std::vector<uint8_t> EncodeMapData(const std::vector<MapDataPiece>& pieces, uint16_t pixel);
