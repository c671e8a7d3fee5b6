// The world-player cache entries that the enter messages fill.
#include "world/characters/w_hum_manage.h"

#include <string>
#include <vector>

#include "core/body_reader.h"
#include "core/cross_server.h"
#include "core/protocol.h"
#include "items/item_table.h"
#include "world/characters/hum_manage.h"
#include "world/characters/human.h"
#include "world/characters/world_player.h"

TWHumManage* WHumManage = nullptr;

namespace {
void Wear(THuman& human, const std::vector<uint16_t>& items) {
  if (!FItem) return;
  for (const uint16_t itemId : items) {
    const uint8_t kind = FItem->GetKind(itemId);
    if (kind >= human.Equipment.size()) continue;
    TEquip& slot = human.Equipment[kind];
    slot.ItemId = itemId;
    slot.ItemKind = kind;
    slot.PictureIndex = FItem->GetPictureIndex(itemId);
  }
}
}  // namespace

TWorldPlayer* TWHumManage::GetById(int32_t id) const {
  for (size_t i = 1; i < WorldPlayers.size(); ++i)
    if (WorldPlayers[i] && WorldPlayers[i]->Id == id) return WorldPlayers[i];
  return nullptr;
}

int32_t TWHumManage::IndexOfId(int32_t id) const {
  for (size_t i = 1; i < WorldPlayers.size(); ++i)
    if (WorldPlayers[i] && WorldPlayers[i]->Id == id) return int32_t(i);
  return 0;
}

void TWHumManage::RemoveEntry(int32_t id) {
  const int32_t i = IndexOfId(id);
  if (i == 0) return;
  WorldPlayers.Free(size_t(i));
}

TWorldPlayer* TWHumManage::MakeEntry(int32_t index) {
  return index < 0 ? nullptr : WorldPlayers.Make(size_t(index));
}

void TWHumManage::FreeCache() {
  WorldPlayers.FreeFrom(0);
}

void TWHumManage::ClearAll() {
  WorldPlayers.FreeFrom(1);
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
  // Entries 42..44 keep the entries 24..26 that a worn item may replace.
  for (size_t i = 0; i < 3; ++i) e.Appearance[42 + i] = e.Appearance[24 + i];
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
  TWorldPlayer& w = *MakeEntry(i);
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
  h.BodyType = w->BodyKind;
  h.LookByte = w->Look1;
  h.HeadNo = w->Look2;
  h.LookNo = w->ModelNo;
  h.Dyes = w->Appearance;
  Wear(h, w->WornItems);
  h.Element = uint8_t(w->Stat24);
  h.Level = uint8_t(w->Stat35);
  h.ArenaTitle = w->ArenaWins;
  h.ArenaRank = w->ArenaRank;
  h.ArenaWins = w->ChallengeWins;
  h.TimedFlagA = w->LuckState1;
  h.TimedFlagC = w->LuckState2;
  h.CartKind = w->CartKind;
  h.CartVariant = w->CartByte;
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
