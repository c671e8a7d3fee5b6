#include "items/goods_sale_table.h"

const TTableFile TFGoodsSale::File{"GS.Dat", TTableFolder::Working, RecordSize, Rows};

namespace {
// Every field is stored as it is used.
void UnscrambleGoodsSale(uint8_t*, size_t) {}
}  // namespace

void TFGoodsSale::AfterRead(TRecords& records) {
  UnscrambleRows(records, UnscrambleGoodsSale);
}
