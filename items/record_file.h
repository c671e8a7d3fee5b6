#pragma once
// The common reading of the game's tables under Data: a file is a plain
// array of fixed-size records, record 0 its header, rows 1..N the whole
// records after it; a partial record at the end is ignored. Every table
// reader goes through LoadRecordFile, which shows the file's own messages in
// the desktop's message box (Traditional Chinese) and leaves the table empty
// or as read.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Where a table's "\Data\" folder lies.
enum class TTableFolder { Working, Program };

// A size check that shows only its message; the reading goes on.
enum class TSizeCheck { None, Exact, AtMost };

struct TTableFile {
  const char* Name = "";  // "Suit.Dat"; the path tail is "\Data\" + Name
  TTableFolder Folder = TTableFolder::Program;
  size_t RecordSize = 1;
  size_t Rows = 0;  // the room after the header
  bool SilentWhenMissing = false;
  // The name in the read-error suffix when it is not Name (QxoCn.Dat's
  // errors carry QxoTw.Dat's suffix).
  const char* ErrorName = nullptr;
  TSizeCheck SizeCheck = TSizeCheck::None;
  size_t SizeRecords = 0;  // the whole records the check allows
};

// The records of one table: record 0 the header, rows 1..RowCount as read.
// Records past what was read are zeros; fields past a record read as 0, so
// no look-up reads outside the table.
class TRecords {
 public:
  TRecords(size_t recordSize, size_t rows);

  size_t RecordSize() const { return recordSize_; }
  size_t Room() const { return rows_; }
  uint16_t RowCount = 0;

  // Record i (0..Room), or zeros past what was read or beyond the room.
  const uint8_t* Record(size_t i) const;
  // Record i as it may be changed; null for a record that was not read.
  uint8_t* Writable(size_t i);
  uint8_t Byte(size_t i, size_t at) const;
  uint16_t Word(size_t i, size_t at) const;
  uint32_t Cardinal(size_t i, size_t at) const;
  // The short string at the offset: a length byte, then at most width - 1
  // characters.
  std::string ShortString(size_t i, size_t at, size_t width) const;
  void SetWord(size_t i, size_t at, uint16_t value);
  void SetCardinal(size_t i, size_t at, uint32_t value);

  // The table as created: no rows, the header zero.
  void Clear();
  // Takes the whole records of a file's bytes, at most the header and the
  // room; answers how many whole records the bytes held.
  size_t Take(const std::string& bytes);

 private:
  size_t recordSize_;
  size_t rows_;
  std::vector<uint8_t> bytes_;  // the records read, header included
  std::vector<uint8_t> zeros_;  // one record of zeros
};

// The steps after the reading: the version check and the unscrambling. An
// exception they raise reaches the player with the file's read-error suffix.
using TAfterRead = std::function<void(TRecords&)>;

// The whole procedure on the file itself. Answers false when the file is
// missing (its message shown, or none where the table is silent).
bool LoadRecordFile(const TTableFile& file, TRecords& records, const TAfterRead& after);
// The procedure from the size check on, for bytes already read.
void ReadRecordBytes(const TTableFile& file, const std::string& bytes, TRecords& records,
                     const TAfterRead& after);
// The path of the file: its base folder, then "\Data\" and its name.
std::string TablePath(const TTableFile& file);

// The file's bytes at `path`, its messages shown: Missing (its message, or
// none where the table is silent), Failed (the read error with the file's
// suffix) or Read.
enum class TFileRead { Missing, Failed, Read };
TFileRead ReadTableFile(const TTableFile& file, const std::string& path, std::string& bytes);
// For tables that decode their records themselves: the whole records at
// `path`, the header and at most Rows after it (a partial record at the end
// and what passes the room left out); empty when the file was missing or
// could not be read.
std::vector<uint8_t> ReadWholeRecords(const TTableFile& file, const std::string& path);
// A message of the file's own, with its read-error suffix.
void ShowTableError(const TTableFile& file, const std::string& utf8Text);

// Runs a file's unscramble routine over rows 1..RowCount (never the header).
void UnscrambleRows(TRecords& records, void (*routine)(uint8_t* row, size_t size));

// The version check of a header field: raises the file's version text when
// the field is not the version.
void CheckVersion(uint32_t field, uint32_t version, const char* utf8Text);

// A table read through the common procedure: its file, its records, and
// the steps its own reading adds.
class TRecordTable {
 public:
  explicit TRecordTable(const TTableFile& file)
      : Records(file.RecordSize, file.Rows), file_(&file) {}
  virtual ~TRecordTable() = default;
  TRecordTable(const TRecordTable&) = delete;
  TRecordTable& operator=(const TRecordTable&) = delete;

  // Reads the table's file.
  void LoadFromFile();
  // The same for the file's bytes, already read.
  void ReadRecords(const std::string& bytes);

  const TTableFile& File() const { return *file_; }
  TRecords Records;

 protected:
  // A table of several files reads the one chosen; they share the layout.
  void SelectFile(const TTableFile& file) { file_ = &file; }
  // The version check and the unscrambling, inside the procedure.
  virtual void AfterRead(TRecords&) {}
  // After the procedure, also when the file was missing or failed.
  virtual void AfterLoad() {}

 private:
  const TTableFile* file_;
};

// A record number for every id (0..65535), 0 for an id not set. Clearing
// forgets only the ids that were set, so that reading a table again costs
// its rows, not a pass over all 65,536 ids.
class TIdIndex {
 public:
  TIdIndex() : rows_(65536, 0) {}
  uint16_t operator[](uint16_t id) const { return rows_[id]; }
  void Set(uint16_t id, uint16_t row) {
    if (rows_[id] == 0) set_.push_back(id);
    rows_[id] = row;
  }
  void Clear() {
    for (const uint16_t id : set_) rows_[id] = 0;
    set_.clear();
  }

 private:
  std::vector<uint16_t> rows_;
  std::vector<uint16_t> set_;  // may name an id twice, or one set to 0 since
};

// A table whose records carry a u16 id: an index from every id (0..65535) to its record, built
// from the records as read, also after a failed reading; a later record wins over an earlier one
// with the same id, and record 0 stands for an id the table lacks.
class TIdRecordTable : public TRecordTable {
 public:
  TIdRecordTable(const TTableFile& file, size_t idAt);
  // The record number of the id, 0 when the table lacks it.
  uint16_t IndexOf(uint16_t id) const { return index_[id]; }

 protected:
  void AfterLoad() override;
  // A copy of the id's record (the header's when the table lacks it) into `out`, which holds
  // the record size.
  void CopyRecord(uint16_t id, uint8_t* out) const;
  // The fields of the id's record; empty, `absent` or 0 when the table lacks it.
  std::string NameOf(uint16_t id, size_t at, size_t width) const;
  uint16_t WordOf(uint16_t id, size_t at, uint16_t absent) const;
  uint8_t ByteOf(uint16_t id, size_t at) const;

 private:
  size_t idAt_;
  TIdIndex index_;
};
