// Arbitrary bytes as the one map of Data\Ground.MMG, read as the world
// entry reads it, then asked what the characters ask of it. Whatever the
// counts say, the tables never pass their room, and every lookup stays in
// the grid.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "media/wmg_data.h"
#include "tests/fuzz/scratch_folder.h"
#include "tools/mmg_writer.h"
#include "world/map/map.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const TScratchFolder folder("map-fuzz");
  static TMap map(nullptr, folder.Path);
  const std::vector<uint8_t> package =
      MmgPackage({{"1.Map", std::vector<uint8_t>(data, data + size)}});
  folder.Write("Data/Ground.MMG", package.data(), package.size());
  THx_WmgData directory(folder.Path + "Data/Ground.MMG");
  GroundMmg = &directory;
  map.ReadMapFile(folder.Path + "Data\\1.Map");
  GroundMmg = nullptr;

  if (map.PieceCount < 0 || map.PieceCount > MapMaxPieces) __builtin_trap();
  if (map.GridColumns > MapMaxCells || map.GridRows > MapMaxCells) __builtin_trap();
  if (map.ZoneCount > MapMaxZones || map.GroundCount > MapMaxGroundObjects) __builtin_trap();
  if (map.Name.size() > 9 || map.OffsetX % MapCellSize != 0) __builtin_trap();
  for (int32_t x : {-1, 0, 1, 21, map.Width, map.Width + 40, 5001})
    for (int32_t y : {-1, 1, 20, map.Height, 5020}) {
      map.CellAt(x, y);
      map.ZoneAt(x / MapCellSize, y / MapCellSize);
      map.CenterOn(x, y);
      if (map.ScrollWithPlayer(x % 7, y % 5, x, y) > 3) __builtin_trap();
    }
  map.Draw();
  return 0;
}
