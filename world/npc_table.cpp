#include "world/npc_table.h"

#include <algorithm>

#include "core/body_reader.h"
#include "world/table_file.h"

TFNpc* FNpc = nullptr;
std::array<uint16_t, 65536> NpcIndex{};

namespace {

constexpr uint32_t NpcVersion = 2;
constexpr size_t VersionAt = 42;

const TTableTexts NpcTexts{"Npc.Dat檔不存在", "Npc.dat 版本不符, 請立刻更新", " <讀Npc.Dat檔錯誤>"};

TNpcRecord Decode(const uint8_t* raw) {
  TNpcRecord r;
  std::copy_n(raw, NpcRecordSize, r.Bytes.begin());
  TBodyReader in(raw, NpcRecordSize);
  const uint8_t length = in.U8();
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
  r.CartKind = raw[87];
  return r;
}

}  // namespace

TFNpc::TFNpc() : Records(size_t(NpcRecordLimit) + 1) {}

// The records' fields are stored plain in the files this client reads.
void TFNpc::Unscramble(uint8_t*) {}

void TFNpc::LoadFromFile(const std::string& Path) {
  NpcIndex.fill(0);
  std::vector<uint8_t> bytes =
      ReadTableRecords(Path, NpcRecordSize, size_t(NpcRecordLimit) + 1, NpcTexts);
  const size_t count = bytes.size() / NpcRecordSize;
  RecordCount = count == 0 ? 0 : uint16_t(count - 1);
  if (count > 0) {
    const bool current = Decode(bytes.data()).Hp == NpcVersion;
    if (!current) ShowWrongVersion(NpcTexts);
    for (size_t i = 0; i < count; ++i) {
      uint8_t* raw = bytes.data() + i * NpcRecordSize;
      if (current && i > 0) Unscramble(raw);
      Records[i] = Decode(raw);
    }
    if (current) {
      Records[0].Hp = 0;
      std::fill_n(Records[0].Bytes.begin() + VersionAt, 4, uint8_t(0));
    }
  }
  for (size_t i = 0; i < Records.size(); ++i)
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
  if (Record < 0 || Record > NpcRecordLimit) return {};
  return Records[size_t(Record)].Name;
}
