#pragma once
// The weapon/body codes (TFWeapBody, global FWeapBody, Data\WeapBody.Dat):
// the figure code of a character by two kind numbers.
#include <cstdint>

#include "items/record_file.h"

class TFWeapBody : public TRecordTable {
 public:
  static constexpr size_t RecordSize = 82;  // 41 codes of 16 bits
  static constexpr size_t Side = 41;        // rows and columns 0..40
  static const TTableFile File;

  TFWeapBody() : TRecordTable(File) {}
  // The code at that row and column; 0 when either is 41 or more.
  uint16_t GetCode(uint8_t row, uint8_t column) const;

 protected:
  void AfterRead(TRecords& records) override;
};

extern TFWeapBody* FWeapBody;
