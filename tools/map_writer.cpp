/*
 * Turns a map into the bytes of its entry and packs such entries into a package. OpenMap sets the
 * grid size that SetCell uses for its bounds and index, so the size has to be known before cells
 * are set. EncodeMap fits cells and name to their sizes on copies and leaves the map unchanged.
 */
#include "tools/map_writer.h"

#include <algorithm>

#include "tools/body_builder.h"
#include "tools/mmg_writer.h"

void MapFile::SetCell(int32_t column, int32_t row, uint8_t value) {
  if (column < 1 || row < 1 || column > gridColumns || row > gridRows) return;
  // With 30 rows, column 2, row 3 is at 1 * 30 + 2 = 32.
  const size_t at = size_t(column - 1) * gridRows + size_t(row - 1);
  // Grows to the whole grid, not just to this cell, so later cells find their place too.
  if (cells.size() <= at) cells.resize(size_t(gridColumns) * gridRows, 0);
  cells[at] = value;
}

MapFile OpenMap(uint32_t width, uint32_t height) {
  MapFile map;
  map.width = width;
  map.height = height;
  // A width of 800 gives 40 columns, 801 gives 41.
  map.gridColumns = uint16_t((width + 19) / 20);
  map.gridRows = uint16_t((height + 19) / 20);
  map.cells.assign(size_t(map.gridColumns) * map.gridRows, 0);
  return map;
}

std::vector<uint8_t> EncodeMap(const MapFile& map) {
  TBodyBuilder out;
  out.U32(map.width).U32(map.height).U8(uint8_t(map.pieces.size()));
  for (const MapPieceRecord& p : map.pieces) out.U16(p.picture).U16(p.x).U16(p.y);
  out.U16(map.gridColumns).U16(map.gridRows);
  std::string cells(map.cells.begin(), map.cells.end());
  // Pads a short grid and also cuts a long one, so the bytes match the dimensions written before
  // them.
  cells.resize(size_t(map.gridColumns) * map.gridRows, '\0');
  out.Text(cells).U16(uint16_t(map.zones.size()));
  for (const MapZoneRecord& z : map.zones) out.U16(z.x).U16(z.y).U8(z.sound).U8(z.radius);
  out.U16(uint16_t(map.grounds.size()));
  for (const MapGroundRecord& g : map.grounds) out.U32(g.wem).U16(g.x).U16(g.y);
  out.U8(map.flagA).U8(map.flagB).U8(uint8_t(map.extras.size()));
  for (const auto& e : map.extras) out.Text(std::string(e.begin(), e.end()));
  // The name field is ten bytes: its length byte and nine characters.
  std::string name = map.name.substr(0, 9);
  // Taken before the padding, so it counts only the name's real characters.
  out.U8(uint8_t(name.size()));
  name.resize(9, '\0');
  out.Text(name).U32(map.valueA).U32(map.valueB).U8(map.lightR).U8(map.lightG).U8(map.lightB);
  std::vector<uint8_t> bytes(out.Bytes().begin(), out.Bytes().end());
  // The min keeps a limit past the end from growing the entry; a limit of 0 is still a limit and
  // leaves it empty.
  if (map.truncateAt) bytes.resize(std::min(bytes.size(), *map.truncateAt));
  return bytes;
}

std::vector<uint8_t> GroundPackage(const std::vector<GroundMapEntry>& maps) {
  std::vector<MmgMember> members;
  for (const GroundMapEntry& m : maps)
    members.push_back({std::to_string(m.number) + ".Map", EncodeMap(m.map)});
  return MmgPackage(members);
}
