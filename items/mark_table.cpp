/*
 * Loads the task records and answers lookups by task id and by flag number. After a read, the
 * version word kept in record 0 is checked and then cleared; after a load, the id index is filled
 * through FindById, and IndexOf answers from it. Record 0 doubles as "not found", so a name asked
 * for through it comes back empty.
 */
#include "items/mark_table.h"

#include <algorithm>

TFMark* FMark = nullptr;

const TTableFile TFMark::File{"Mark.Dat", TTableFolder::Program, RecordSize, Rows};

namespace {
// The names, the description and the numeric fields are stored as they are used.
void UnscrambleMark(uint8_t*, size_t) {}

// Fewer records than this are scanned rather than halved.
constexpr int32_t ScanRecords = 14;
}  // namespace

TFMark::TFMark() : TRecordTable(File) {}

void TFMark::AfterRead(TRecords& records) {
  CheckVersion(records.Word(0, MarkNoAt), Version, "Mark.dat 版本不符, 請立刻更新");
  UnscrambleRows(records, UnscrambleMark);
  // Has to follow the version check, which reads this same word. Left at 2, it would make
  // IndexOfMarkNo(2) return record 0.
  records.SetWord(0, MarkNoAt, 0);
}

void TFMark::AfterLoad() {
  index_.Clear();
  // Records past the count are zeros and add nothing.
  for (size_t r = 0; r <= Records.RowCount; ++r)
    if (const uint16_t id = Records.Word(r, IdAt)) index_.Set(id, FindById(id));
}

uint16_t TFMark::FindById(uint16_t id) const {
  const int32_t n = Records.RowCount;
  int32_t low = 0, high = n;
  // With 100 as the last record and the id in record 70, the range goes 0..100, 51..100, 51..74,
  // 63..74; 11 is below ScanRecords, so the scan below finishes the search.
  for (int32_t round = 0; round <= n && high - low >= ScanRecords; ++round) {
    const int32_t mid = low + (high - low) / 2;
    const uint16_t at = Records.Word(size_t(mid), IdAt);
    if (at < id)
      low = mid + 1;
    else if (at > id)
      high = mid - 1;
    else
      return uint16_t(mid);
  }
  for (int32_t i = low; i <= high; ++i)
    if (Records.Word(size_t(i), IdAt) == id) return uint16_t(i);
  return 0;
}

uint16_t TFMark::IndexOfMarkNo(uint16_t markNo) const {
  for (size_t r = 0; r <= Records.RowCount; ++r)
    if (GetMarkNo(r) == markNo) return uint16_t(r);
  return 0;
}

std::string TFMark::NameOf(uint16_t record) const {
  return record == 0 ? std::string() : Records.ShortString(record, NameAt, 255);
}

std::string TFMark::GetNameById(uint16_t id) const {
  return NameOf(IndexOf(id));
}

std::string TFMark::GetNameByMarkNo(uint16_t markNo) const {
  return NameOf(IndexOfMarkNo(markNo));
}
