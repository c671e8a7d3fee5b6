#pragma once
// The bliss bags (TFBlissBag, global FBlissBag, Data\BlissBag.Dat): bags
// that give items when they are opened.
#include <array>
#include <cstdint>
#include <string>

#include "items/record_file.h"

class TFBlissBag : public TRecordTable {
 public:
  static constexpr size_t RecordSize = 190;
  static constexpr size_t Rows = 300;
  static const TTableFile File;
  using TRecord = std::array<uint8_t, RecordSize>;

  TFBlissBag() : TRecordTable(File) {}
  // The first row 1..RowCount of the bag's item id, 0 when none.
  uint16_t IndexOf(uint16_t id) const;
  // The bag's whole row; the header as read for an id that is no bag.
  void GetRecord(uint16_t id, TRecord& record) const;

 protected:
  void AfterRead(TRecords& records) override;
};

extern TFBlissBag* FBlissBag;
