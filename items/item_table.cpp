/*
 * Loads the item table and answers lookups by item id. AfterRead checks the raw records and clears
 * the version field; AfterLoad builds the id index and a second copy of the records in records_.
 * The getters turn an id into a record number through that index, where 0 is both the header
 * record and the mark for an unknown id.
 */
#include "items/item_table.h"

#include <algorithm>

#include "media/picture_store.h"

TFItem* FItem = nullptr;

const TTableFile TFItem::File{"Item.Dat", TTableFolder::Program, RecordSize, Rows};

namespace {
// The name, the description and the numeric fields are stored as they are used.
void UnscrambleItem(uint8_t*, size_t) {}

// Gives -1 when there is no picture store. If "1000" is missing as well, the caller gets the
// store's own result for it.
int32_t PictureOrFallback(const std::string& name) {
  if (!PicDB) return -1;
  const int32_t index = PicDB->GetIndex(name);
  return index >= 0 ? index : PicDB->GetIndex("1000");
}
}  // namespace

TFItem::TFItem() : TRecordTable(File) {}

void TFItem::AfterRead(TRecords& records) {
  CheckVersion(records.Cardinal(0, VersionAt), Version, "Item.dat 版本不符, 請立刻更新");
  UnscrambleRows(records, UnscrambleItem);
  // The version shares its offset with the price, so it is cleared once checked; otherwise
  // GetRecord would hand out the version as the price of an unknown id.
  records.SetCardinal(0, VersionAt, 0);
}

void TFItem::AfterLoad() {
  index_.Clear();
  const size_t n = Records.RowCount;
  // One slot more than RowCount, because record 0 is the header and the items run from 1 to n.
  records_.assign(n + 1, TItemRecord{});
  for (size_t r = 0; r <= n; ++r) std::copy_n(Records.Record(r), RecordSize, records_[r].begin());
  // A later record of the same id wins.
  for (size_t r = 1; r <= n; ++r)
    if (const uint16_t id = Records.Word(r, IdAt)) index_.Set(id, uint16_t(r));
}

void TFItem::GetRecord(uint16_t id, TItemRecord& record) const {
  record = records_[IndexOf(id)];
}

const TItemRecord* TFItem::Record(uint16_t id) const {
  const uint16_t r = IndexOf(id);
  return r == 0 ? nullptr : &records_[r];
}

uint8_t TFItem::Field(uint16_t id, size_t at) const {
  const uint16_t r = IndexOf(id);
  return r == 0 ? 0 : Records.Byte(r, at);
}

uint16_t TFItem::GetLinkId(uint16_t id) const {
  const uint16_t r = IndexOf(id);
  return r == 0 ? 0 : Records.Word(r, LinkIdAt);
}

uint32_t TFItem::GetPrice(uint16_t id) const {
  const uint16_t r = IndexOf(id);
  return r == 0 ? 0 : Records.Cardinal(r, VersionAt);
}

uint32_t TFItem::GetSalePrice(uint16_t id) const {
  const uint16_t r = IndexOf(id);
  return r == 0 ? 0 : Records.Cardinal(r, SalePriceAt);
}

uint16_t TFItem::GetFigure(uint16_t id, uint8_t bodyType) const {
  const uint16_t r = IndexOf(id);
  if (r == 0 || (bodyType != 1 && bodyType != 2)) return 1000;
  // Two bytes per body type: type 2 reads at 28 + 2 = 30.
  return Records.Word(r, FigureAt + 2 * size_t(bodyType - 1));
}

int32_t TFItem::GetLookNumber(uint16_t id, uint8_t group, uint8_t bodyType) const {
  const uint16_t r = IndexOf(id);
  if (r == 0 || group < 1 || group > 4 || (bodyType != 1 && bodyType != 2)) return 0;
  // Group 3 with body type 2 reads at 50 + 16 + 4 = 70.
  return int32_t(Records.Cardinal(r, LooksAt + 8 * size_t(group - 1) + 4 * size_t(bodyType - 1)));
}

std::string TFItem::GetName(uint16_t id) const {
  const uint16_t r = IndexOf(id);
  return r == 0 ? std::string() : Records.ShortString(r, 0, 21);
}

uint16_t TFItem::GetPictureNumber(uint16_t id) const {
  return Records.Word(IndexOf(id), PictureAt);
}

int32_t TFItem::GetPictureIndex(uint16_t id) const {
  if (IndexOf(id) == 0) return PictureOrFallback("1000");
  return PictureOrFallback(std::to_string(GetPictureNumber(id)));
}

std::string TFItem::ByteToBits(uint8_t value, bool reversed) {
  std::string bits(8, '0');
  // Value 5 gives "00000101", or "10100000" when reversed.
  for (size_t i = 0; i < 8; ++i)
    if (value & (1u << i)) bits[reversed ? i : 7 - i] = '1';
  return bits;
}
