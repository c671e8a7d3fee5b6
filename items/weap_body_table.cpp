#include "items/weap_body_table.h"

TFWeapBody* FWeapBody = nullptr;

const TTableFile TFWeapBody::File{
    "WeapBody.Dat", TTableFolder::Working, RecordSize, Side - 1, false,
    nullptr,        TSizeCheck::Exact,     Side};

namespace {
// The codes of rows 1..40, columns 1..40, whatever the file held, are
// stored as they are used.
void UnscrambleWeapBody(TRecords&) {}
}  // namespace

void TFWeapBody::AfterRead(TRecords& records) {
  UnscrambleWeapBody(records);
}

uint16_t TFWeapBody::GetCode(uint8_t row, uint8_t column) const {
  if (row >= Side || column >= Side) return 0;
  return Records.Word(row, size_t(column) * 2);
}
