#include "items/bliss_bag_table.h"

#include <algorithm>

TFBlissBag* FBlissBag = nullptr;

const TTableFile TFBlissBag::File{"BlissBag.Dat", TTableFolder::Working, RecordSize, Rows, false,
                                  nullptr,        TSizeCheck::AtMost,    Rows + 1};

namespace {
// The bag id, byte 3 and the content entries are stored as they are used.
void UnscrambleBlissBag(uint8_t*, size_t) {}
}  // namespace

void TFBlissBag::AfterRead(TRecords& records) {
  UnscrambleRows(records, UnscrambleBlissBag);
}

uint16_t TFBlissBag::IndexOf(uint16_t id) const {
  for (size_t i = 1; i <= Records.RowCount; ++i)
    if (Records.Word(i, 0) == id) return uint16_t(i);
  return 0;
}

void TFBlissBag::GetRecord(uint16_t id, TRecord& record) const {
  const uint8_t* row = Records.Record(IndexOf(id));
  std::copy_n(row, RecordSize, record.begin());
}
