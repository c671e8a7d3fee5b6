#pragma once
// The scenes (TEp_Scene, global Ep_Scene).
#include <cstdint>
#include <map>
#include <string>
#include <utility>

// The fields of a scene record that its readers use.
struct TSceneRecord {
  uint16_t First = 0;  // the record's first 16-bit field
  std::string Name;    // at most 20 characters
};

class TEp_Scene {
 public:
  // Not built yet: reading the scene records; the table holds only the records put into it.
  void LoadFromFile() {}
  // Records by scene id and sub-number.
  std::map<std::pair<uint16_t, uint8_t>, TSceneRecord> Records;
  // A copy of the record; zeros when the table has none.
  TSceneRecord GetRecord(uint16_t id, uint8_t subNumber) const {
    const auto it = Records.find({id, subNumber});
    return it == Records.end() ? TSceneRecord{} : it->second;
  }
};

extern TEp_Scene* Ep_Scene;
