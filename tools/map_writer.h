#pragma once
// Maps for Data\Ground.MMG made at test time: the fields of a map entry in
// file order, little-endian, packed into a package under "<number>.Map"
// through the package writer.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct MapPieceRecord {
  uint16_t picture = 0;  // JPEG picture number
  uint16_t x = 0;        // map pixels
  uint16_t y = 0;
};

struct MapZoneRecord {
  uint16_t x = 0;  // centre cell, counted from 0
  uint16_t y = 0;
  uint8_t sound = 0;
  uint8_t radius = 0;
};

struct MapGroundRecord {
  uint32_t wem = 0;  // entry number in Data\Wem.MMG
  uint16_t x = 0;    // map pixels
  uint16_t y = 0;
};

struct MapFile {
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<MapPieceRecord> pieces;
  uint16_t gridColumns = 0;
  uint16_t gridRows = 0;
  // Column by column, gridColumns x gridRows bytes; shorter is padded with
  // 0 (open ground).
  std::vector<uint8_t> cells;
  std::vector<MapZoneRecord> zones;
  std::vector<MapGroundRecord> grounds;
  uint8_t flagA = 0;
  uint8_t flagB = 0;
  std::vector<std::array<uint8_t, 9>> extras;
  std::string name;  // cut to 9 characters
  uint32_t valueA = 0;
  uint32_t valueB = 0;
  uint8_t lightR = 0;
  uint8_t lightG = 0;
  uint8_t lightB = 0;
  // Cut the written entry to this many bytes, for short files.
  std::optional<size_t> truncateAt;

  // Sets the cell of (1-based) column and row, growing nothing: a cell
  // outside the grid is ignored.
  void SetCell(int32_t column, int32_t row, uint8_t value);
};

// A map width x height with an open grid that covers it (one cell per 20
// pixels, rounded up) and no pieces.
MapFile OpenMap(uint32_t width, uint32_t height);

// The entry's bytes.
std::vector<uint8_t> EncodeMap(const MapFile& map);

struct GroundMapEntry {
  int32_t number = 0;  // the map number: entry "<number>.Map"
  MapFile map;
};

// A Ground.MMG package of the maps in order.
std::vector<uint8_t> GroundPackage(const std::vector<GroundMapEntry>& maps);
