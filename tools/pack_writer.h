#pragma once
// Writes picture packs for tests: a u16 count, a directory of 32-byte
// entries (length-prefixed name, u32 offset, u32 size) and the members after
// it, in the order given.
#include <cstdint>
#include <string>
#include <vector>

struct PackMember {
  std::string name;  // with its extension, at most 23 characters
  std::vector<uint8_t> bytes;
};

// Throws std::invalid_argument for a name longer than the directory holds.
std::vector<uint8_t> EncodePack(const std::vector<PackMember>& members);

// A directory written as given, for packs that lie: count need not match
// the entries, and offsets and sizes are taken verbatim. data follows the
// directory.
struct PackEntry {
  std::string name;
  uint32_t offset = 0;
  uint32_t size = 0;
  uint8_t nameLength = 0xFF;  // 0xFF: the name's own length
};

std::vector<uint8_t> EncodeRawPack(uint16_t count, const std::vector<PackEntry>& entries,
                                   const std::vector<uint8_t>& data);
