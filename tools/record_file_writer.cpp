/*
 * Builds fixed-size little-endian records in memory and joins them into the bytes of a table;
 * writing them to disk is left to the caller. Every field setter ends in U8, the one place that
 * stores into a record, so its bounds check covers them all. The table_rows functions put fields
 * at fixed offsets and return either a writer or a single record to pass to Add. Bytes that no
 * setter reaches stay zero.
 */
#include "tools/record_file_writer.h"

#include <algorithm>
#include <bit>
#include <utility>

// The check is per byte, so a wider field that straddles the end is stored in part: U16(4, 0x0102)
// on a 5-byte record keeps 0x02 and drops 0x01.
TRecordBuilder& TRecordBuilder::U8(size_t at, uint8_t v) {
  if (at < bytes_.size()) bytes_[at] = char(v);
  return *this;
}

TRecordBuilder& TRecordBuilder::U16(size_t at, uint16_t v) {
  return U8(at, uint8_t(v)).U8(at + 1, uint8_t(v >> 8));
}

TRecordBuilder& TRecordBuilder::U32(size_t at, uint32_t v) {
  return U16(at, uint16_t(v)).U16(at + 2, uint16_t(v >> 16));
}

TRecordBuilder& TRecordBuilder::F64(size_t at, double v) {
  const uint64_t bits = std::bit_cast<uint64_t>(v);
  return U32(at, uint32_t(bits)).U32(at + 4, uint32_t(bits >> 32));
}

// A zero width returns early because width - 1 would wrap to a huge limit. The cut counts bytes,
// not letters, and the length byte holds at most 255, so width must not exceed 256. Bytes after
// the text are not cleared.
TRecordBuilder& TRecordBuilder::Short(size_t at, const std::string& text, size_t width) {
  if (width == 0) return *this;
  const size_t n = std::min(text.size(), width - 1);
  U8(at, uint8_t(n));
  for (size_t i = 0; i < n; ++i) U8(at + 1 + i, uint8_t(text[i]));
  return *this;
}

// The reference points into rows_, so the next Row or Add may invalidate it; finish one row before
// asking for another.
TRecordBuilder& TRecordFileWriter::Row() {
  rows_.emplace_back(recordSize_);
  return rows_.back();
}

// Copying into a fresh row pads a short record with zeros and cuts a long one, which keeps the
// file's record size uniform. Do not pass a row owned by this same writer: appending may move it
// before it is read.
TRecordFileWriter& TRecordFileWriter::Add(const TRecordBuilder& row) {
  TRecordBuilder& r = Row();
  const std::string& b = row.Bytes();
  for (size_t i = 0; i < std::min(b.size(), recordSize_); ++i) r.U8(i, uint8_t(b[i]));
  return *this;
}

TRecordFileWriter& TRecordFileWriter::Tail(const std::string& bytes) {
  tail_ += bytes;
  return *this;
}

std::string TRecordFileWriter::Bytes() const {
  std::string out = header_.Bytes();
  for (const TRecordBuilder& r : rows_) out += r.Bytes();
  return out + tail_;
}

namespace table_rows {
TRecordFileWriter WeapBodyFile() {
  return TRecordFileWriter(82);
}

// The header is record 0, so row n lands in record n. Column 40 fills bytes 80 and 81, the end of
// the record; bytes 0 and 1 stay zero.
TRecordFileWriter WeapBodyFileOf(uint16_t (*code)(uint8_t, uint8_t)) {
  TRecordFileWriter w(82);
  for (uint8_t row = 1; row <= 40; ++row) {
    TRecordBuilder& r = w.Row();
    for (uint8_t column = 1; column <= 40; ++column) r.U16(size_t(column) * 2, code(row, column));
  }
  return w;
}

// Each bonus takes four bytes from 22, the last ending at 34. Its first two values are narrowed to
// one byte, so they must stay below 256.
TRecordBuilder Suit(const std::string& name, uint8_t pieces,
                    std::array<std::array<uint16_t, 3>, 3> bonuses) {
  TRecordBuilder r(34);
  r.Short(0, name, 21).U8(21, pieces);
  for (size_t i = 0; i < 3; ++i)
    r.U8(22 + i * 4, uint8_t(bonuses[i][0]))
        .U8(23 + i * 4, uint8_t(bonuses[i][1]))
        .U16(24 + i * 4, bonuses[i][2]);
  return r;
}

TRecordBuilder Rank(const std::string& name, uint16_t threshold,
                    std::array<std::pair<uint8_t, uint32_t>, 4> entries) {
  TRecordBuilder r(43);
  r.Short(0, name, 21).U16(21, threshold);
  for (size_t i = 0; i < 4; ++i)
    r.U8(23 + i * 5, entries[i].first).U32(24 + i * 5, entries[i].second);
  return r;
}

TRecordBuilder BlissBag(uint16_t bagId, uint8_t kinds, const std::vector<TBagContent>& contents) {
  TRecordBuilder r(190);
  // Thirty entries of six bytes from offset 10 end exactly at 190. The stored count is the capped
  // one, so it matches the entries written.
  const size_t n = std::min<size_t>(contents.size(), 30);
  r.U16(0, bagId).U8(2, uint8_t(n)).U8(3, kinds);
  for (size_t i = 0; i < n; ++i)
    r.U16(10 + i * 6, contents[i].ItemId).U8(12 + i * 6, contents[i].Count);
  return r;
}

TRecordBuilder Goods(uint8_t category, uint8_t page, uint8_t position, uint16_t itemId) {
  TRecordBuilder r(11);
  r.U8(1, category).U8(2, page).U8(3, position).U16(4, itemId);
  return r;
}

TRecordBuilder ShopGoods(uint8_t category, uint8_t sub, uint8_t position, uint16_t itemId,
                         uint16_t price, uint8_t amount, uint8_t stock, uint8_t badge) {
  TRecordBuilder r = Goods(category, sub, position, itemId);
  r.U8(6, amount).U16(7, price).U8(9, stock).U8(10, badge);
  return r;
}

TRecordBuilder SceneSet(uint16_t scene, uint8_t a, uint8_t b, uint8_t c) {
  TRecordBuilder r(5);
  r.U16(0, scene).U8(2, a).U8(3, b).U8(4, c);
  return r;
}

TRecordFileWriter SceneFile(uint16_t version) {
  TRecordFileWriter w(134);
  w.Header().U16(0, version);
  return w;
}

TRecordBuilder Scene(uint16_t scene, uint8_t subNumber, const std::string& name) {
  TRecordBuilder r(134);
  r.U16(0, scene).U8(2, subNumber).Short(3, name, 21);
  return r;
}

TRecordBuilder Taboo(const std::string& word) {
  TRecordBuilder r(31);
  r.Short(0, word, 31);
  return r;
}

TRecordFileWriter CompoundFile(uint16_t version) {
  TRecordFileWriter w(8);
  w.Header().U16(0, version);
  return w;
}

TRecordBuilder Compound(uint16_t product, std::array<uint8_t, 3> materials,
                        std::array<uint8_t, 3> counts) {
  TRecordBuilder r(8);
  r.U16(0, product);
  for (size_t i = 0; i < 3; ++i) r.U8(2 + i, materials[i]).U8(5 + i, counts[i]);
  return r;
}

TRecordFileWriter ItemFile(uint32_t version) {
  TRecordFileWriter w(370);
  w.Header().U32(84, version);
  return w;
}

TItemRow::TItemRow(uint16_t id) : TRecordBuilder(370) {
  U16(22, id);
}
// The named setters return TItemRow, but the inherited U8, U16 and U32 return the base, so in a
// chain the named ones must come first.
TItemRow& TItemRow::Name(const std::string& v) {
  Short(0, v, 21);
  return *this;
}
TItemRow& TItemRow::Picture(uint16_t v) {
  U16(24, v);
  return *this;
}
TItemRow& TItemRow::Figures(uint16_t bodyType1, uint16_t bodyType2) {
  U16(28, bodyType1);
  U16(30, bodyType2);
  return *this;
}
// A group or body type out of range is ignored, which also keeps the subtractions from wrapping.
// Group 4, body type 2 gives 50 + 24 + 4 = 78.
TItemRow& TItemRow::Look(uint8_t group, uint8_t bodyType, uint32_t v) {
  if (group >= 1 && group <= 4 && (bodyType == 1 || bodyType == 2))
    U32(50 + 8 * size_t(group - 1) + 4 * size_t(bodyType - 1), v);
  return *this;
}
TItemRow& TItemRow::Kind(uint8_t v) {
  U8(48, v);
  return *this;
}
TItemRow& TItemRow::Category(uint8_t v) {
  U8(21, v);
  return *this;
}
TItemRow& TItemRow::UseKind(uint8_t v) {
  U8(49, v);
  return *this;
}
TItemRow& TItemRow::RequiredLevel(uint8_t v) {
  U8(83, v);
  return *this;
}
TItemRow& TItemRow::Restrictions(uint8_t v) {
  U8(93, v);
  return *this;
}
TItemRow& TItemRow::TradeFlags(uint8_t v) {
  U8(111, v);
  return *this;
}
TItemRow& TItemRow::LinkId(uint16_t v) {
  U16(103, v);
  return *this;
}

TItemRow& TItemRow::Sex(uint8_t v) {
  U8(92, v);
  return *this;
}
TItemRow& TItemRow::RebirthNeeded(uint8_t v) {
  U8(105, v);
  return *this;
}
TItemRow& TItemRow::TaskId(uint16_t v) {
  U16(106, v);
  return *this;
}

TItemRow& TItemRow::BattlePrice(uint16_t v) {
  U16(108, v);
  return *this;
}
// The last field: 115 + 255 = 370, the record's end, leaving 254 bytes of text.
TItemRow& TItemRow::Description(const std::string& v) {
  Short(115, v, 255);
  return *this;
}

TItemRow Item(uint16_t id) {
  return TItemRow(id);
}

TRecordFileWriter MarkFile(uint16_t version) {
  TRecordFileWriter w(516);
  w.Header().U16(258, version);
  return w;
}

TRecordBuilder Mark(uint16_t id, uint16_t markNo, const std::string& name,
                    const std::string& description) {
  TRecordBuilder r(516);
  r.Short(0, name, 255).U16(256, id).U16(258, markNo).Short(261, description, 255);
  return r;
}

TRecordBuilder RollEgg(uint8_t group, uint16_t itemId, uint16_t count) {
  TRecordBuilder r(7);
  r.U8(0, group).U16(1, itemId).U16(3, count);
  return r;
}
}  // namespace table_rows
