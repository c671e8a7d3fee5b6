#pragma once
// The task table (TFMark, global FMark, Data\Mark.Dat): each task's id, the
// number of the task flag that records it, its name and description. The
// file keeps its tasks in ascending order of id.
#include <cstdint>
#include <string>
#include <vector>

#include "items/record_file.h"

class TFMark : public TRecordTable {
 public:
  static constexpr size_t RecordSize = 516;
  static constexpr size_t Rows = 3000;
  static constexpr uint16_t Version = 2;
  static constexpr size_t NameAt = 0, IdAt = 256, MarkNoAt = 258, DescriptionAt = 261;
  static const TTableFile File;

  TFMark();
  // The record of a task id, from the index; 0 when none.
  uint16_t IndexOf(uint16_t id) const { return index_[id]; }
  // The first record 0..RowCount with that flag number, 0 when none.
  uint16_t IndexOfMarkNo(uint16_t markNo) const;
  // The record of a task id by halving the sorted records, then scanning
  // fewer than 14; 0 when not found.
  uint16_t FindById(uint16_t id) const;
  std::string GetNameById(uint16_t id) const;
  std::string GetNameByMarkNo(uint16_t markNo) const;
  uint16_t GetMarkNo(size_t record) const { return Records.Word(record, MarkNoAt); }
  std::string GetDescription(size_t record) const {
    return Records.ShortString(record, DescriptionAt, 255);
  }

 protected:
  void AfterRead(TRecords& records) override;
  void AfterLoad() override;

 private:
  std::string NameOf(uint16_t record) const;
  TIdIndex index_;
};

extern TFMark* FMark;
