/*
 * Overwrites one record in place in the image of the whole file; cols and rows must lie in 1..25
 * for the offset to hit the right record.
 */
#include "tools/cuts_writer.h"

#include <algorithm>

void CutsFile::PutI32(size_t at, int32_t v) {
  for (int i = 0; i < 4; ++i) bytes_[at + size_t(i)] = uint8_t(uint32_t(v) >> (8 * i));
}

void CutsFile::Set(int32_t cols, int32_t rows, const CutsRecord& record) {
  const size_t base = RecordOffset(cols, rows);
  // Clears what an earlier, longer record left and supplies the 0 that ends a short class list.
  std::fill(bytes_.begin() + long(base), bytes_.begin() + long(base + CutRecordBytes), 0);
  const size_t classes = std::min<size_t>(record.sizeClasses.size(), 25);
  for (size_t i = 0; i < classes; ++i) PutI32(base + 4 * i, record.sizeClasses[i]);
  PutI32(base + 100, record.count ? *record.count : int32_t(record.placements.size()));
  const size_t placements = std::min<size_t>(record.placements.size(), 25);
  for (size_t j = 0; j < placements; ++j) {
    const CutsPlacement& p = record.placements[j];
    // 25 classes fill 100 bytes and the count 4, so placement 1 starts at 132.
    const size_t at = base + 104 + 28 * j;
    const int32_t values[7] = {p.x, p.y, p.left, p.top, p.right, p.bottom, p.texture};
    for (size_t f = 0; f < 7; ++f) PutI32(at + 4 * f, values[f]);
  }
}
