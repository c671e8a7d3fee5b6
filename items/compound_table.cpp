#include "items/compound_table.h"

#include <string>
#include <utility>

TFCompound* FCompound = nullptr;

const TTableFile TFCompound::File{"Compound.Dat", TTableFolder::Program, RecordSize, Rows};

namespace {
// The product id and the six bytes are stored as they are used.
void UnscrambleCompound(uint8_t*, size_t) {}
}  // namespace

void TFCompound::AfterRead(TRecords& records) {
  CheckVersion(records.Word(0, 0), Version, "Compound.dat 版本不符, 請立刻更新");
  UnscrambleRows(records, UnscrambleCompound);
  records.SetWord(0, 0, 0);
}

TCompoundKey TFCompound::MakeKey(std::array<uint8_t, 3> m, std::array<uint8_t, 3> c) {
  // The exchange sort leaves equal materials where they stand.
  for (size_t i = 0; i < 3; ++i)
    for (size_t j = i + 1; j < 3; ++j)
      if (m[i] > m[j]) {
        std::swap(m[i], m[j]);
        std::swap(c[i], c[j]);
      }
  const std::string digits = std::to_string(m[0]) + std::to_string(m[1]) + std::to_string(m[2]);
  return {0, uint32_t(std::stoul(digits)), c};
}

void TFCompound::AfterLoad() {
  const size_t n = Records.RowCount;
  Keys.assign(n + 1, TCompoundKey{});
  for (size_t r = 1; r <= n; ++r) {
    Keys[r] = MakeKey({Records.Byte(r, 2), Records.Byte(r, 3), Records.Byte(r, 4)},
                      {Records.Byte(r, 5), Records.Byte(r, 6), Records.Byte(r, 7)});
    Keys[r].Product = Records.Word(r, 0);
  }
  // The same exchange sort over the entries: where equal keys end up follows
  // from it, and the mixing window's listing shows that order.
  for (size_t i = 1; i <= n; ++i)
    for (size_t j = i + 1; j <= n; ++j)
      if (Keys[i].Key > Keys[j].Key) std::swap(Keys[i], Keys[j]);
}
