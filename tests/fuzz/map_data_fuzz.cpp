// Arbitrary bytes as the mini-map's explored-cells file of a map of three
// pieces (10 x 10, 5 x 10 and 5 x 3 tiles): applied only when its layout
// fits the pieces exactly, and then written back to the same length.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "world/map/small_map.h"

namespace {

struct TMiniMap {
  TMiniMap() {
    map.SetSize(3200, 2400);
    const int16_t sizes[][4] = {{10, 10, 0, 0}, {5, 10, 40, 0}, {5, 3, 0, 80}};
    for (const auto& s : sizes) {
      TSmallMapPiece piece;
      piece.JpegIndex = 0;
      piece.Columns = s[0];
      piece.Rows = s[1];
      piece.X = s[2];
      piece.Y = s[3];
      map.Pieces.push_back(piece);
    }
  }
  void Reset() {
    map.ExploredNames.Clear();
    for (TSmallMapPiece& piece : map.Pieces) {
      piece.AllExplored = false;
      piece.Explored.assign(size_t(piece.Columns) * size_t(piece.Rows), 0);
    }
  }
  TPx_SmallMap map;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TMiniMap mini;
  mini.Reset();
  const std::vector<uint8_t> bytes(data, data + size);
  if (mini.map.ApplyExplored(bytes)) {
    if (mini.map.ExploredBytes().size() != size) __builtin_trap();
  } else {
    for (const TSmallMapPiece& piece : mini.map.Pieces)
      for (uint8_t flag : piece.Explored)
        if (flag != 0) __builtin_trap();  // a refused file changes nothing
  }
  return 0;
}
