#pragma once
// The compound recipes (TFCompound, global FCompound, Data\Compound.Dat): up
// to three kinds of material make one product. Beside the rows it keeps a
// key table, each recipe keyed by one number made of its three materials and
// sorted by it, which the item-mixing window walks in ascending order.
#include <array>
#include <cstdint>
#include <vector>

#include "items/record_file.h"

struct TCompoundKey {
  uint16_t Product = 0;
  uint32_t Key = 0;
  std::array<uint8_t, 3> Counts{};  // reordered with their materials
};

class TFCompound : public TRecordTable {
 public:
  static constexpr size_t RecordSize = 8;
  static constexpr size_t Rows = 3000;
  static constexpr uint16_t Version = 2;
  static const TTableFile File;

  TFCompound() : TRecordTable(File) {}
  // The key of three materials: sorted ascending, written in decimal and
  // joined (12, 3, 0 give 312); the counts follow their materials.
  static TCompoundKey MakeKey(std::array<uint8_t, 3> materials, std::array<uint8_t, 3> counts);
  // Entries 1..RowCount (entry 0 unused), ascending by key.
  std::vector<TCompoundKey> Keys;

 protected:
  void AfterRead(TRecords& records) override;
  void AfterLoad() override;
};

extern TFCompound* FCompound;
