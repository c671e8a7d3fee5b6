#pragma once
// Writes the game's record tables (Data\*.Dat): one generic writer of
// fixed-size records, record 0 the header, and a builder per layout that
// fills one row field by field. The fields are written plain, as the client
// reads them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One record, built by offset; a field past the record is dropped.
class TRecordBuilder {
 public:
  explicit TRecordBuilder(size_t size) : bytes_(size, '\0') {}
  TRecordBuilder& U8(size_t at, uint8_t v);
  TRecordBuilder& U16(size_t at, uint16_t v);
  TRecordBuilder& U32(size_t at, uint32_t v);
  // An IEEE double, little-endian.
  TRecordBuilder& F64(size_t at, double v);
  // A length byte, then the text, cut to width - 1 characters.
  TRecordBuilder& Short(size_t at, const std::string& text, size_t width);
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

class TRecordFileWriter {
 public:
  explicit TRecordFileWriter(size_t recordSize) : recordSize_(recordSize), header_(recordSize) {}
  // The header record (all zero until set).
  TRecordBuilder& Header() { return header_; }
  // Appends a row of zeros to fill, or a row already built.
  TRecordBuilder& Row();
  TRecordFileWriter& Add(const TRecordBuilder& row);
  // Appends raw bytes after the records (a partial record).
  TRecordFileWriter& Tail(const std::string& bytes);
  std::string Bytes() const;
  size_t RecordSize() const { return recordSize_; }

 private:
  size_t recordSize_;
  TRecordBuilder header_;
  std::vector<TRecordBuilder> rows_;
  std::string tail_;
};

// The builders, one per layout; each gives a writer with its header set
// where the file has a version.
namespace table_rows {
TRecordFileWriter WeapBodyFile();
// Every code of rows 1..40, columns 1..40 set from its row and column.
TRecordFileWriter WeapBodyFileOf(uint16_t (*code)(uint8_t row, uint8_t column));
TRecordBuilder Suit(const std::string& name, uint8_t pieces,
                    std::array<std::array<uint16_t, 3>, 3> bonuses = {});
TRecordBuilder Rank(const std::string& name, uint16_t threshold,
                    std::array<std::pair<uint8_t, uint32_t>, 4> entries = {});
struct TBagContent {
  uint16_t ItemId = 0;
  uint8_t Count = 0;
};
TRecordBuilder BlissBag(uint16_t bagId, uint8_t kinds, const std::vector<TBagContent>& contents);
TRecordBuilder Goods(uint8_t category, uint8_t page, uint8_t position, uint16_t itemId);
// A point shop goods record with its price, pieces per purchase, stock and badge.
TRecordBuilder ShopGoods(uint8_t category, uint8_t sub, uint8_t position, uint16_t itemId,
                         uint16_t price, uint8_t amount = 1, uint8_t stock = 255,
                         uint8_t badge = 0);
TRecordBuilder SceneSet(uint16_t scene, uint8_t a, uint8_t b, uint8_t c);
TRecordFileWriter SceneFile(uint16_t version = 1);
TRecordBuilder Scene(uint16_t scene, uint8_t subNumber, const std::string& name);
TRecordBuilder Taboo(const std::string& word);
TRecordFileWriter CompoundFile(uint16_t version = 2);
TRecordBuilder Compound(uint16_t product, std::array<uint8_t, 3> materials,
                        std::array<uint8_t, 3> counts);
TRecordFileWriter ItemFile(uint32_t version = 2);
// An item record, its fields set by name.
class TItemRow : public TRecordBuilder {
 public:
  explicit TItemRow(uint16_t id);
  TItemRow& Name(const std::string& v);
  TItemRow& Picture(uint16_t v);
  TItemRow& Kind(uint8_t v);
  // The figures worn by body type 1 and body type 2.
  TItemRow& Figures(uint16_t bodyType1, uint16_t bodyType2);
  // The look number the worn item gives dye group 1..4 of body type 1 or 2.
  TItemRow& Look(uint8_t group, uint8_t bodyType, uint32_t v);
  TItemRow& Category(uint8_t v);
  TItemRow& UseKind(uint8_t v);
  TItemRow& RequiredLevel(uint8_t v);
  TItemRow& Restrictions(uint8_t v);
  TItemRow& TradeFlags(uint8_t v);
  TItemRow& LinkId(uint16_t v);
  // 1 men only, 2 women only.
  TItemRow& Sex(uint8_t v);
  TItemRow& RebirthNeeded(uint8_t v);
  TItemRow& TaskId(uint16_t v);
  TItemRow& BattlePrice(uint16_t v);
  TItemRow& Description(const std::string& v);
};
TItemRow Item(uint16_t id);
TRecordFileWriter MarkFile(uint16_t version = 2);
TRecordBuilder Mark(uint16_t id, uint16_t markNo, const std::string& name,
                    const std::string& description = {});
TRecordBuilder RollEgg(uint8_t group, uint16_t itemId, uint16_t count);
}  // namespace table_rows
