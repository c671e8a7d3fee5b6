/*
 * Finds the rank a point value reaches and looks up bonuses in that rank's record.
 */
#include "items/rank_table.h"

TFRank* FRank = nullptr;

const TTableFile TFRank::File{"Rank.Dat", TTableFolder::Working, RecordSize, Rows};

namespace {
// The name, the threshold and the four entries are stored as they are used.
void UnscrambleRank(uint8_t*, size_t) {}
}  // namespace

void TFRank::AfterRead(TRecords& records) {
  UnscrambleRows(records, UnscrambleRank);
}

// With thresholds 10, 20 and 30, value 25 gives rank 2, 30 gives 3 and 5 gives 0; an empty table
// gives 0.
uint8_t TFRank::FindRank(uint16_t value) const {
  const size_t n = Records.RowCount;
  for (size_t i = 1; i <= n; ++i) {
    const uint16_t threshold = GetThreshold(i);
    if (value < threshold) return uint8_t(i - 1);
    if (value == threshold || i == n) return uint8_t(i);
  }
  return 0;
}

uint32_t TFRank::GetValueOfKind(uint16_t value, uint8_t kind) const {
  const size_t rank = FindRank(value);
  for (size_t entry = 0; entry < 4; ++entry) {
    // Entries start at 23, 28, 33 and 38: a kind byte, then a four-byte value.
    const size_t at = 23 + entry * 5;
    if (Records.Byte(rank, at) == kind) return Records.Cardinal(rank, at + 1);
  }
  return 0;
}
