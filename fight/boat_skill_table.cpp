#include "fight/boat_skill_table.h"

TFBoatSkill* FBoatSkill = nullptr;

const TTableFile TFBoatSkill::File{"Skill2.Dat", TTableFolder::Program, RecordSize, Rows};

namespace {
// The names, the texts and the numbers are stored as they are used.
void UnscrambleBoatSkill(uint8_t*, size_t) {}
}  // namespace

void TFBoatSkill::AfterRead(TRecords& records) {
  UnscrambleRows(records, UnscrambleBoatSkill);
}

uint16_t TFBoatSkill::BaseGradeOf(uint16_t id, uint8_t depth) const {
  const auto word = [](const uint8_t* record, size_t at) {
    return uint16_t(record[at] | record[at + 1] << 8);
  };
  // Each step goes one grade back; the depth bounds a chain that loops. Records past those read
  // are zeros and name no grade.
  for (uint32_t d = depth; d <= DeepestGrade && id != 0; ++d) {
    const uint8_t* found = nullptr;
    for (size_t r = 1; r <= Records.RowCount && !found; ++r)
      if (const uint8_t* record = Records.Record(r); word(record, NextGradeAt) == id)
        found = record;
    if (!found) return id;
    const uint16_t previous = word(found, IdAt);
    if (word(found, NextGradeAt) == previous) return id;
    id = previous;
  }
  return id;
}
