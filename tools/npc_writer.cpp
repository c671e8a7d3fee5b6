/*
 * Writes NPC records field by field at fixed offsets; a file is a header record made by the same
 * encoder, then the entries' records.
 */
#include "tools/npc_writer.h"

#include "tools/body_builder.h"

std::vector<uint8_t> EncodeNpc(const NpcEntry& e) {
  std::string name = e.name.substr(0, 14);
  TBodyBuilder out;
  out.U8(uint8_t(name.size()));
  name.resize(14, '\0');
  out.Text(name).U8(e.kind).U16(e.npcId).U16(e.look).U16(e.lookByte);
  for (const uint32_t d : e.dyes) out.U32(d);
  // The hp falls at offset 42, after 15 bytes of name, 7 up to lookByte, 16 of dyes and these 4
  // single bytes. NpcFile relies on that to place the version.
  out.U8(0).U8(e.weapon[0]).U8(e.weapon[1]).U8(e.level).U32(e.hp).U32(0);
  for (const uint16_t s : e.stats) out.U16(s);
  out.Text(std::string(3, '\0')).U8(e.element).Text(std::string(21, '\0')).U8(e.cartKind);
  out.Text(std::string(4, '\0'));
  std::vector<uint8_t> bytes(out.Bytes().begin(), out.Bytes().end());
  // A later pair wins over an earlier one, and an offset past the record is ignored.
  for (const auto& [at, value] : e.raw)
    if (at < bytes.size()) bytes[at] = value;
  return bytes;
}

std::vector<uint8_t> NpcFile(const std::vector<NpcEntry>& entries, uint32_t version) {
  NpcEntry header;
  header.hp = version;
  std::vector<uint8_t> file = EncodeNpc(header);
  for (const NpcEntry& e : entries) {
    const std::vector<uint8_t> record = EncodeNpc(e);
    file.insert(file.end(), record.begin(), record.end());
  }
  return file;
}
