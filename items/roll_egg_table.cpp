/*
 * Reads the egg-rolling records once through a temporary reader and sorts them by group into the
 * global RollEggPrizes, which outlives it.
 */
#include "items/roll_egg_table.h"

TRollEggPrizes RollEggPrizes{};

const TTableFile TFRollEgg::File{"RG.Dat", TTableFolder::Working, RecordSize, Rows};

namespace {
// The group, item id and count are stored as they are used.
void UnscrambleRollEgg(uint8_t*, size_t) {}
}  // namespace

void TFRollEgg::AfterRead(TRecords& records) {
  UnscrambleRows(records, UnscrambleRollEgg);
}

void FillRollEggPrizes(const TFRollEgg& reader) {
  RollEggPrizes = {};
  // Runs over the full room, not RowCount: records that were not read are zeros, so their group 0
  // is skipped.
  for (size_t r = 1; r <= TFRollEgg::Rows; ++r) {
    const uint8_t group = reader.Records.Byte(r, 0);
    if (group < 1 || group > RollEggGroups) continue;
    for (size_t e = 1; e <= RollEggEntries; ++e) {
      TRollEggPrize& prize = RollEggPrizes[group][e];
      // Takes the group's first free entry; once all 20 are filled, further records are dropped.
      if (prize.ItemId != 0) continue;
      prize = {reader.Records.Word(r, 1), uint8_t(reader.Records.Word(r, 3))};
      break;
    }
  }
}

void Ko_ThingInitialization() {
  TFRollEgg reader;
  reader.LoadFromFile();
  FillRollEggPrizes(reader);
}
