#pragma once
// The point shop's goods (TFGoodsSale, Data\GS.Dat). The point shop window
// makes it, copies the rows it files into its own lists and frees it.
#include <cstdint>
#include <string>

#include "items/record_file.h"

class TFGoodsSale : public TRecordTable {
 public:
  static constexpr size_t RecordSize = 11;
  static constexpr size_t Rows = 16200;
  static const TTableFile File;

  // The shop walks rows 1..Rows whatever was read; rows past the file are zeros.
  TFGoodsSale() : TRecordTable(File) {}

 protected:
  void AfterRead(TRecords& records) override;
};
