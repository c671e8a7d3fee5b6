// Arbitrary bytes as an .MMG package (its directory at the end), and as one
// record of dat\cuts.dat with the splits that read it. The package is
// served as a file, read as the program reads it. The table
// is read once from a file of the real size; each input then takes the
// place of one record, since the reader takes every record's fields as they
// stand and only the splits act on their values.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "media/tex_pic_rects.h"
#include "media/wmg_data.h"
#include "tests/fuzz/served_file.h"

namespace {

void Package(const uint8_t* data, size_t size) {
  static TServedFile file(FuzzFolder + "fuzz.MMG");
  const THx_WmgData package(file.Serve(data, size));
  if (size_t(package.Names.Count()) != package.Entries.size()) __builtin_trap();
  if (package.Entries.size() * WmgEntrySize + 2 > size && !package.Entries.empty())
    __builtin_trap();
  for (const THx_WmgEntry& e : package.Entries) {
    if (e.Name.size() > size_t(WmgNameLength)) __builtin_trap();
    package.GetOffset(e.Name);
  }
  package.GetOffset("1.Map");
}

// The record as the table holds it: 804 bytes of little-endian integers,
// bytes past the input read as 0.
TCutRecord RecordOf(const uint8_t* data, size_t size) {
  std::array<uint8_t, CutRecordBytes> block{};
  std::memcpy(block.data(), data, std::min(size, block.size()));
  std::array<int32_t, CutRecordBytes / 4> v;
  for (size_t i = 0; i < v.size(); ++i)
    v[i] = int32_t(uint32_t(block[4 * i]) | uint32_t(block[4 * i + 1]) << 8 |
                   uint32_t(block[4 * i + 2]) << 16 | uint32_t(block[4 * i + 3]) << 24);
  TCutRecord r;
  std::copy_n(v.begin(), r.SizeClasses.size(), r.SizeClasses.begin());
  r.Count = v[25];
  for (size_t j = 0; j < r.Placements.size(); ++j) {
    const int32_t* p = v.data() + 26 + 7 * j;
    r.Placements[j] = {p[0], p[1], p[2], p[3], p[4], p[5], p[6]};
  }
  return r;
}

// Input: the record's place (cols - 1, rows - 1), the split's offset (left,
// top), the record.
void Cuts(const uint8_t* data, size_t size) {
  static const bool loaded = LoadCutsTable(std::vector<uint8_t>(CutsFileBytes));
  if (!loaded) __builtin_trap();
  if (size < 4) return;
  const int32_t cols = data[0] % CutTableSide + 1, rows = data[1] % CutTableSide + 1;
  TCutRecord& slot = CutsTable[size_t((rows - 1) * CutTableSide + (cols - 1))];
  slot = RecordOf(data + 4, size - 4);
  const TRect rect{data[2], data[3], data[2] + cols * CutUnitPixels - 3,
                   data[3] + rows * CutUnitPixels - 5};
  Tdq_TexPicRects rects;
  for (int round = 1; round <= 2; ++round) {
    rects.Split(rect);
    if (rects.Placements.size() > size_t(round * CutTableSide)) __builtin_trap();
    if (rects.Textures.size() > size_t(round * CutTableSide)) __builtin_trap();
  }
  slot = TCutRecord{};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Package(data, size);
  Cuts(data, size);
  return 0;
}
