#pragma once
// The equipment sets (TFSuit, global FSuit, Data\Suit.Dat). The item pop-up
// reads row s of an item whose set number s is 1..RowCount directly.
#include <cstdint>
#include <string>

#include "items/record_file.h"

struct TSuitBonus {
  uint8_t Pieces = 0;  // pieces needed; 0 ends the list
  uint8_t Kind = 0;
  uint16_t Value = 0;
};

class TFSuit : public TRecordTable {
 public:
  static constexpr size_t RecordSize = 34;
  static constexpr size_t Rows = 300;
  static const TTableFile File;

  TFSuit() : TRecordTable(File) {}
  std::string GetName(size_t row) const { return Records.ShortString(row, 0, 21); }
  uint8_t GetPieceCount(size_t row) const { return Records.Byte(row, 21); }
  // Bonus 1..3 of a row.
  TSuitBonus GetBonus(size_t row, size_t n) const;

 protected:
  void AfterRead(TRecords& records) override;
};

extern TFSuit* FSuit;
