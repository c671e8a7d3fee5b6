// The player table of the current map and the world-player cache entries that
// the enter messages fill.
#include <array>
#include <exception>
#include <stdexcept>
#include <string>

#include "core/body_reader.h"
#include "core/cross_server.h"
#include "core/main_window.h"
#include "core/protocol.h"
#include "items/item_table.h"
#include "platform/swallowed_exceptions.h"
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

TPlayers* THumManage::MakePlayer(int32_t slot) {
  return slot < 0 ? nullptr : Players.Make(size_t(slot));
}

TPlayers* THumManage::SlotFor(int32_t id) {
  const int32_t k = FindSlot(id);
  if (k == 0) return nullptr;
  TPlayers* player = MakePlayer(k);
  player->Id = id;
  return player;
}

void THumManage::TakeFromCache(int32_t id) {
  TPlayers* player = SlotFor(id);
  if (!player) return;
  if (WHumManage)
    if (const TWorldPlayer* cached = WHumManage->GetById(id)) player->Name = cached->Name;
  UpdateHighestSlot();
}

TPlayers* THumManage::EnterPlayer(int32_t id) {
  TPlayers* player = SlotFor(id);
  if (!player) return nullptr;
  ++PresentCount;
  if (WHumManage) WHumManage->FillHuman(id, player);
  UpdateHighestSlot();
  return player;
}

void THumManage::RemoveById(int32_t id) {
  const int32_t k = IndexOfId(id);
  if (k == 0) return;
  // The slot is emptied before the highest slot is looked for again, so that
  // the table never ends on an empty slot.
  Players.Free(size_t(k));
  if (PresentCount > 0) --PresentCount;
  UpdateHighestSlot();
}

void THumManage::ClearPlayers() {
  Players.FreeFrom(1);
  HighestSlot = 0;
  PresentCount = 0;
}

void THumManage::FreePlayerTable() {
  Players.FreeFrom(0);
}

namespace {
// Where a look number's three three-digit numbers go: the first of three
// consecutive entries, and the one part other than 255 that also writes
// them (NoPart: only 255 does).
constexpr uint8_t NoPart = 0;
struct TDigitTriple {
  uint8_t First;
  uint8_t Part;
};
using TGroupTriples = std::array<TDigitTriple, 3>;
// By group 1..5. Group 5 shares its first two triples with group 2 and its
// last with group 3.
constexpr std::array<TGroupTriples, 5> GroupTriples = {{
    {{{0, 1}, {3, NoPart}, {6, NoPart}}},
    {{{9, NoPart}, {12, NoPart}, {15, NoPart}}},
    {{{18, 2}, {21, 2}, {24, 5}}},
    {{{27, 3}, {30, 3}, {33, 4}}},
    {{{9, NoPart}, {12, NoPart}, {24, 5}}},
}};
constexpr uint8_t AllParts = 255;

void SplitLookDigits(std::array<uint8_t, 45>& digits, int32_t value, int32_t group, uint8_t part) {
  if (group < 1 || group > int32_t(GroupTriples.size())) return;
  // Division truncates toward zero, so the first number of a value of a
  // thousand million or more gives a first digit above 9.
  const std::array<int32_t, 3> numbers = {value / 1000000, value / 1000 % 1000, value % 1000};
  std::array<int32_t, 9> values{};
  std::array<bool, 3> chosen{};
  for (size_t t = 0; t < 3; ++t) {
    const TDigitTriple& triple = GroupTriples[size_t(group - 1)][t];
    chosen[t] = part == AllParts || (triple.Part != NoPart && part == triple.Part);
    const int32_t x = numbers[t];
    values[3 * t] = x / 100;
    values[3 * t + 1] = x / 10 % 10;
    values[3 * t + 2] = x % 10;
    // A negative number has no dye digits; the dyes are left whole rather
    // than half written.
    if (chosen[t] && x < 0) throw std::range_error("Range check error");
  }
  for (size_t t = 0; t < 3; ++t) {
    if (!chosen[t]) continue;
    const size_t first = GroupTriples[size_t(group - 1)][t].First;
    for (size_t i = 0; i < 3; ++i) digits[first + i] = uint8_t(values[3 * t + i]);
  }
}
}  // namespace

void THumManage::SeparatePatt(std::array<uint8_t, 45>& digits, int32_t value, int32_t group,
                              uint8_t part) {
  try {
    SplitLookDigits(digits, value, group, part);
  } catch (const std::exception& e) {
    NoteSwallowed("THumManage::SeparatePatt", std::current_exception());
    // The caller goes on with the dyes as they were; the memo keeps the trace.
    if (Form1 && Form1->Memo1)
      Form1->Memo1->Lines.Add(std::string(e.what()) + "In THumManage.SeparatePatt Procedure ");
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
