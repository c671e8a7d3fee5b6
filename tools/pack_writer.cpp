/*
 * Lays out picture packs. EncodePack checks the names and computes the offsets itself, while
 * EncodeRawPack takes count, offsets and sizes from the caller; both write their directory through
 * PutEntry, so the entry layout is the same.
 */
#include "tools/pack_writer.h"

#include <algorithm>
#include <stdexcept>

namespace {

void Put(std::vector<uint8_t>& out, uint32_t value, unsigned bytes) {
  for (unsigned i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Appends 1 length byte, 23 name bytes and two u32 values, 32 bytes in all. A nameLength other
// than 0xFF goes out unchanged, even where it disagrees with the name.
void PutEntry(std::vector<uint8_t>& out, const PackEntry& e) {
  const size_t start = out.size();
  out.push_back(e.nameLength == 0xFF ? static_cast<uint8_t>(std::min<size_t>(e.name.size(), 23))
                                     : e.nameLength);
  for (size_t i = 0; i < 23; ++i)
    out.push_back(i < e.name.size() ? static_cast<uint8_t>(e.name[i]) : 0);
  out.resize(start + 24);
  Put(out, e.offset, 4);
  Put(out, e.size, 4);
}

}  // namespace

std::vector<uint8_t> EncodeRawPack(uint16_t count, const std::vector<PackEntry>& entries,
                                   const std::vector<uint8_t>& data) {
  std::vector<uint8_t> out;
  out.reserve(2 + 32 * entries.size() + data.size());
  Put(out, count, 2);
  for (const PackEntry& e : entries) PutEntry(out, e);
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

std::vector<uint8_t> EncodePack(const std::vector<PackMember>& members) {
  // Offsets count from the start of the pack, so with two members the first one's data begins at 2
  // + 32 * 2 = 66.
  const uint32_t directoryEnd = 2 + 32 * uint32_t(members.size());
  size_t total = directoryEnd;
  for (const PackMember& m : members) {
    // A longer name would be cut in the directory, and the reader would never find the member.
    if (m.name.size() > 23)
      throw std::invalid_argument("a pack's directory holds names of at most 23 characters: " +
                                  m.name);
    total += m.bytes.size();
  }
  std::vector<uint8_t> out;
  out.reserve(total);
  Put(out, uint32_t(members.size()), 2);
  uint32_t offset = directoryEnd;
  for (const PackMember& m : members) {
    PutEntry(out, PackEntry{m.name, offset, uint32_t(m.bytes.size())});
    // If the first of those two has 10 bytes, the second starts at 76.
    offset += uint32_t(m.bytes.size());
  }
  // Has to follow the order of the loop above, because the offsets were computed for it.
  for (const PackMember& m : members) out.insert(out.end(), m.bytes.begin(), m.bytes.end());
  return out;
}
