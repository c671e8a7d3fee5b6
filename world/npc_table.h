#pragma once
// The NPC table (TFNpc, global FNpc, Data\Npc.Dat): the catalogue of
// non-player characters. The file is an array of 92-byte records, record 0
// a header whose u32 at offset 42 is the version 2. NpcIndex maps an NPC
// id to its record number (a later record of the same id wins), 0 when the
// id is absent.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr size_t NpcRecordSize = 92;
constexpr int32_t NpcRecordLimit = 10000;  // records 0..10000
constexpr size_t NpcNameLimit = 14;

using TNpcRecordBytes = std::array<uint8_t, NpcRecordSize>;

// The little-endian word of a record at byte at (at + 1 < NpcRecordSize).
inline uint16_t NpcRecordWord(const TNpcRecordBytes& r, size_t at) {
  return uint16_t(r.at(at) | r.at(at + 1) << 8);
}

// One record: its bytes in the plain layout, and the fields that have names.
// The fields without names are read from Bytes by the parts that use them.
struct TNpcRecord {
  TNpcRecordBytes Bytes{};
  std::string Name;                 // offset 0, a short string of up to 14 characters
  uint8_t Kind = 0;                 // 15
  uint16_t NpcId = 0;               // 16
  uint16_t Look = 0;                // 18
  uint16_t LookByte = 0;            // 20
  std::array<uint32_t, 4> Dyes{};   // 22
  std::array<uint8_t, 2> Weapon{};  // 39
  uint8_t Level = 0;                // 41
  uint32_t Hp = 0;                  // 42; in record 0 the version
  std::array<uint16_t, 6> Stats{};  // 50
  uint8_t Element = 0;              // 65
  uint8_t CartKind = 0;             // 87
};

class TFNpc {
 public:
  TFNpc();

  std::vector<TNpcRecord> Records;  // 0..10000, record 0 the header
  uint16_t RecordCount = 0;         // the file's records minus the header

  // Reads the file. A missing file, a wrong version or a read error shows
  // its message box; the table then keeps what was read.
  void LoadFromFile(const std::string& Path);
  uint16_t IndexOfId(uint16_t Id) const;
  // The whole record of the id; an absent id gives record 0, the header.
  void GetRecord(uint16_t Id, TNpcRecordBytes& Record) const;
  // The fields of the id's record, 0 for an absent id.
  uint8_t GetLevel(uint16_t Id) const;
  uint8_t GetKind(uint16_t Id) const;
  uint8_t GetElement(uint16_t Id) const;
  // The first record 1..10000 whose name is exactly Name, 0 when none.
  uint16_t IndexOfName(const std::string& Name) const;
  // The name of record 0..10000; empty for any other number.
  std::string RecordName(int32_t Record) const;

 private:
  // A record as the file stores it into its plain layout, in place.
  static void Unscramble(uint8_t* raw);
  // The records a reading filled, the most of any reading: the others are
  // as made, so the index looks no further.
  size_t heldRecords_ = 0;
};

extern TFNpc* FNpc;
extern std::array<uint16_t, 65536> NpcIndex;
