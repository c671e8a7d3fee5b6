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
  // Each step goes one grade back; the depth bounds a chain that loops.
  for (uint32_t d = depth; d <= DeepestGrade && id != 0; ++d) {
    size_t found = 0;
    for (size_t r = 1; r <= Rows && found == 0; ++r)
      if (Records.Word(r, NextGradeAt) == id) found = r;
    if (found == 0) return id;
    const uint16_t previous = Records.Word(found, IdAt);
    if (Records.Word(found, NextGradeAt) == previous) return id;
    id = previous;
  }
  return id;
}
