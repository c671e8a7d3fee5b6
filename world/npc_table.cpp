/*
 * Loads the NPC records into a fixed table and answers lookups by id, name or record number.
 * LoadFromFile decodes the records and then rebuilds NpcIndex, which the id lookups go through.
 * Record 0 is no character, so its number doubles as "not found".
 */
#include "world/npc_table.h"

#include <algorithm>
#include <cstring>

#include "core/body_reader.h"
#include "items/record_file.h"

TFNpc* FNpc = nullptr;
std::array<uint16_t, 65536> NpcIndex{};

namespace {

constexpr uint32_t NpcVersion = 2;
constexpr size_t VersionAt = 42;

const TTableFile NpcTableFile{
    .Name = "Npc.Dat", .RecordSize = NpcRecordSize, .Rows = size_t(NpcRecordLimit)};
const char* const NpcWrongVersion = "Npc.dat 版本不符, 請立刻更新";

// The reader moves strictly forward, so the field order and the skips together fix each offset;
// changing one read shifts all that follow.
TNpcRecord Decode(const uint8_t* raw) {
  TNpcRecord r;
  std::copy_n(raw, NpcRecordSize, r.Bytes.begin());
  TBodyReader in(raw, NpcRecordSize);
  const uint8_t length = in.U8();
  // All 14 name bytes are consumed whatever the length says, and a larger length is cut to 14.
  r.Name = in.Block(NpcNameLimit).substr(0, std::min<size_t>(length, NpcNameLimit));
  r.Kind = in.U8();
  r.NpcId = in.U16();
  r.Look = in.U16();
  r.LookByte = in.U16();
  for (uint32_t& d : r.Dyes) d = in.U32();
  in.Skip(1);
  r.Weapon[0] = in.U8();
  r.Weapon[1] = in.U8();
  r.Level = in.U8();
  r.Hp = in.U32();
  in.Skip(4);
  for (uint16_t& s : r.Stats) s = in.U16();
  in.Skip(3);
  r.Element = in.U8();
  // Taken straight from the raw bytes, as the reader has only reached offset 66.
  r.CartKind = raw[87];
  return r;
}

}  // namespace

// One extra element lets record numbers 0..10000 serve directly as indexes.
TFNpc::TFNpc() : Records(size_t(NpcRecordLimit) + 1) {}

// The records' fields are stored plain in the files this client reads.
void TFNpc::Unscramble(uint8_t*) {}

void TFNpc::LoadFromFile(const std::string& Path) {
  // Cleared as one block: the index has 65,536 entries and is filled anew
  // at every reading.
  std::memset(NpcIndex.data(), 0, sizeof(NpcIndex));
  std::vector<uint8_t> bytes = ReadWholeRecords(NpcTableFile, Path);
  const size_t count = bytes.size() / NpcRecordSize;
  // The test for 0 keeps an empty reading from wrapping to 65535.
  RecordCount = count == 0 ? 0 : uint16_t(count - 1);
  if (count > 0) {
    const bool current = Decode(bytes.data()).Hp == NpcVersion;
    if (!current) ShowTableError(NpcTableFile, NpcWrongVersion);
    for (size_t i = 0; i < count; ++i) {
      uint8_t* raw = bytes.data() + i * NpcRecordSize;
      if (current && i > 0) Unscramble(raw);
      Records[i] = Decode(raw);
    }
    if (current) {
      // The version shares its offset with Hp, so it is wiped from the field and the raw bytes
      // once checked.
      Records[0].Hp = 0;
      std::fill_n(Records[0].Bytes.begin() + VersionAt, 4, uint8_t(0));
    }
  }
  // After a shorter file, records left from an earlier, longer reading are still indexed.
  heldRecords_ = std::max(heldRecords_, count);
  for (size_t i = 0; i < heldRecords_; ++i)
    if (Records[i].NpcId != 0) NpcIndex[Records[i].NpcId] = uint16_t(i);
}

uint16_t TFNpc::IndexOfId(uint16_t Id) const {
  return NpcIndex[Id];
}

void TFNpc::GetRecord(uint16_t Id, TNpcRecordBytes& Record) const {
  Record = Records[IndexOfId(Id)].Bytes;
}

uint8_t TFNpc::GetLevel(uint16_t Id) const {
  const uint16_t n = IndexOfId(Id);
  return n == 0 ? 0 : Records[n].Level;
}

uint8_t TFNpc::GetKind(uint16_t Id) const {
  const uint16_t n = IndexOfId(Id);
  return n == 0 ? 0 : Records[n].Kind;
}

uint8_t TFNpc::GetElement(uint16_t Id) const {
  const uint16_t n = IndexOfId(Id);
  return n == 0 ? 0 : Records[n].Element;
}

uint16_t TFNpc::IndexOfName(const std::string& Name) const {
  for (size_t i = 1; i < Records.size(); ++i)
    if (Records[i].Name == Name) return uint16_t(i);
  return 0;
}

std::string TFNpc::RecordName(int32_t Record) const {
  // The negative test must precede the cast, which would turn -1 into a huge index.
  if (Record < 0 || Record > NpcRecordLimit) return {};
  return Records[size_t(Record)].Name;
}
