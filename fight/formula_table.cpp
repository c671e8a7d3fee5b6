/*
 * Fills the fixed-size growth record from the bytes of Formula.Dat, after which the getters decode
 * their numbers from it at each call.
 */
#include "fight/formula_table.h"

#include <algorithm>
#include <bit>

#include "platform/codepage.h"
#include "platform/dialogs.h"
#include "platform/files.h"

TFormula* FFormula = nullptr;

namespace {
// The table messages are Traditional Chinese, whatever the player's language.
void TellFormula(const char* utf8) {
  ShowMessage(cp950(utf8), CP_BIG5);
}
}  // namespace

// Both failures return before ReadRecord, so Record keeps the values it had.
void TFormula::LoadFromFile() {
  const std::string path = AppPath + "\\Data\\Formula.Dat";
  if (!FileExists(path)) {
    TellFormula("Formula.Dat檔不存在");
    return;
  }
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) {
    TellFormula("讀Formula.Dat檔錯誤");
    return;
  }
  ReadRecord(bytes);
}

void TFormula::ReadRecord(const std::string& bytes) {
  const size_t n = std::min(bytes.size(), RecordSize);
  // Cleared first, so after a short file the fields past its end read 0, not an earlier load's
  // values.
  Record.fill(0);
  std::copy_n(bytes.begin(), n, Record.begin());
  if (n < RecordSize) TellFormula("讀Formula.Dat檔錯誤");
}

uint32_t TFormula::ExpAddend() const {
  return uint32_t(Word(ExpAddendAt)) | uint32_t(Word(ExpAddendAt + 2)) << 16;
}

double TFormula::Double(size_t at) const {
  uint64_t bits = 0;
  for (size_t i = 0; i < 8; ++i) bits |= uint64_t(Record[at + i]) << (8 * i);
  return std::bit_cast<double>(bits);
}
