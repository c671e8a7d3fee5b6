#include "items/suit_table.h"

TFSuit* FSuit = nullptr;

const TTableFile TFSuit::File{"Suit.Dat", TTableFolder::Working, RecordSize, Rows, false,
                              nullptr,    TSizeCheck::AtMost,    Rows + 1};

namespace {
// The name characters, the piece count and the bonuses are stored as they are used.
void UnscrambleSuit(uint8_t*, size_t) {}
}  // namespace

void TFSuit::AfterRead(TRecords& records) {
  UnscrambleRows(records, UnscrambleSuit);
}

TSuitBonus TFSuit::GetBonus(size_t row, size_t n) const {
  if (n < 1 || n > 3) return {};
  const size_t at = 22 + (n - 1) * 4;
  return {Records.Byte(row, at), Records.Byte(row, at + 1), Records.Word(row, at + 2)};
}
