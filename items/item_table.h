#pragma once
// The item table (TFItem, global FItem, Data\Item.Dat): every item id with
// its name, picture, kind, rules, prices and flags, read once at start-up.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "items/record_file.h"

// One record of Item.Dat.
using TItemRecord = std::array<uint8_t, 370>;

class TFItem : public TRecordTable {
 public:
  static constexpr size_t RecordSize = 370;
  static constexpr size_t Rows = 10000;
  static constexpr uint32_t Version = 2;
  static const TTableFile File;
  // Record offsets the getters read.
  static constexpr size_t CategoryAt = 21, IdAt = 22, PictureAt = 24, KindAt = 48, UseKindAt = 49,
                          RequiredLevelAt = 83, VersionAt = 84, RestrictionsAt = 93, LinkIdAt = 103,
                          TradeFlagsAt = 111, FigureAt = 28, GrowthGradeAt = 47;
  // Restriction flags.
  static constexpr uint8_t LostWhenThrown = 0x01;

  TFItem();
  // The record number of the id, 0 when the table has no such item.
  uint16_t IndexOf(uint16_t id) const { return index_[id]; }
  // The whole record; the header for an id the table does not hold.
  void GetRecord(uint16_t id, TItemRecord& record) const;
  // The record of an id; null when the table has none.
  const TItemRecord* Record(uint16_t id) const;
  // The picture store's index of the item's picture, or of the picture
  // "1000" when the id or its picture is missing.
  int32_t GetPictureIndex(uint16_t id) const;
  // The picture number of the record an id reads (the header's for an
  // unknown id).
  uint16_t GetPictureNumber(uint16_t id) const;
  // Each of these is 0 (or empty) for an id the table does not hold.
  std::string GetName(uint16_t id) const;
  uint8_t GetKind(uint16_t id) const { return Field(id, KindAt); }
  uint8_t GetCategory(uint16_t id) const { return Field(id, CategoryAt); }
  uint8_t GetUseKind(uint16_t id) const { return Field(id, UseKindAt); }
  uint8_t GetRequiredLevel(uint16_t id) const { return Field(id, RequiredLevelAt); }
  uint8_t GetRestrictions(uint16_t id) const { return Field(id, RestrictionsAt); }
  uint8_t GetTradeFlags(uint16_t id) const { return Field(id, TradeFlagsAt); }
  uint8_t GetGrowthGrade(uint16_t id) const { return Field(id, GrowthGradeAt); }
  uint16_t GetLinkId(uint16_t id) const;
  // The price NPC shops sell the item at (the header's field there is the version).
  uint32_t GetPrice(uint16_t id) const;
  // The price NPC shops pay for the item.
  uint32_t GetSalePrice(uint16_t id) const;
  static constexpr size_t SalePriceAt = 88;
  // The price in battle points of the battle gift exchange (16-bit); 0: no gift.
  static constexpr size_t BattlePriceAt = 108;
  // The figure a worn item adds to a player of body type 1 or 2; 1000 (no
  // figure) for an id the table does not hold and for any other body type.
  uint16_t GetFigure(uint16_t id, uint8_t bodyType) const;
  // The nine-digit look number that a worn item gives dye group 1..4 of body type 1 or 2: eight
  // i32 from offset 50, group by group, body type 1 first; 0 for an id the table does not hold
  // or any other group or body type.
  int32_t GetLookNumber(uint16_t id, uint8_t group, uint8_t bodyType) const;
  static constexpr size_t LooksAt = 50;
  // Eight "0" and "1" digits: the highest bit first, or reversed the lowest.
  static std::string ByteToBits(uint8_t value, bool reversed);

 protected:
  void AfterRead(TRecords& records) override;
  void AfterLoad() override;

 private:
  uint8_t Field(uint16_t id, size_t at) const;
  TIdIndex index_;  // record number by item id
  std::vector<TItemRecord> records_;
};

extern TFItem* FItem;
