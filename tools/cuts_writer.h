#pragma once
// dat\cuts.dat made at test time: 625 cut records of 804 bytes, all zero
// until a record is set. Record k is the picture of cols x rows cut units,
// k = (rows - 1) x 25 + (cols - 1).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "media/tex_pic_rects.h"

struct CutsPlacement {
  int32_t x = 0, y = 0, left = 0, top = 0, right = 0, bottom = 0, texture = 0;
};

struct CutsRecord {
  // Stored values: v stands for size class v - 1; the list ends at the first
  // value of 0 or below (a 0 is written after it when there is room).
  std::vector<int32_t> sizeClasses;
  std::vector<CutsPlacement> placements;  // at most 25 are written
  std::optional<int32_t> count;           // the placement count, when not placements.size()
};

class CutsFile {
 public:
  CutsFile() : bytes_(CutsFileBytes) {}
  void Set(int32_t cols, int32_t rows, const CutsRecord& record);
  static size_t RecordOffset(int32_t cols, int32_t rows) {
    return size_t((rows - 1) * 25 + (cols - 1)) * CutRecordBytes;
  }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  void PutI32(size_t at, int32_t v);
  std::vector<uint8_t> bytes_;
};
