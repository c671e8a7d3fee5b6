// The player table of the current map and the world-player cache entries that
// the enter messages fill.
#include <string>

#include "core/body_reader.h"
#include "core/cross_server.h"
#include "core/protocol.h"
#include "items/tables.h"
#include "world/humans.h"
#include "world/player.h"

namespace {
constexpr size_t LastSlot = 800;

void Wear(THuman& human, const std::vector<uint16_t>& items) {
  for (const uint16_t itemId : items) {
    const uint8_t kind = FItem ? FItem->GetKind(itemId) : TFItem::NoItemKind;
    if (kind >= human.Equip.size()) continue;
    human.Equip[kind] = {itemId, kind, FItem->GetPictureIndex(itemId)};
  }
}
}  // namespace

int32_t THumManage::FindSlot(int32_t id) const {
  for (size_t k = 1; k <= LastSlot; ++k)
    if (Players[k] && Players[k]->Id == id) return int32_t(k);
  for (size_t k = 1; k <= LastSlot; ++k)
    if (!Players[k]) return int32_t(k);
  return 0;
}

void THumManage::TakeFromCache(int32_t id) {
  const int32_t k = FindSlot(id);
  if (k == 0) return;
  TPlayers*& slot = Players[size_t(k)];
  if (!slot) slot = new TPlayers;
  slot->Id = id;
  if (WHumManage)
    if (const TWorldPlayer* cached = WHumManage->GetById(id)) slot->Name = cached->Name;
  UpdateHighestSlot();
}

void THumManage::RemoveById(int32_t id) {
  const int32_t k = IndexOfId(id);
  if (k == 0) return;
  delete Players[size_t(k)];
  Players[size_t(k)] = nullptr;
  if (PresentCount > 0) --PresentCount;
  UpdateHighestSlot();
}

void THumManage::ClearPlayers() {
  for (size_t k = 1; k <= LastSlot; ++k) {
    delete Players[k];
    Players[k] = nullptr;
  }
  HighestSlot = 0;
  PresentCount = 0;
}

void THumManage::SeparatePatt(std::array<uint8_t, 45>& digits, int32_t value, uint8_t group,
                              uint8_t) {
  if (group < 1 || group > 5) return;
  uint32_t v = uint32_t(value);
  const size_t first = size_t(group - 1) * 9;
  for (size_t i = 0; i < 9; ++i) {
    digits[first + i] = uint8_t(v % 10);
    v /= 10;
  }
}

void TWHumManage::StoreEnterMessage(const std::string& data) {
  // Body offset 1 is data[0]; every field is read before the entry changes.
  TBodyReader in = TBodyReader::Message(data);
  TWorldPlayer e;
  e.Id = in.I32();
  e.BodyKind = in.U8();
  e.Stat24 = in.U8();
  e.Stat35 = in.U8();
  e.LuckState1 = in.U8();
  e.LuckState2 = in.U8();
  e.MapNo = in.U16();
  in.Skip(4);  // x and y: the map places the character
  e.Look1 = in.U8();
  e.Look2 = in.U8();
  e.ModelNo = in.U8();
  const int32_t group1 = in.I32();
  const int32_t group5 = in.I32();
  THumManage::SeparatePatt(e.Appearance, group1, 1, 255);
  THumManage::SeparatePatt(e.Appearance, group5, 5, 255);
  const uint8_t count = in.U8();
  for (uint8_t i = 0; i < count; ++i) e.WornItems.push_back(in.U16());
  e.ArenaWins = in.U16();
  e.ArenaRank = in.U8();
  e.CacheByte8C = in.U8();
  e.ChallengeWins = in.U8();
  e.SuffixServerNo = in.U8();
  e.CartKind = in.U8();
  e.CartByte = in.U8();
  e.Name = TWHumManage::ShownName(in.Text(), e.SuffixServerNo);

  int32_t i = IndexOfId(e.Id);
  if (i == 0)
    for (size_t k = 1; k < WorldPlayers.size() && i == 0; ++k)
      if (!WorldPlayers[k]) i = int32_t(k);
  if (i == 0) return;
  TWorldPlayer*& entry = WorldPlayers[size_t(i)];
  if (!entry) entry = new TWorldPlayer;
  TWorldPlayer& w = *entry;
  w.Id = e.Id;
  w.Name = e.Name;
  w.BodyKind = e.BodyKind;
  w.Stat24 = e.Stat24;
  w.Stat35 = e.Stat35;
  w.LuckState1 = e.LuckState1;
  w.LuckState2 = e.LuckState2;
  w.MapNo = e.MapNo;
  w.Look1 = e.Look1;
  w.Look2 = e.Look2;
  w.ModelNo = e.ModelNo;
  w.Appearance = e.Appearance;
  w.WornItems = e.WornItems;
  w.ArenaWins = e.ArenaWins;
  w.ArenaRank = e.ArenaRank;
  w.CacheByte8C = e.CacheByte8C;
  w.ChallengeWins = e.ChallengeWins;
  w.SuffixServerNo = e.SuffixServerNo;
  w.CartKind = e.CartKind;
  w.CartByte = e.CartByte;
}

void TWHumManage::FillHuman(int32_t id, THuman* human) const {
  const TWorldPlayer* w = GetById(id);
  if (!w || !human) return;
  THuman& h = *human;
  h.Id = w->Id;
  h.Name = w->Name;
  h.BodyKind = w->BodyKind;
  h.Look1 = w->Look1;
  h.Look2 = w->Look2;
  h.ModelNo = w->ModelNo;
  h.Appearance = w->Appearance;
  Wear(h, w->WornItems);
  h.Stats[24] = w->Stat24;
  h.Stats[35] = w->Stat35;
  h.ArenaWins = w->ArenaWins;
  h.ArenaRank = w->ArenaRank;
  h.ChallengeWins = w->ChallengeWins;
  h.LuckState1 = w->LuckState1;
  h.LuckState2 = w->LuckState2;
  h.CartKind = w->CartKind;
  h.CartByte = w->CartByte;
  h.Present = true;
}

std::string TWHumManage::ShownName(const std::string& name, uint8_t homeServerNo) {
  constexpr size_t MaxNameLength = 16;
  std::string shown = name;
  if (IsCrossServerNumber(ServerNo)) shown += "-" + std::to_string(homeServerNo);
  if (shown.size() > MaxNameLength) shown.resize(MaxNameLength);
  return shown;
}

void TWHumManage::SetEntryMap(int32_t id, uint16_t mapNo) {
  if (TWorldPlayer* w = GetById(id)) w->MapNo = mapNo;
}

void TPlayer::StopByServer(uint8_t) {
  if (!Walking) return;
  Walking = false;
  SetWalkTarget(X, Y);
  if (FConnect) FConnect->Send(6, 2);
}
