#pragma once
// The item tables: items (TFItem, Data\Item.Dat), marks, compound recipes,
// bliss bags, suits, scene settings, weapon bodies, ranks, the forbidden
// words (TEp_Taboo) and the scenes (TEp_Scene). Until they are read, each
// table is empty.
#include <array>
#include <cstdint>
#include <map>
#include <string>

// One record of Item.Dat.
using TItemRecord = std::array<uint8_t, 370>;

class TFItem {
 public:
  void LoadFromFile(const std::string&) {}
  // The record of an item id; null when the table has none.
  const TItemRecord* Record(uint16_t itemId) const;
  std::map<uint16_t, TItemRecord> Records;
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

class TEp_Scene {
 public:
  void LoadFromFile() {}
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
