#include "items/taboo_table.h"

TEp_Taboo* Ep_Taboo = nullptr;

const TTableFile TEp_Taboo::TwFile{"QxoTw.Dat", TTableFolder::Program, RecordSize, Rows};
// The Chinese list reports its read errors under the Thai list's name.
const TTableFile TEp_Taboo::CnFile{"QxoCn.Dat", TTableFolder::Program, RecordSize, Rows, false,
                                   "QxoTw.Dat"};

namespace {
// The word characters are stored as they are used.
void UnscrambleTaboo(uint8_t*, size_t) {}

// Code page 874 has case only in its Latin half; Thai characters stay.
std::string LowerLatin(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return text;
}
}  // namespace

void TEp_Taboo::LoadFromFile(int32_t variant) {
  if (variant != 0 && variant != 1) return;
  SelectFile(variant == 0 ? CnFile : TwFile);
  TRecordTable::LoadFromFile();
}

void TEp_Taboo::AfterRead(TRecords& records) {
  UnscrambleRows(records, UnscrambleTaboo);
}

int32_t TEp_Taboo::FindTabooWord(const std::string& text) const {
  const std::string lowered = LowerLatin(text);
  for (size_t i = 1; i <= Records.RowCount; ++i) {
    const std::string word = Records.ShortString(i, 0, RecordSize);
    if (!word.empty() && lowered.find(word) != std::string::npos) return int32_t(i);
  }
  return 0;
}
