#pragma once
// The dialogue table (TFTalk, global FTalk, Data\Talk.Dat): the numbered
// texts that NPCs, events and story scenes show. The file is an array of
// 257-byte records (a u16 id, then a short string of up to 254 characters),
// record 0 a header whose id is the version 2; records 1.. are sorted by
// id. TalkIndex maps an id to its record number, 0 when the id is absent.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr size_t TalkRecordSize = 257;
constexpr int32_t TalkRecordLimit = 40000;  // records 0..40000
constexpr size_t TalkTextLimit = 254;

struct TTalkRecord {
  uint16_t Id = 0;
  std::string Text;  // in the player's code page
};

class TFTalk {
 public:
  TFTalk();

  std::vector<TTalkRecord> Records;  // 0..40000, record 0 the header
  uint16_t RecordCount = 0;          // the file's records minus the header

  // Reads the file. A missing file, a wrong version or a read error shows
  // its message box; the table then keeps what was read.
  void LoadFromFile(const std::string& Path);
  uint16_t IndexOfId(uint16_t Id) const;
  // The record holding the id, searched by halves in the sorted records and
  // then one by one; 0 when none holds it.
  uint16_t SearchId(uint16_t Key) const;
  // The text of the record holding the id; empty when none holds it.
  std::string TextOfId(uint16_t Id) const;
  // The first occurrence of Old in the record's text becomes New, the text
  // kept to 254 characters.
  void ReplaceText(const std::string& Old, const std::string& New, int32_t Record);

 private:
  // A record as the file stores it into its plain layout, in place.
  static void Unscramble(uint8_t* raw);
  // The records a reading filled, the most of any reading: the others are
  // as made, so the index looks no further.
  size_t heldRecords_ = 0;
};

extern TFTalk* FTalk;
extern std::array<uint16_t, 65536> TalkIndex;
