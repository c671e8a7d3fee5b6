#pragma once
// The item tables: items (TFItem, Data\Item.Dat), marks, compound recipes,
// bliss bags, suits, scene settings, weapon bodies, ranks, the forbidden
// words (TEp_Taboo) and the scenes (TEp_Scene). Until they are read, each
// table is empty.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

// One record of Item.Dat.
using TItemRecord = std::array<uint8_t, 370>;

class TFItem {
 public:
  void LoadFromFile(const std::string&) {}
  // The record of an item id; null when the table has none.
  const TItemRecord* Record(uint16_t itemId) const;
  // The item's name (the short string at offset 0); empty for an id the
  // table does not hold.
  std::string GetName(uint16_t itemId) const;
  std::map<uint16_t, TItemRecord> Records;
  // The equipment slot 0..6 of an item and its picture; the record fields
  // that hold them are not decoded yet, so no item has either.
  static constexpr uint8_t NoItemKind = 255;
  uint8_t GetKind(uint16_t) const { return NoItemKind; }
  int32_t GetPictureIndex(uint16_t) const { return -1; }
};

class TFMark {
 public:
  void LoadFromFile(const std::string&) {}
};

class TFCompound {
 public:
  void LoadFromFile(const std::string&) {}
};

class TFBlissBag {
 public:
  void LoadFromFile(const std::string&) {}
};

class TFSuit {
 public:
  void LoadFromFile(const std::string&) {}
};

class TFSceneSet {
 public:
  void LoadFromFile(const std::string&) {}
};

class TFWeapBody {
 public:
  void LoadFromFile(const std::string&) {}
};

class TFRank {
 public:
  void LoadFromFile(const std::string&) {}
};

class TEp_Taboo {
 public:
  // Variant 1 reads QxoTw.Dat, 0 QxoCn.Dat.
  void LoadFromFile(int32_t) {}
};

// The fields of a scene record that its readers use.
struct TSceneRecord {
  uint16_t First = 0;  // the record's first 16-bit field
  std::string Name;    // at most 20 characters
};

class TEp_Scene {
 public:
  void LoadFromFile() {}
  // Records by scene id and sub-number.
  std::map<std::pair<uint16_t, uint8_t>, TSceneRecord> Records;
  // A copy of the record; zeros when the table has none.
  TSceneRecord GetRecord(uint16_t id, uint8_t subNumber) const {
    const auto it = Records.find({id, subNumber});
    return it == Records.end() ? TSceneRecord{} : it->second;
  }
};

extern TFItem* FItem;
extern TFMark* FMark;
extern TFCompound* FCompound;
extern TFBlissBag* FBlissBag;
extern TFSuit* FSuit;
extern TFSceneSet* FSceneSet;
extern TFWeapBody* FWeapBody;
extern TFRank* FRank;
extern TEp_Taboo* Ep_Taboo;
extern TEp_Scene* Ep_Scene;
