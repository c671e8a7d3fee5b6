/*
 * Reads the teleport table and restores each row's scrambled name and numbers once it is loaded,
 * so the accessors see plain values.
 */
#include "games/warp_table.h"

#include <algorithm>

const TTableFile TFWarp::File{"Warp.Dat", TTableFolder::Program, RecordSize, Rows};

namespace {
void UnscrambleWarp(uint8_t* row, size_t size) {
  if (size < TFWarp::RecordSize) return;
  // The name is copied aside because its places are shuffled: working in the row alone would
  // overwrite characters still to be read.
  std::array<uint8_t, TFWarp::NameChars> stored{};
  std::copy_n(row + TFWarp::NameAt + 1, stored.size(), stored.begin());
  for (size_t i = 0; i < stored.size(); ++i)
    row[TFWarp::NameAt + 1 + i] = stored[TFWarp::NamePlaces[i]];
  const auto word = [row](size_t at, uint16_t key) {
    // Undoes the key first, then the added one: 5 is stored as 6 exclusive-or the key.
    const uint16_t v = uint16_t((row[at] | row[at + 1] << 8) ^ key) - 1;
    row[at] = uint8_t(v);
    row[at + 1] = uint8_t(v >> 8);
  };
  const auto cardinal = [row](size_t at, uint32_t key) {
    uint32_t v = 0;
    for (size_t k = 0; k < 4; ++k) v |= uint32_t(row[at + k]) << (8 * k);
    v = (v ^ key) - 1;
    for (size_t k = 0; k < 4; ++k) row[at + k] = uint8_t(v >> (8 * k));
  };
  word(TFWarp::WarpIdAt, TFWarp::WarpIdKey);
  word(TFWarp::MarkIdAt, TFWarp::MarkIdKey);
  cardinal(TFWarp::Value1At, TFWarp::Value1Key);
  cardinal(TFWarp::Value2At, TFWarp::Value2Key);
}
}  // namespace

void TFWarp::AfterRead(TRecords& records) {
  UnscrambleRows(records, UnscrambleWarp);
}
