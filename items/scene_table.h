#pragma once
// The scene names (TEp_Scene, global Ep_Scene, Data\Scene.Dat): the title
// of an event map by map number and sub-number.
#include <array>
#include <cstdint>
#include <string>

#include "items/record_file.h"

class TEp_Scene : public TRecordTable {
 public:
  static constexpr size_t RecordSize = 134;
  static constexpr size_t Rows = 8000;
  static constexpr uint16_t Version = 1;
  static const TTableFile File;
  using TRecord = std::array<uint8_t, RecordSize>;

  TEp_Scene() : TRecordTable(File) {}
  // The row 1..RowCount with both numbers, 0 when none. Rows are sorted by
  // scene number; a scene's sub-numbers stand in any order.
  uint16_t FindIndex(uint16_t scene, uint8_t subNumber) const;
  // The row found, or zeros.
  void GetRecord(uint16_t scene, uint8_t subNumber, TRecord& record) const;
  // The name of a record: at most 20 characters at offset 3.
  static std::string NameOf(const TRecord& record);

 protected:
  void AfterRead(TRecords& records) override;
};

extern TEp_Scene* Ep_Scene;
