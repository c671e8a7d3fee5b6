// Arbitrary bytes as Warp.Dat, then every destination's fields: no crash, no read outside the
// file or the table, at most 255 destinations. The bytes are handed over in memory.
#include <cstddef>
#include <cstdint>
#include <string>

#include "games/warp_table.h"

namespace {
// Past the header and 255 destinations a file only repeats what the table tests pin.
constexpr size_t MaxWarpFileBytes = 257 * TFWarp::RecordSize;

void CheckWarp(bool ok) {
  if (!ok) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TFWarp* table = new TFWarp;
  if (size > MaxWarpFileBytes) size = MaxWarpFileBytes;
  table->ReadRecords(std::string(reinterpret_cast<const char*>(data), size));
  CheckWarp(table->Count() <= TFWarp::Rows);
  CheckWarp(table->Count() == (size / TFWarp::RecordSize == 0 ? 0 : size / TFWarp::RecordSize - 1));
  size_t sum = 0;
  for (size_t r = 0; r <= size_t(table->Count()) + 1; ++r) {
    const std::string name = table->Name(r);
    CheckWarp(name.size() <= TFWarp::NameChars);
    sum += name.size() + table->WarpId(r) + table->MarkId(r) + table->Value1(r) + table->Value2(r);
  }
  return sum == SIZE_MAX ? 1 : 0;
}
