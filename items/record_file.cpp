/*
 * Loads tables of fixed-size records from disk and gives bounds-checked access to their fields.
 * LoadFromFile goes through LoadRecordFile, which reads the bytes and hands them to
 * ReadRecordBytes; that cuts them into records, checks the size and runs the table's AfterRead.
 * ReadRecords joins at that second step with bytes it is given. AfterLoad closes both routes, and
 * TIdRecordTable uses it to build the index its look-ups need.
 */
#include "items/record_file.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "platform/codepage.h"
#include "platform/dialogs.h"
#include "platform/files.h"

namespace {
// The table messages are Traditional Chinese, whatever the player's language.
void Tell(const std::string& big5) {
  ShowMessage(big5, CP_BIG5);
}

std::string Big5(const std::string& utf8) {
  return cp950(utf8.c_str());
}

std::string ReadErrorSuffix(const TTableFile& file) {
  return Big5(std::string(" <讀") + (file.ErrorName ? file.ErrorName : file.Name) + "檔錯誤>");
}

// The count includes the header, so a table of a header and 100 rows passes Exact only when
// SizeRecords is 101.
bool SizeWrong(const TTableFile& file, size_t wholeRecords) {
  switch (file.SizeCheck) {
    case TSizeCheck::Exact:
      return wholeRecords != file.SizeRecords;
    case TSizeCheck::AtMost:
      return wholeRecords > file.SizeRecords;
    case TSizeCheck::None:
      break;
  }
  return false;
}
}  // namespace

// A record size of 0 becomes 1 because Take divides by it. zeros_ is sized from recordSize_, so
// recordSize_ must stay declared before it.
TRecords::TRecords(size_t recordSize, size_t rows)
    : recordSize_(std::max<size_t>(recordSize, 1)), rows_(rows), zeros_(recordSize_) {
  Clear();
}

// With 43-byte records and 86 bytes held, record 1 ends exactly at 86 and is returned, while
// record 2 gives the shared zeros. Do not keep the pointer across Take or Clear, which refill
// bytes_.
const uint8_t* TRecords::Record(size_t i) const {
  if ((i + 1) * recordSize_ > bytes_.size()) return zeros_.data();
  return bytes_.data() + i * recordSize_;
}

uint8_t* TRecords::Writable(size_t i) {
  if ((i + 1) * recordSize_ > bytes_.size()) return nullptr;
  return bytes_.data() + i * recordSize_;
}

uint8_t TRecords::Byte(size_t i, size_t at) const {
  return at < recordSize_ ? Record(i)[at] : 0;
}

uint16_t TRecords::Word(size_t i, size_t at) const {
  // The low byte comes first: 0x34, 0x12 reads as 0x1234. Both bytes go through Byte, so one past
  // the record's end counts as 0.
  return uint16_t(Byte(i, at) | Byte(i, at + 1) << 8);
}

uint32_t TRecords::Cardinal(size_t i, size_t at) const {
  return uint32_t(Word(i, at)) | uint32_t(Word(i, at + 2)) << 16;
}

std::string TRecords::ShortString(size_t i, size_t at, size_t width) const {
  if (width == 0 || at + width > recordSize_) return {};
  const uint8_t* field = Record(i) + at;
  // The stored length is not relied on: a field of width 21 yields at most 20 characters even when
  // its length byte says 200.
  const size_t n = std::min<size_t>(field[0], width - 1);
  return std::string(reinterpret_cast<const char*>(field + 1), n);
}

void TRecords::SetWord(size_t i, size_t at, uint16_t value) {
  uint8_t* r = Writable(i);
  if (!r || at + 2 > recordSize_) return;
  r[at] = uint8_t(value);
  r[at + 1] = uint8_t(value >> 8);
}

void TRecords::SetCardinal(size_t i, size_t at, uint32_t value) {
  SetWord(i, at, uint16_t(value));
  SetWord(i, at + 2, uint16_t(value >> 16));
}

void TRecords::Clear() {
  RowCount = 0;
  // One zeroed record always stays, so the header can be read and written even in an empty table.
  bytes_.assign(recordSize_, 0);
}

size_t TRecords::Take(const std::string& bytes) {
  const size_t whole = bytes.size() / recordSize_;
  // A longer file keeps only what the table has room for.
  const size_t kept = std::min(whole, rows_ + 1);
  bytes_.assign(bytes.begin(), bytes.begin() + std::ptrdiff_t(kept * recordSize_));
  if (bytes_.size() < recordSize_) bytes_.resize(recordSize_, 0);
  // The header is not a row: 101 kept records give 100 rows. The test for 0 keeps a file without a
  // whole record from wrapping round to 65535.
  RowCount = uint16_t(kept == 0 ? 0 : kept - 1);
  return whole;
}

std::string TablePath(const TTableFile& file) {
  const std::string base = file.Folder == TTableFolder::Working ? GetCurrentDir() : AppPath;
  return base + "\\Data\\" + file.Name;
}

void ReadRecordBytes(const TTableFile& file, const std::string& bytes, TRecords& records,
                     const TAfterRead& after) {
  records.Clear();
  try {
    const size_t whole = records.Take(bytes);
    if (SizeWrong(file, whole)) Tell(Big5(std::string(file.Name) + " size 錯誤"));
    // A wrong size does not stop this step. If it throws, the records stay as they were at that
    // moment and are not cleared.
    if (after) after(records);
  } catch (const std::exception& e) {
    Tell(e.what() + ReadErrorSuffix(file));
  }
}

TFileRead ReadTableFile(const TTableFile& file, const std::string& path, std::string& bytes) {
  bytes.clear();
  if (!FileExists(path)) {
    if (!file.SilentWhenMissing) Tell(Big5(std::string(file.Name) + "檔不存在"));
    return TFileRead::Missing;
  }
  if (!ReadWholeFile(path, bytes)) {
    bytes.clear();
    Tell("I/O error" + ReadErrorSuffix(file));
    return TFileRead::Failed;
  }
  return TFileRead::Read;
}

std::vector<uint8_t> ReadWholeRecords(const TTableFile& file, const std::string& path) {
  std::string bytes;
  if (ReadTableFile(file, path, bytes) != TFileRead::Read) return {};
  const size_t size = std::max<size_t>(file.RecordSize, 1);
  // Rows + 1 makes room for the header. No size check or after-read step runs on this route, so
  // the caller does its own decoding.
  const size_t kept = std::min(bytes.size() / size, file.Rows + 1);
  return std::vector<uint8_t>(bytes.begin(), bytes.begin() + std::ptrdiff_t(kept * size));
}

void ShowTableError(const TTableFile& file, const std::string& utf8Text) {
  Tell(Big5(utf8Text) + ReadErrorSuffix(file));
}

// The table is cleared first, so both early exits leave it empty. A failed read still answers
// true, as only a missing file gives false.
bool LoadRecordFile(const TTableFile& file, TRecords& records, const TAfterRead& after) {
  records.Clear();
  std::string bytes;
  switch (ReadTableFile(file, TablePath(file), bytes)) {
    case TFileRead::Missing:
      return false;
    case TFileRead::Failed:
      return true;
    case TFileRead::Read:
      break;
  }
  ReadRecordBytes(file, bytes, records, after);
  return true;
}

void UnscrambleRows(TRecords& records, void (*routine)(uint8_t* row, size_t size)) {
  for (size_t i = 1; i <= records.RowCount; ++i)
    if (uint8_t* row = records.Writable(i)) routine(row, records.RecordSize());
}

void CheckVersion(uint32_t field, uint32_t version, const char* utf8Text) {
  // The text is converted to Big5 here because ReadRecordBytes joins what() to a Big5 suffix and
  // shows both in that code page.
  if (field != version) throw std::runtime_error(cp950(utf8Text));
}

void TRecordTable::LoadFromFile() {
  // File() is asked at each load, so a SelectFile call made earlier decides what is read.
  LoadRecordFile(File(), Records, [this](TRecords& r) { AfterRead(r); });
  AfterLoad();
}

void TRecordTable::ReadRecords(const std::string& bytes) {
  ReadRecordBytes(File(), bytes, Records, [this](TRecords& r) { AfterRead(r); });
  AfterLoad();
}

TIdRecordTable::TIdRecordTable(const TTableFile& file, size_t idAt)
    : TRecordTable(file), idAt_(idAt) {}

void TIdRecordTable::AfterLoad() {
  index_.Clear();
  // Records past the count are zeros and add nothing.
  for (size_t r = 0; r <= Records.RowCount; ++r)
    if (const uint16_t id = Records.Word(r, idAt_)) index_.Set(id, uint16_t(r));
}

void TIdRecordTable::CopyRecord(uint16_t id, uint8_t* out) const {
  std::copy_n(Records.Record(IndexOf(id)), Records.RecordSize(), out);
}

std::string TIdRecordTable::NameOf(uint16_t id, size_t at, size_t width) const {
  // Row 0 is the header, so without this test an unknown id would return header bytes as a name.
  const uint16_t r = IndexOf(id);
  return r == 0 ? std::string() : Records.ShortString(r, at, width);
}

uint16_t TIdRecordTable::WordOf(uint16_t id, size_t at, uint16_t absent) const {
  const uint16_t r = IndexOf(id);
  return r == 0 ? absent : Records.Word(r, at);
}

uint8_t TIdRecordTable::ByteOf(uint16_t id, size_t at) const {
  const uint16_t r = IndexOf(id);
  return r == 0 ? 0 : Records.Byte(r, at);
}
