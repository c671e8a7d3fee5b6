// The world-player cache: entries made from the look messages, kept up with
// the players' equipment, colours and arena values, and copied into the
// characters that enter the local player's map.
#include "world/characters/w_hum_manage.h"

#include <array>
#include <string>
#include <vector>

#include "core/body_reader.h"
#include "core/cross_server.h"
#include "core/debug_memo.h"
#include "items/item_table.h"
#include "items/leave_word_form.h"
#include "media/sound.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "social/icq_list.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/human.h"
#include "world/characters/players.h"
#include "world/characters/world_player.h"
#include "world/player/player.h"

TWHumManage* WHumManage = nullptr;

namespace {
// The searches run from 1 to this index, which leaves 0 free to mean not found.
constexpr size_t LastEntry = 2100;
constexpr size_t MaxNameLength = 17;

bool KindOfItem(uint16_t itemId, uint8_t& kind) {
  return THuman::EquipKindOf(itemId, kind);
}

void SplitItemLooks(std::array<uint8_t, 45>& dyes, uint16_t itemId, uint8_t bodyType,
                    uint8_t kind) {
  THuman::SplitItemLooks(dyes, itemId, bodyType, kind);
}

void FillSlot(std::array<TEquip, 7>& equipment, uint16_t itemId, uint8_t kind) {
  THuman::FillEquipSlot(equipment[kind], itemId, kind);
}

// The slot is filled whatever the body type, while the dyes change for a body type above 0.
void Wear(std::array<TEquip, 7>& equipment, std::array<uint8_t, 45>& dyes, uint8_t bodyType,
          uint16_t itemId, uint8_t kind) {
  FillSlot(equipment, itemId, kind);
  if (bodyType > 0) SplitItemLooks(dyes, itemId, bodyType, kind);
}

void TakeOff(std::array<TEquip, 7>& equipment, std::array<uint8_t, 45>& dyes, uint8_t kind) {
  TEquip& slot = equipment[kind];
  // ItemId 0 marks an empty slot; SetLook goes by it when it asks whether slot 1 has an item to
  // colour with.
  slot.ItemId = 0;
  slot.ItemKind = 0;
  slot.PictureIndex = -1;
  // The item of kind 5 coloured 24..26; the look message's digits come back.
  if (kind == 5)
    for (size_t i = 0; i < 3; ++i) dyes[24 + i] = dyes[42 + i];
}

// Both layouts after the id. Message 4 has the identity bytes A and B before
// the luck states and the extra byte between rank and wins, so its map and
// position stand at 10..15 and its item count at 27, the local player's
// message 3 has them at 8..13 and 25.
TLookFields ReadLook(const std::string& data, bool identity) {
  // The id takes bytes 1 to 4 and is read by the caller. From here the order of the reads is the
  // message layout, so one read moved or left out shifts every field behind it.
  TBodyReader in = BodyAt(data, 5);
  TLookFields m;
  m.BodyType = in.U8();
  if (identity) {
    m.StatByteA = in.U8();
    m.StatByteB = in.U8();
  }
  m.StatByteC = in.U8();
  m.StatByteD = in.U8();
  m.MapNo = in.U16();
  m.X = in.U16();
  m.Y = in.U16();
  m.LookByte = in.U8();
  m.HeadNo = in.U8();
  m.LookNo = in.U8();
  m.Group1 = in.I32();
  m.Group5 = in.I32();
  const uint8_t count = in.U8();
  // The end of the data also stops the loop, so a count larger than the message adds no run of
  // items that were not sent.
  for (uint8_t i = 0; i < count && !in.AtEnd(); ++i) m.Items.push_back(in.U16());
  m.ArenaTitle = in.U16();
  m.ArenaRank = in.U8();
  if (identity) m.ExtraByte = in.U8();
  m.ArenaWins = in.U8();
  m.HomeServer = in.U8();
  m.CartKind = in.U8();
  m.CartVariant = in.U8();
  m.Name = in.Text();
  return m;
}
}  // namespace

TLookFields TWHumManage::ReadLookMessage(const std::string& data) {
  return ReadLook(data, true);
}

TLookFields TWHumManage::ReadEnterMessage(const std::string& data) {
  return ReadLook(data, false);
}

void TWHumManage::SplitLook(std::array<uint8_t, 45>& dyes, int32_t group1, int32_t group5) {
  THumManage::SeparatePatt(dyes, group1, 1, 255);
  THumManage::SeparatePatt(dyes, group5, 5, 255);
  // Keeps a second copy of the dyes 24 to 26 as the look alone gave them. It has to be taken after
  // group 5 is split and before an item is worn, because TakeOff restores from it.
  for (size_t i = 0; i < 3; ++i) dyes[42 + i] = dyes[24 + i];
}

namespace {
// Expects an entry from FreshEntry: slots that the message does not name are not emptied here.
void Store(TWorldPlayer& w, int32_t id, const TLookFields& m) {
  w.Id = id;
  w.BodyType = m.BodyType;
  w.StatByteA = m.StatByteA;
  w.StatByteB = m.StatByteB;
  w.StatByteC = m.StatByteC;
  w.StatByteD = m.StatByteD;
  w.MapNo = m.MapNo;
  w.LookByte = m.LookByte;
  w.HeadNo = m.HeadNo;
  w.LookNo = m.LookNo;
  // The look is split before the items are worn, since they colour over it, and Wear needs the
  // BodyType set above. An item that KindOfItem refuses is passed over.
  TWHumManage::SplitLook(w.Dyes, m.Group1, m.Group5);
  for (const uint16_t item : m.Items) {
    uint8_t kind = 0;
    if (KindOfItem(item, kind)) Wear(w.Equipment, w.Dyes, w.BodyType, item, kind);
  }
  w.ArenaTitle = m.ArenaTitle;
  w.ArenaRank = m.ArenaRank;
  w.ExtraByte = m.ExtraByte;
  w.ArenaWins = m.ArenaWins;
  w.HomeServer = m.HomeServer;
  w.CartKind = m.CartKind;
  w.CartVariant = m.CartVariant;
  w.Name = TWHumManage::ShownName(m.Name, m.HomeServer);
}

// The character of another player on the map, null when it has none.
THuman* MapCharacterOf(int32_t id) {
  return HumManage ? HumManage->OnMap(id) : nullptr;
}
}  // namespace

// Fills the slot without touching dyes, unlike Wear. An item without a kind changes nothing.
void TWHumManage::PutInSlot(std::array<TEquip, 7>& equipment, uint16_t itemId) {
  uint8_t kind = 0;
  if (KindOfItem(itemId, kind)) FillSlot(equipment, itemId, kind);
}

TWorldPlayer* TWHumManage::GetById(int32_t id) const {
  const int32_t i = IndexOfId(id);
  return i == 0 ? nullptr : WorldPlayers[size_t(i)];
}

int32_t TWHumManage::IndexOfId(int32_t id) const {
  for (size_t i = 1; i <= LastEntry; ++i)
    if (WorldPlayers[i] && WorldPlayers[i]->Id == id) return int32_t(i);
  return 0;
}

// Looks for the id first and for a gap second, so a known player gets its old entry back even when
// a lower index has become free. 0 means that the cache is full.
int32_t TWHumManage::FindSlot(int32_t id) const {
  if (const int32_t i = IndexOfId(id)) return i;
  for (size_t i = 1; i <= LastEntry; ++i)
    if (!WorldPlayers[i]) return int32_t(i);
  return 0;
}

// Compares with the name as ShownName stored it, so a name that was shortened or given a server
// number is found by that form.
int32_t TWHumManage::IndexOfName(const std::string& name) const {
  for (size_t i = 1; i <= LastEntry; ++i)
    if (WorldPlayers[i] && WorldPlayers[i]->Name == name) return int32_t(i);
  return 0;
}

TWorldPlayer* TWHumManage::GetByName(const std::string& name) const {
  const int32_t i = IndexOfName(name);
  return i == 0 ? nullptr : WorldPlayers[size_t(i)];
}

TWorldPlayer* TWHumManage::FreshEntry(int32_t id) {
  const int32_t i = FindSlot(id);
  if (i == 0) {
    AddMemoLine("world player " + std::to_string(id) + " ignored: the cache is full");
    return nullptr;
  }
  TWorldPlayer* w = WorldPlayers[size_t(i)];
  // A known id keeps its entry and its index; it is reset in place and EntryCount does not grow.
  if (w) {
    w->Reset();
    return w;
  }
  ++EntryCount;
  return MakeEntry(i);
}

void TWHumManage::AddFromMessage(const std::string& data) {
  const int32_t id = BodyAt(data, 1).I32();
  const TLookFields m = ReadLookMessage(data);
  if (TWorldPlayer* w = FreshEntry(id)) Store(*w, id, m);
}

void TWHumManage::ApplyEquipChange(const std::string& data) {
  // The value 2 puts the item on, any other takes it off.
  const bool wearing = BodyAt(data, 1).U8() == 2;
  TBodyReader in = BodyAt(data, 2);
  const int32_t id = in.I32();
  const uint16_t itemId = in.U16();
  uint8_t kind = 0;
  // The local player's equipment is not handled here, and an item without a kind has no slot to
  // change.
  if (IsLocalPlayerId(id) || !KindOfItem(itemId, kind)) return;
  auto apply = [&](std::array<TEquip, 7>& equipment, std::array<uint8_t, 45>& dyes,
                   uint8_t bodyType) {
    if (wearing)
      Wear(equipment, dyes, bodyType, itemId, kind);
    else
      TakeOff(equipment, dyes, kind);
  };
  // The cache entry and the map character hold separate copies, and either can be missing, so the
  // change is applied to both on its own.
  if (TWorldPlayer* w = GetById(id)) apply(w->Equipment, w->Dyes, w->BodyType);
  if (THuman* h = MapCharacterOf(id)) apply(h->Equipment, h->Dyes, h->BodyType);
}

void TWHumManage::SetExtraByte(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const int32_t id = in.I32();
  const uint8_t value = in.U8();
  // Kept in the cache alone; FillHuman does not pass this byte on to a character.
  if (TWorldPlayer* w = GetById(id)) w->ExtraByte = value;
}

void TWHumManage::SetHeadNo(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const int32_t id = in.I32();
  const uint8_t headNo = in.U8();
  if (Qe_LeaveWordForm) Qe_LeaveWordForm->SetOwnRowByte(id, headNo);
  // The local player is taken from Player, everyone else from the map. The cache entry below is
  // changed in either case, if there is one.
  THuman* h = IsLocalPlayerId(id) ? Player : MapCharacterOf(id);
  if (h) h->HeadNo = headNo;
  if (TWorldPlayer* w = GetById(id)) w->HeadNo = headNo;
}

void TWHumManage::SetLook(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const int32_t id = in.I32();
  const uint8_t headNo = in.U8();
  const int32_t group1 = in.I32();
  const int32_t group5 = in.I32();
  const uint8_t cartKind = in.U8();
  const uint8_t cartVariant = in.U8();
  if (Qe_LeaveWordForm) Qe_LeaveWordForm->SetOwnRowNumber(id, group1);
  THuman* h = IsLocalPlayerId(id) ? Player : MapCharacterOf(id);
  // The look is split before the item of slot 1 colours over it. In the other order the new look
  // would wipe out the item's colours.
  if (h) {
    h->HeadNo = headNo;
    THumManage::SeparatePatt(h->Dyes, group1, 1, 255);
    THumManage::SeparatePatt(h->Dyes, group5, 5, 255);
    // The worn item of slot 1 colours over the new look again.
    if (const uint16_t item = h->Equipment[1].ItemId)
      SplitItemLooks(h->Dyes, item, h->BodyType, h->Equipment[1].ItemKind);
    h->SetCart(cartKind, cartVariant);
    if (h == Player) Player->StartCartEffect();
  }
  if (TWorldPlayer* w = GetById(id)) {
    w->CartKind = cartKind;
    THumManage::SeparatePatt(w->Dyes, group1, 1, 255);
    THumManage::SeparatePatt(w->Dyes, group5, 5, 255);
    w->HeadNo = headNo;
  }
  if (Vu_ICQList) Vu_ICQList->RefreshPage();
}

namespace {
// An arena value: the local player's own, or the cache entry's and the
// map character's.
template <typename TValue>
void SetArenaValue(const std::string& data, TValue (TBodyReader::*read)(),
                   void (*set)(THuman&, TValue), void (*setCached)(TWorldPlayer&, TValue)) {
  // The id is followed by a value whose width the read function sets: two bytes for ArenaTitle,
  // one for ArenaRank and ArenaWins.
  TBodyReader in = BodyAt(data, 2);
  const int32_t id = in.I32();
  const TValue value = (in.*read)();
  // For the local player the value goes to Player and the method ends, leaving the cache as it is.
  if (IsLocalPlayerId(id)) {
    set(*Player, value);
    return;
  }
  if (WHumManage)
    if (TWorldPlayer* w = WHumManage->GetById(id)) setCached(*w, value);
  if (THuman* h = MapCharacterOf(id)) set(*h, value);
}
}  // namespace

void TWHumManage::RevPlayerTag(const std::string& data) {
  // The type has to be written out, because a lambda does not match a function pointer parameter
  // while TValue is still being deduced.
  SetArenaValue<uint16_t>(
      data, &TBodyReader::U16, [](THuman& h, uint16_t v) { h.ArenaTitle = v; },
      [](TWorldPlayer& w, uint16_t v) { w.ArenaTitle = v; });
}

void TWHumManage::RevPlayerTagLevel(const std::string& data) {
  SetArenaValue<uint8_t>(
      data, &TBodyReader::U8, [](THuman& h, uint8_t v) { h.ArenaRank = v; },
      [](TWorldPlayer& w, uint8_t v) { w.ArenaRank = v; });
}

void TWHumManage::RevPlayerTagKind(const std::string& data) {
  SetArenaValue<uint8_t>(
      data, &TBodyReader::U8, [](THuman& h, uint8_t v) { h.ArenaWins = v; },
      [](TWorldPlayer& w, uint8_t v) { w.ArenaWins = v; });
}

void TWHumManage::SetLuck(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const int32_t id = in.I32();
  const uint16_t kind = in.U16();
  const uint8_t value = in.U8();
  // Other kinds end here, so below this line a kind that is not 1 is 2.
  if (kind != 1 && kind != 2) return;
  // Kind 1 pairs TimedFlagA with the cache's StatByteC, kind 2 pairs TimedFlagC with StatByteD.
  // FillHuman copies by the same pairs, and both places have to agree.
  uint8_t THuman::*flag = kind == 1 ? &THuman::TimedFlagA : &THuman::TimedFlagC;
  if (IsLocalPlayerId(id)) {
    // Tested before the flag is overwritten, so the sound and the text come at the change from set
    // to 0. A second message with 0 is silent.
    if (kind == 1 && Player->TimedFlagA != 0 && value == 0) {
      PlayEffect(AppPath + "sound\\WA0006.wav");
      if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874("เทพอัปโชคไปจากท่านแล้ว!"), 2000, 0, 0);
    }
    Player->*flag = value;
    return;
  }
  if (TWorldPlayer* w = GetById(id)) (kind == 1 ? w->StatByteC : w->StatByteD) = value;
  if (THuman* h = MapCharacterOf(id)) h->*flag = value;
}

void TWHumManage::SetMap(int32_t id, uint16_t mapNo) {
  if (TWorldPlayer* w = GetById(id)) w->MapNo = mapNo;
}

void TWHumManage::RemoveById(int32_t id) {
  const int32_t i = IndexOfId(id);
  if (i == 0) return;
  WorldPlayers.Free(size_t(i));
  // Balances the count that FreshEntry raised; an unknown id has returned before this.
  --EntryCount;
}

// Without an entry or a character nothing is written, so Present keeps its old value. The map
// number and the position are not filled in here.
void TWHumManage::FillHuman(int32_t id, THuman* human) const {
  const TWorldPlayer* w = GetById(id);
  if (!w || !human) return;
  THuman& h = *human;
  h.Present = true;
  h.Id = w->Id;
  h.BodyType = w->BodyType;
  h.Element = w->StatByteA;
  h.Level = w->StatByteB;
  h.TimedFlagA = w->StatByteC;
  h.TimedFlagC = w->StatByteD;
  h.LookByte = w->LookByte;
  h.HeadNo = w->HeadNo;
  h.LookNo = w->LookNo;
  h.Dyes = w->Dyes;
  // Slot 0 is skipped, and three fields are copied one by one, so a field added to TEquip would
  // need its own line here.
  for (size_t k = 1; k < h.Equipment.size(); ++k) {
    h.Equipment[k].ItemId = w->Equipment[k].ItemId;
    h.Equipment[k].ItemKind = w->Equipment[k].ItemKind;
    h.Equipment[k].PictureIndex = w->Equipment[k].PictureIndex;
  }
  h.ArenaTitle = w->ArenaTitle;
  h.ArenaRank = w->ArenaRank;
  h.ArenaWins = w->ArenaWins;
  h.Name = w->Name;
  h.CartKind = w->CartKind;
  h.CartVariant = w->CartVariant;
}

void TWHumManage::Clear() {
  // Entry 0 is left in place here, while FreeCache frees it too.
  WorldPlayers.FreeFrom(1);
}

TWorldPlayer* TWHumManage::MakeEntry(int32_t index) {
  // Makes the entry without counting it; FreshEntry raises EntryCount itself.
  return index < 0 ? nullptr : WorldPlayers.Make(size_t(index));
}

void TWHumManage::FreeCache() {
  WorldPlayers.FreeFrom(0);
}

std::string TWHumManage::ShownName(const std::string& name, uint8_t homeServer) {
  std::string shown = name;
  // The number is added before the cut, so the limit covers both. On a cross server Falcon from
  // server 12 becomes Falcon-12, while a name of 16 characters grows to 19 and is cut to 17, which
  // leaves the dash without the number.
  if (IsCrossServerNumber(ServerNo)) shown += "-" + std::to_string(homeServer);
  if (shown.size() > MaxNameLength) shown.resize(MaxNameLength);
  return shown;
}

std::string GetWorldPlayerName(int32_t id) {
  // A missing cache and an unknown id both give an empty name, so callers need no test of their
  // own before they build a text with it.
  const TWorldPlayer* w = WHumManage ? WHumManage->GetById(id) : nullptr;
  return w ? w->Name : std::string();
}
