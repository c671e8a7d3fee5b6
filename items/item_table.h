#pragma once
// The item table (TFItem, global FItem, Data\Item.Dat).
#include <array>
#include <cstdint>
#include <map>
#include <string>

// One record of Item.Dat.
using TItemRecord = std::array<uint8_t, 370>;

class TFItem {
 public:
  // Not built yet: reading Item.Dat; the table holds only the records put into it.
  void LoadFromFile(const std::string&) {}
  // The record of an item id; null when the table has none.
  const TItemRecord* Record(uint16_t itemId) const;
  // The item's name (the short string at offset 0); empty for an id the
  // table does not hold.
  std::string GetName(uint16_t itemId) const;
  std::map<uint16_t, TItemRecord> Records;
  // Not built yet: the equipment slot 0..6 of an item and its picture; the record fields
  // that hold them are not decoded, so no item has either.
  static constexpr uint8_t NoItemKind = 255;
  uint8_t GetKind(uint16_t) const { return NoItemKind; }
  int32_t GetPictureIndex(uint16_t) const { return -1; }
};

extern TFItem* FItem;
