// The player table of the current map: its slots, the characters that enter
// and leave it, and the look numbers they carry.
#include "world/characters/hum_manage.h"

#include <array>
#include <exception>
#include <stdexcept>
#include <string>

#include "core/debug_memo.h"
#include "platform/swallowed_exceptions.h"
#include "world/characters/players.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/player/player.h"

THumManage* HumManage = nullptr;

int32_t THumManage::IndexOfId(int32_t id) const {
  const int32_t last =
      HighestPlayerSlot < int32_t(Players.size()) ? HighestPlayerSlot : int32_t(Players.size()) - 1;
  for (int32_t k = 1; k <= last; ++k)
    if (Players[size_t(k)] && Players[size_t(k)]->Id == id) return k;
  return 0;
}

void THumManage::UpdateHighestSlot() {
  HighestPlayerSlot = 0;
  for (int32_t k = int32_t(Players.size()) - 1; k >= 1; --k)
    if (Players[size_t(k)]) {
      HighestPlayerSlot = k;
      return;
    }
}

namespace {
constexpr size_t LastSlot = 800;
}  // namespace

int32_t THumManage::FindSlot(int32_t id) const {
  for (size_t k = 1; k <= LastSlot; ++k)
    if (Players[k] && Players[k]->Id == id) return int32_t(k);
  for (size_t k = 1; k <= LastSlot; ++k)
    if (!Players[k]) return int32_t(k);
  return 0;
}

// A player's picking id is its slot.
TPlayers* THumManage::MakePlayer(int32_t slot) {
  TPlayers* player = slot < 0 ? nullptr : Players.Make(size_t(slot));
  if (player) player->PickId = slot;
  return player;
}

TPlayers* THumManage::SlotFor(int32_t id) {
  const int32_t k = FindSlot(id);
  if (k == 0) {
    AddMemoLine("player " + std::to_string(id) + " ignored: the player table is full");
    return nullptr;
  }
  if (!Players[size_t(k)] && PlayerCount < int32_t(LastSlot)) ++PlayerCount;
  TPlayers* player = MakePlayer(k);
  player->Id = id;
  return player;
}

void THumManage::AddCachedPlayer(int32_t id) {
  const TWorldPlayer* cached = WHumManage ? WHumManage->GetById(id) : nullptr;
  if (!cached) return;
  TPlayers* player = SlotFor(id);
  if (!player) return;
  UpdateHighestSlot();
  player->Present = true;
  player->SetName(cached->Name);
  player->LookByte = cached->LookByte;
  player->HeadNo = cached->HeadNo;
  player->LookNo = cached->LookNo;
}

TPlayers* THumManage::EnterPlayer(int32_t id) {
  TPlayers* player = SlotFor(id);
  if (!player) return nullptr;
  if (WHumManage) WHumManage->FillHuman(id, player);
  UpdateHighestSlot();
  return player;
}

TBasePlayer* OwnOrOnMap(int32_t id) {
  if (Player && Player->Id == id) return Player;
  return HumManage ? HumManage->OnMap(id) : nullptr;
}

TPlayers* THumManage::OnMap(int32_t id) const {
  const int32_t k = IndexOfId(id);
  return k == 0 ? nullptr : Players[size_t(k)];
}

void THumManage::RemovePlayer(int32_t id) {
  const int32_t k = IndexOfId(id);
  if (k == 0) return;
  // The slot is emptied before the highest slot is looked for again, so that
  // the table never ends on an empty slot.
  Players.Free(size_t(k));
  if (PlayerCount > 0) --PlayerCount;
  UpdateHighestSlot();
}

TPlayers* THumManage::PlayerById(int32_t id) const {
  const int32_t last = PlayerCount < int32_t(LastSlot) ? PlayerCount : int32_t(LastSlot);
  for (int32_t k = 1; k <= last; ++k)
    if (Players[size_t(k)] && Players[size_t(k)]->Id == id) return Players[size_t(k)];
  return nullptr;
}

void THumManage::ClearPlayers() {
  Players.FreeFrom(1);
  HighestPlayerSlot = 0;
  PlayerCount = 0;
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
    AddMemoLine(std::string(e.what()) + "In THumManage.SeparatePatt Procedure ");
  }
}
