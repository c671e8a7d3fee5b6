#include "items/scene_set_table.h"

TFSceneSet* FSceneSet = nullptr;

// A missing file is no fault: no map then has rules.
const TTableFile TFSceneSet::File{"SceneSet.Dat", TTableFolder::Working, RecordSize, Rows, true};

namespace {
// The scene number and bytes A and B are stored as they are used.
void UnscrambleSceneSet(uint8_t*, size_t) {}
}  // namespace

void TFSceneSet::AfterRead(TRecords& records) {
  UnscrambleRows(records, UnscrambleSceneSet);
}

uint16_t TFSceneSet::IndexOf(uint16_t scene) const {
  for (size_t i = 1; i <= Records.RowCount; ++i)
    if (Records.Word(i, 0) == scene) return uint16_t(i);
  return 0;
}

bool TFSceneSet::Holds(uint16_t scene, size_t at, uint8_t mask) const {
  const uint16_t row = IndexOf(scene);
  return row != 0 && (Records.Byte(row, at) & mask) == mask;
}

bool TFSceneSet::IsActionBlocked(uint16_t scene, uint8_t mask) const {
  return Holds(scene, 2, mask);
}

bool TFSceneSet::IsForbidden(uint16_t scene, uint8_t mask) const {
  return Holds(scene, 3, mask);
}

uint8_t TFSceneSet::GetFlagsC(uint16_t scene) const {
  const uint16_t row = IndexOf(scene);
  return row == 0 ? 0 : Records.Byte(row, 4) & 0x3F;
}
