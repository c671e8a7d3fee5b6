#pragma once
// The egg-rolling prizes (TFRollEgg, Data\RG.Dat, read from the working
// folder) and the prize table RollEggPrizes that the item unit fills from
// them once at start, before the main window exists.
#include <array>
#include <cstdint>

#include "items/record_file.h"

class TFRollEgg : public TRecordTable {
 public:
  static constexpr size_t RecordSize = 7;
  static constexpr size_t Rows = 60;
  static const TTableFile File;

  TFRollEgg() : TRecordTable(File) {}

 protected:
  void AfterRead(TRecords& records) override;
};

struct TRollEggPrize {
  uint16_t ItemId = 0;  // 0: an empty entry
  uint8_t Count = 0;
};

// Groups 1..3, entries 1..20 (index 0 of each unused).
constexpr size_t RollEggGroups = 3;
constexpr size_t RollEggEntries = 20;
using TRollEggPrizes = std::array<std::array<TRollEggPrize, RollEggEntries + 1>, RollEggGroups + 1>;
extern TRollEggPrizes RollEggPrizes;

// Fills the prize table from the records of a read file: each group keeps its
// first 20 records in file order.
void FillRollEggPrizes(const TFRollEgg& reader);
// The item unit's start-up: reads RG.Dat, fills the prize table, frees the reader.
void Ko_ThingInitialization();
