/*
 * Builds packages in two layers: MmgPackage joins the members' data and derives their directory
 * entries, and MmgFile writes data, directory and count as given, without checking that they
 * agree.
 */
#include "tools/mmg_writer.h"

namespace {

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> MmgFile(const std::vector<uint8_t>& data,
                             const std::vector<MmgDirEntry>& entries,
                             std::optional<uint16_t> count) {
  std::vector<uint8_t> out = data;
  for (const MmgDirEntry& e : entries) {
    // A longer name is cut, so that the entry stays at 1 + 20 + 4 + 4 = 29 bytes.
    const size_t kept = e.name.size() < 20 ? e.name.size() : 20;
    out.push_back(e.lengthByte ? *e.lengthByte : uint8_t(kept));
    for (size_t i = 0; i < 20; ++i) out.push_back(i < kept ? uint8_t(e.name[i]) : 0);
    PutU32(out, e.offset);
    PutU32(out, e.size);
  }
  const uint16_t n = count ? *count : uint16_t(entries.size());
  out.push_back(uint8_t(n));
  out.push_back(uint8_t(n >> 8));
  return out;
}

std::vector<uint8_t> MmgPackage(const std::vector<MmgMember>& members) {
  std::vector<uint8_t> data;
  std::vector<MmgDirEntry> entries;
  for (const MmgMember& m : members) {
    // The offset is read before the data is appended: members of 5 and 7 bytes start at 0 and 5.
    entries.push_back({m.name, uint32_t(data.size()), uint32_t(m.data.size()), std::nullopt});
    data.insert(data.end(), m.data.begin(), m.data.end());
  }
  return MmgFile(data, entries);
}
