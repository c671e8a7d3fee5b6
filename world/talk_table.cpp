#include "world/talk_table.h"

#include <algorithm>
#include <cstring>

#include "items/record_file.h"
#include "platform/codepage.h"

TFTalk* FTalk = nullptr;
std::array<uint16_t, 65536> TalkIndex{};

namespace {

constexpr uint16_t TalkVersion = 2;
constexpr uint16_t FormattedTalkId = 33108;
constexpr int32_t FormattedTalkValue = 195;
// The halving stops once this few records are left; they are scanned.
constexpr int32_t ScanSpan = 14;

const TTableFile TalkTableFile{
    .Name = "Talk.Dat", .RecordSize = TalkRecordSize, .Rows = size_t(TalkRecordLimit)};
const char* const TalkWrongVersion = "Talk.dat 版本不符, 請立刻更新";

// The text with its first integer specifier (%d or %u, with an optional
// "-" and width) given the value; "%%" is one "%". Every other "%" and
// whatever follows it stays as text, so that no record can make the
// formatting read an argument it was not given.
std::string FormatOneInteger(const std::string& text, int32_t value) {
  std::string out;
  bool used = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    size_t j = i + 1;
    const bool left = j < text.size() && text[j] == '-';
    if (left) ++j;
    size_t width = 0;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9' && width < 1000)
      width = width * 10 + size_t(text[j++] - '0');
    if (used || j >= text.size() || (text[j] != 'd' && text[j] != 'u')) {
      out += '%';
      continue;
    }
    std::string number = std::to_string(value);
    if (number.size() < width)
      number = left ? number + std::string(width - number.size(), ' ')
                    : std::string(width - number.size(), ' ') + number;
    out += number;
    used = true;
    i = j;
  }
  return out;
}

TTalkRecord DecodeTalkRecord(const uint8_t* raw) {
  TTalkRecord r;
  r.Id = uint16_t(raw[0] | raw[1] << 8);
  r.Text.assign(reinterpret_cast<const char*>(raw + 3), std::min<size_t>(raw[2], TalkTextLimit));
  return r;
}

}  // namespace

TFTalk::TFTalk() : Records(size_t(TalkRecordLimit) + 1) {}

// The records' fields are stored plain in the files this client reads.
void TFTalk::Unscramble(uint8_t*) {}

void TFTalk::LoadFromFile(const std::string& Path) {
  // Cleared as one block: the index has 65,536 entries and is filled anew
  // at every reading.
  std::memset(TalkIndex.data(), 0, sizeof(TalkIndex));
  std::vector<uint8_t> bytes = ReadWholeRecords(TalkTableFile, Path);
  const size_t count = bytes.size() / TalkRecordSize;
  RecordCount = count == 0 ? 0 : uint16_t(count - 1);
  if (count > 0) {
    const bool current = DecodeTalkRecord(bytes.data()).Id == TalkVersion;
    if (!current) ShowTableError(TalkTableFile, TalkWrongVersion);
    for (size_t i = 0; i < count; ++i) {
      uint8_t* raw = bytes.data() + i * TalkRecordSize;
      if (current && i > 0) Unscramble(raw);
      Records[i] = DecodeTalkRecord(raw);
    }
    if (current) {
      for (size_t i = 1; i < count; ++i) ReplaceText(cp950("換20顆"), cp950("換30顆"), int32_t(i));
      Records[0].Id = 0;
    }
  }

  heldRecords_ = std::max(heldRecords_, count);
  for (size_t i = 0; i < heldRecords_; ++i)
    if (Records[i].Id != 0) TalkIndex[Records[i].Id] = SearchId(Records[i].Id);

  if (const uint16_t n = TalkIndex[FormattedTalkId]) {
    std::string& text = Records[n].Text;
    text = FormatOneInteger(text, FormattedTalkValue).substr(0, TalkTextLimit);
  }
}

uint16_t TFTalk::IndexOfId(uint16_t Id) const {
  return TalkIndex[Id];
}

std::string TFTalk::TextOfId(uint16_t Id) const {
  const uint16_t record = SearchId(Id);
  return record == 0 || record >= Records.size() ? std::string() : Records[record].Text;
}

uint16_t TFTalk::SearchId(uint16_t Key) const {
  int32_t lo = 0, hi = RecordCount;
  for (int32_t round = 0; hi - lo >= ScanSpan && round <= RecordCount; ++round) {
    const int32_t mid = lo + (hi - lo) / 2;
    const uint16_t id = Records[size_t(mid)].Id;
    if (id < Key) lo = mid + 1;
    if (id > Key) hi = mid - 1;
    if (id == Key) return uint16_t(mid);
  }
  for (int32_t i = std::max(lo, 0); i <= hi && i <= TalkRecordLimit; ++i)
    if (Records[size_t(i)].Id == Key) return uint16_t(i);
  return 0;
}

void TFTalk::ReplaceText(const std::string& Old, const std::string& New, int32_t Record) {
  if (Record < 0 || Record > TalkRecordLimit || Old.empty()) return;
  std::string& text = Records[size_t(Record)].Text;
  const size_t at = text.find(Old);
  if (at == std::string::npos) return;
  text.replace(at, Old.size(), New);
  if (text.size() > TalkTextLimit) text.resize(TalkTextLimit);
}
