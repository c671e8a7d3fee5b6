#include "tools/map_writer.h"

#include <algorithm>

#include "tools/mmg_writer.h"

namespace {

void PutU8(std::vector<uint8_t>& out, uint8_t v) {
  out.push_back(v);
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

}  // namespace

void MapFile::SetCell(int32_t column, int32_t row, uint8_t value) {
  if (column < 1 || row < 1 || column > gridColumns || row > gridRows) return;
  const size_t at = size_t(column - 1) * gridRows + size_t(row - 1);
  if (cells.size() <= at) cells.resize(size_t(gridColumns) * gridRows, 0);
  cells[at] = value;
}

MapFile OpenMap(uint32_t width, uint32_t height) {
  MapFile map;
  map.width = width;
  map.height = height;
  map.gridColumns = uint16_t((width + 19) / 20);
  map.gridRows = uint16_t((height + 19) / 20);
  map.cells.assign(size_t(map.gridColumns) * map.gridRows, 0);
  return map;
}

std::vector<uint8_t> EncodeMap(const MapFile& map) {
  std::vector<uint8_t> out;
  PutU32(out, map.width);
  PutU32(out, map.height);
  PutU8(out, uint8_t(map.pieces.size()));
  for (const MapPieceRecord& p : map.pieces) {
    PutU16(out, p.picture);
    PutU16(out, p.x);
    PutU16(out, p.y);
  }
  PutU16(out, map.gridColumns);
  PutU16(out, map.gridRows);
  const size_t cellCount = size_t(map.gridColumns) * map.gridRows;
  for (size_t i = 0; i < cellCount; ++i) PutU8(out, i < map.cells.size() ? map.cells[i] : 0);
  PutU16(out, uint16_t(map.zones.size()));
  for (const MapZoneRecord& z : map.zones) {
    PutU16(out, z.x);
    PutU16(out, z.y);
    PutU8(out, z.sound);
    PutU8(out, z.radius);
  }
  PutU16(out, uint16_t(map.grounds.size()));
  for (const MapGroundRecord& g : map.grounds) {
    PutU32(out, g.wem);
    PutU16(out, g.x);
    PutU16(out, g.y);
  }
  PutU8(out, map.flagA);
  PutU8(out, map.flagB);
  PutU8(out, uint8_t(map.extras.size()));
  for (const auto& e : map.extras) out.insert(out.end(), e.begin(), e.end());
  const std::string name = map.name.substr(0, 9);
  PutU8(out, uint8_t(name.size()));
  for (size_t i = 0; i < 9; ++i) PutU8(out, i < name.size() ? uint8_t(name[i]) : 0);
  PutU32(out, map.valueA);
  PutU32(out, map.valueB);
  PutU8(out, map.lightR);
  PutU8(out, map.lightG);
  PutU8(out, map.lightB);
  if (map.truncateAt) out.resize(std::min(out.size(), *map.truncateAt));
  return out;
}

std::vector<uint8_t> GroundPackage(const std::vector<GroundMapEntry>& maps) {
  std::vector<MmgMember> members;
  for (const GroundMapEntry& m : maps)
    members.push_back({std::to_string(m.number) + ".Map", EncodeMap(m.map)});
  return MmgPackage(members);
}
