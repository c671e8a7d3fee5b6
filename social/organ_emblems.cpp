// The army manager's emblem list and its file per server. The file is a plain run of 296-byte
// records in list order; a record is taken from it only when its army is listed with the same
// version and its pixels are not blank, so that a changed or missing emblem is asked for again.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/body_reader.h"
#include "core/cross_server.h"
#include "core/protocol.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "social/army_form.h"
#include "social/city_manage.h"
#include "social/organ_manage.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/player/player.h"

namespace {
constexpr size_t EmblemListEntry = 5;    // i32 army id, u8 version
constexpr size_t EmblemDataEntry = 293;  // the same and the 288 pixel bytes
constexpr size_t EmblemPixelsAt = 4;     // in a file record
constexpr size_t EmblemVersionAt = 292;

TEnsign EmblemBlank() {
  TEnsign pixels;
  pixels.fill(255);
  return pixels;
}

// The entries of a list reply from byte 2 on: one is read while its offset lies before the
// message's last byte, its missing bytes reading as 0.
template <typename F>
void EachEmblemEntry(const std::string& data, size_t entrySize, F&& read) {
  const size_t length = data.size() + 1;
  for (size_t at = 2; at + 1 < length; at += entrySize) {
    TBodyReader in = BodyAt(data, at);
    read(in);
  }
}

// The players on the map: slots 1 .. the highest in use.
template <typename F>
void EmblemEachMapPlayer(F&& f) {
  if (!HumManage) return;
  const int32_t last = std::min<int32_t>(HumManage->HighestPlayerSlot, int32_t(Players.size()) - 1);
  for (int32_t slot = 1; slot <= last; ++slot)
    if (TPlayers* p = Players[size_t(slot)]) f(*p);
}

void EmblemSend(uint8_t code, uint8_t subCode) {
  if (FConnect) FConnect->Send(code, subCode);
}

// The army's record takes the version and the pixels; an army without one gets a record appended.
void EmblemRenew(THx_OrganManage& organ, uint32_t armyId, uint8_t version, const TEnsign& pixels) {
  TEmblemRecord* r = organ.FindEmblem(armyId);
  if (!r) r = &organ.Emblems.emplace_back(TEmblemRecord{.ArmyId = armyId});
  r->Version = version;
  r->Pixels = pixels;
}

std::string EmblemRecordBytes(const TEmblemRecord& r) {
  std::string out(EmblemRecordSize, '\0');
  for (size_t i = 0; i < 4; ++i) out[i] = char(r.ArmyId >> (8 * i));
  std::memcpy(out.data() + EmblemPixelsAt, r.Pixels.data(), EnsignBytes);
  out[EmblemVersionAt] = char(r.Version);
  std::memcpy(out.data() + EmblemVersionAt + 1, r.Reserved.data(), r.Reserved.size());
  return out;
}
}  // namespace

void THx_OrganManage::ClearEmblems() {
  Emblems.clear();
}

TEmblemRecord* THx_OrganManage::FindEmblem(uint32_t armyId) {
  const int32_t i = IndexOfEmblem(armyId);
  return i < 0 ? nullptr : &Emblems[size_t(i)];
}

int32_t THx_OrganManage::IndexOfEmblem(uint32_t armyId) const {
  for (size_t i = 0; i < Emblems.size(); ++i)
    if (Emblems[i].ArmyId == armyId) return int32_t(i);
  return -1;
}

bool THx_OrganManage::IsBlankEmblem(const TEnsign& pixels) {
  return std::all_of(pixels.begin(), pixels.end(), [](uint8_t b) { return b == 255; });
}

std::string THx_OrganManage::EmblemFilePath() {
  return AppPath + "user\\Server" + std::to_string(ServerNo) + "\\AllOrgEnsign.dat";
}

std::string THx_OrganManage::SampleEmblemPath(uint8_t sample) {
  return AppPath + "user\\sample" + (sample < 10 ? "0" : "") + std::to_string(sample) + ".ens";
}

void THx_OrganManage::LoadEmblems() {
  const std::string path = EmblemFilePath();
  if (!FileExists(path)) {
    EmblemSend(39, 19);
    return;
  }
  std::vector<uint32_t> missing;
  missing.reserve(Emblems.size());
  for (const TEmblemRecord& r : Emblems) missing.push_back(r.ArmyId);
  // A file that cannot be read to its end keeps what came before the fault and asks for
  // nothing; the emblems still apply.
  bool readWhole = false;
  if (FileReader file(path); file.IsOpen()) {
    uint64_t at = 0;
    uint8_t raw[EmblemRecordSize];
    while (at < file.Size()) {
      if (file.ReadAt(at, raw, EmblemRecordSize) != EmblemRecordSize) break;
      at += EmblemRecordSize;
      TBodyReader in(raw, EmblemRecordSize);
      const uint32_t armyId = in.U32();
      TEnsign pixels;
      in.Block(pixels.data(), EnsignBytes);
      const uint8_t version = in.U8();
      TEmblemRecord* listed = FindEmblem(armyId);
      if (!listed || listed->Version != version || IsBlankEmblem(pixels)) continue;
      listed->Pixels = pixels;
      // One id leaves the missing list per record filled.
      if (auto m = std::find(missing.begin(), missing.end(), armyId); m != missing.end())
        missing.erase(m);
    }
    readWhole = at == file.Size();
  }
  if (readWhole && !missing.empty()) {
    EmblemRequest.clear();
    for (uint32_t id : missing)
      for (size_t i = 0; i < 4; ++i) EmblemRequest += char(id >> (8 * i));
    EmblemSend(39, 19);
    EmblemRequest.clear();
  }
  RenewEmblemIndexes();
}

void THx_OrganManage::SaveEmblems() {
  if (Emblems.empty()) return;
  const std::string folder = AppPath + "user\\Server" + std::to_string(ServerNo);
  if (!DirectoryExists(folder) && !ForceDirectories(folder)) return;
  std::string bytes;
  bytes.reserve(Emblems.size() * EmblemRecordSize);
  for (const TEmblemRecord& r : Emblems) bytes += EmblemRecordBytes(r);
  // A failed write leaves the old file and the list as they were.
  WriteFileAtomically(EmblemFilePath(), bytes);
}

void THx_OrganManage::ApplyEmblemsToPlayers() {
  if (Player) Player->Emblem = IndexOfEmblem(Player->OrganId);
  EmblemEachMapPlayer([this](TPlayers& p) { p.Emblem = IndexOfEmblem(p.OrganId); });
}

void THx_OrganManage::ApplyEmblemsToCities() {
  if (!CityManage) return;
  for (size_t c = 1; c <= 5; ++c) {
    TCityState& city = CityManage->Cities[c];
    city.OwnerEmblem = IndexOfEmblem(city.OwnerArmyId);
    city.RivalEmblem = IndexOfEmblem(city.RivalArmyId);
  }
}

void THx_OrganManage::RenewEmblemIndexes() {
  ApplyEmblemsToPlayers();
  ApplyEmblemsToCities();
}

void THx_OrganManage::ReceiveEmblemUpdate(const std::string& data) {
  // Without an army the local player has no emblem to renew: a record of army 0 would mark
  // every player of no army.
  if (!Player || Player->OrganId == 0) return;
  TBodyReader in = BodyAt(data, 2);
  const uint8_t version = in.U8();
  TEnsign pixels;
  in.Block(pixels.data(), EnsignBytes);
  const uint32_t own = Player->OrganId;
  EmblemRenew(*this, own, version, pixels);
  const int32_t index = IndexOfEmblem(own);
  Player->Emblem = index;
  EmblemEachMapPlayer([own, index](TPlayers& p) {
    if (p.OrganId == own) p.Emblem = index;
  });
  if (Px_ArmyForm && Px_ArmyForm->Visible) {
    Px_ArmyForm->ArmyEmblemChanged();
    Px_ArmyForm->Refresh();
  }
  PanelMessage(cp874("ปรับปรุงตราของกลุ่มนี้"), 3000);
}

void THx_OrganManage::RevEmblemList(const std::string& data) {
  ClearEmblems();
  EachEmblemEntry(data, EmblemListEntry, [this](TBodyReader& in) {
    TEmblemRecord r;
    r.ArmyId = in.U32();
    r.Version = in.U8();
    r.Pixels = EmblemBlank();
    Emblems.push_back(r);
  });
  LoadEmblems();
}

void THx_OrganManage::RevEmblemData(const std::string& data) {
  EachEmblemEntry(data, EmblemDataEntry, [this](TBodyReader& in) {
    const uint32_t armyId = in.U32();
    const uint8_t version = in.U8();
    TEnsign pixels;
    in.Block(pixels.data(), EnsignBytes);
    EmblemRenew(*this, armyId, version, pixels);
  });
  RenewEmblemIndexes();
  SaveEmblems();
}

void THx_OrganManage::ForceEmblemChange(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint32_t armyId = in.U32();
  const uint8_t sample = in.U8();
  TEmblemRecord* r = FindEmblem(armyId);
  if (!r) return;
  // A sample shorter than an emblem is no emblem: nothing changes.
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(SampleEmblemPath(sample), bytes) || bytes.size() < EnsignBytes) return;
  std::copy_n(bytes.begin(), EnsignBytes, r->Pixels.begin());
  PanelMessage(cp874("ตรากลุ่มถูกบังคับให้เปลี่ยน"), 3000);
}
