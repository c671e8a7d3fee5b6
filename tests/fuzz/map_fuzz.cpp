// Arbitrary bytes as the one map of Data\Ground.MMG (at offset 0), read as the world
// entry reads it, then asked what the characters ask of it. Whatever the
// counts say, the tables never pass their room, and every lookup stays in
// the grid.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "media/wmg_data.h"
#include "platform/swallowed_exceptions.h"
#include "tests/fuzz/run_flags.h"
#include "tests/fuzz/served_file.h"
#include "tools/mmg_writer.h"
#include "world/map/map.h"

// Each input loads a map's tables and ground objects anew.
extern "C" const char* __asan_default_options() {
  return LeanAllocatorOptions;
}

// The map and its ground objects live across the inputs, and every damaged
// map is named on standard error.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  StartRunsWith(argc, argv, {"-detect_leaks=0", "-close_fd_mask=2"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TServedFile file(FuzzFolder + "Data/Ground.MMG");
  static TMap map(nullptr, FuzzFolder);
  // The directory is read once from a package whose one map starts at 0;
  // each input then takes the whole file, as the map's bytes from there on.
  static THx_WmgData* const directory = [] {
    return new THx_WmgData(file.Serve(MmgPackage({{"1.Map", {}}})));
  }();
  if (directory->Names.IndexOf("1.Map") != 0) __builtin_trap();
  file.Serve(data, size);
  GroundMmg = directory;
  map.ReadMapFile(FuzzFolder + "Data\\1.Map");
  GroundMmg = nullptr;

  if (map.PieceCount < 0 || map.PieceCount > MapMaxPieces) __builtin_trap();
  if (map.GridColumns > MapMaxCells || map.GridRows > MapMaxCells) __builtin_trap();
  if (map.ZoneCount > MapMaxZones || map.GroundCount > MapMaxGroundObjects) __builtin_trap();
  if (map.Name.size() > 9 || map.OffsetX % MapCellSize != 0) __builtin_trap();
  const int32_t w = std::min(map.Width, 100000), h = std::min(map.Height, 100000);
  for (int32_t x : {-1, 0, 1, 21, w, w + 40, 5001})
    for (int32_t y : {-1, 1, 20, h, 5020}) {
      map.CellAt(x, y);
      map.ZoneAt(x / MapCellSize, y / MapCellSize);
      map.CenterOn(x, y);
      if (map.ScrollWithPlayer(x % 7, y % 5, x, y) > 3) __builtin_trap();
    }
  map.Draw();
  // The swallowed short reads are nobody's to read here; they must not pile up.
  TakeSwallowed();
  return 0;
}
