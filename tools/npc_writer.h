#pragma once
// Data\Npc.Dat made at test time: 92-byte records, the header first (its
// u32 at offset 42 the version). The fields are written plain, as the
// client reads them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct NpcEntry {
  std::string name;  // cut to 14 bytes
  uint8_t kind = 0;
  uint16_t npcId = 0;
  uint16_t look = 0;
  uint16_t lookByte = 0;
  std::array<uint32_t, 4> dyes{};
  std::array<uint8_t, 2> weapon{};
  uint8_t level = 0;
  uint32_t hp = 0;
  std::array<uint16_t, 6> stats{};
  uint8_t element = 0;
  uint8_t cartKind = 0;
  // Bytes of the fields without names, (offset, value), set last.
  std::vector<std::pair<size_t, uint8_t>> raw{};
};

std::vector<uint8_t> EncodeNpc(const NpcEntry& entry);

// The header with the version, then the records in the order given.
std::vector<uint8_t> NpcFile(const std::vector<NpcEntry>& entries, uint32_t version = 2);
