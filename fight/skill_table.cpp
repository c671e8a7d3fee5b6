#include "fight/skill_table.h"

TFSkill* FSkill = nullptr;

const TTableFile TFSkill::File{"Skill.Dat", TTableFolder::Program, RecordSize, Rows};

namespace {
// The names, the texts and the numbers are stored as they are used.
void UnscrambleSkill(uint8_t*, size_t) {}
}  // namespace

void TFSkill::AfterRead(TRecords& records) {
  CheckVersion(records.Cardinal(0, VersionAt), Version, "Skill.dat 版本不符, 請立刻更新");
  UnscrambleRows(records, UnscrambleSkill);
  records.SetCardinal(0, VersionAt, 0);
}
