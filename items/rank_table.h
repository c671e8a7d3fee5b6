#pragma once
// The ranks (TFRank, global FRank, Data\Rank.Dat): the rank reached by a
// point value, and its bonuses.
#include <cstdint>
#include <string>

#include "items/record_file.h"

class TFRank : public TRecordTable {
 public:
  static constexpr size_t RecordSize = 43;
  static constexpr size_t Rows = 100;
  static constexpr uint8_t MaxHpKind = 207;
  static constexpr uint8_t MaxSpKind = 208;
  static const TTableFile File;

  TFRank() : TRecordTable(File) {}
  // The rank 0..RowCount reached by the value; rows are in ascending order
  // of their thresholds.
  uint8_t FindRank(uint16_t value) const;
  // The value of the first entry of that kind in the rank the value reaches;
  // rank 0 scans the header as read.
  uint32_t GetValueOfKind(uint16_t value, uint8_t kind) const;
  std::string GetName(size_t row) const { return Records.ShortString(row, 0, 21); }
  uint16_t GetThreshold(size_t row) const { return Records.Word(row, 21); }

 protected:
  void AfterRead(TRecords& records) override;
};

extern TFRank* FRank;
