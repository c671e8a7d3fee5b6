#pragma once
// The NPC table (TFNpc, global FNpc, Data\Npc.Dat). Until it is read, the
// table is empty.
#include <array>
#include <cstdint>
#include <string>

// Not built yet: reading the table and looking up its records; it stays empty.
class TFNpc {
 public:
  void LoadFromFile(const std::string&) {}
  // The record number of the id, 0 when absent.
  uint16_t IndexOfId(uint16_t) const { return 0; }
  // The whole 92-byte record of the id; an absent id gives record 0, the header (all zero
  // here).
  void GetRecord(uint16_t, std::array<uint8_t, 92>& record) const { record.fill(0); }
  // The name of record 0..10000; empty for any other number.
  std::string RecordName(int32_t) const { return {}; }
};

extern TFNpc* FNpc;
