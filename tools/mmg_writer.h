#pragma once
// .MMG packages made at test time: the members' data back to back, then the
// directory of 29-byte entries (length byte, 20 name bytes, offset, size),
// then the u16 count.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct MmgMember {
  std::string name;
  std::vector<uint8_t> data;
};

// A well-formed package of the members in order.
std::vector<uint8_t> MmgPackage(const std::vector<MmgMember>& members);

// A directory entry as it is written, for packages that are not well formed:
// lengthByte replaces the name's length when set (the name is cut or padded
// with zeros to 20 bytes either way).
struct MmgDirEntry {
  std::string name;
  uint32_t offset = 0;
  uint32_t size = 0;
  std::optional<uint8_t> lengthByte;
};

// data, then the entries, then count (the number of entries unless given).
std::vector<uint8_t> MmgFile(const std::vector<uint8_t>& data,
                             const std::vector<MmgDirEntry>& entries,
                             std::optional<uint16_t> count = std::nullopt);
