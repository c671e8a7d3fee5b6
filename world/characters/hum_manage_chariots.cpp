// The character manager's war chariots: the chariot messages, the wreck count and its fading,
// the party jump on a siege map and the party members' seats around their leader's chariot.
#include <algorithm>
#include <exception>
#include <string>

#include "core/debug_memo.h"
#include "platform/clock.h"
#include "platform/swallowed_exceptions.h"
#include "social/city_manage.h"
#include "world/characters/gar.h"
#include "world/characters/gar_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace {
// Applies the war chariot messages to NpcHumans and to the players who ride. Chariots are entries
// of that table, told apart by ChariotKind and ChariotState, and a rider is tied to its chariot
// from both sides: RiderId and Occupied on the chariot, MountChariot on the player. Wrecks wait in
// WreckList until FadeOldestWreck starts them fading, one per call. The seat functions at the end
// work in pairs, phase 1 shifting a member and phase 2 taking the shift back.
constexpr int32_t ChariotsFirstNpcPick = 904;
constexpr int32_t NpcSlots = 200;

// The chariot kinds whose colour digits turn red for the attackers.
bool RecolouredForAttackers(uint8_t kind) {
  return kind >= 2 && kind <= 6;
}

void JumpTo(TBasePlayer& p, int32_t x, int32_t y) {
  p.JumpWithFollowers(x, y);
  p.PlaceAt(x, y);
}

// PlaceAt runs again after CenterOn, so the last placement is made with the view already on the
// new point. Player must exist.
void LocalJumpTo(int32_t x, int32_t y, uint8_t zone) {
  JumpTo(*Player, x, y);
  if (Map) Map->CenterOn(x, y);
  Player->PlaceAt(x, y);
  Player->ChariotByte = zone;
}
}  // namespace

void THumManage::UpdateNpcCount() {
  NpcCount = 0;
  for (int32_t i = NpcSlots; i >= 1; --i) {
    if (NpcHumans[size_t(i)]) {
      NpcCount = i;
      return;
    }
  }
}

void THumManage::ReceiveChariots(const std::vector<TChariotRecord>& records) {
  const uint8_t city = Player ? Player->CampWarCity : 0;
  for (const TChariotRecord& r : records) {
    // Freeing first makes an index that is sent again start from a new object, with no old rider
    // or state.
    NpcHumans.Free(r.Index);
    TGarNpc* c = NpcHumans.Make(r.Index);
    if (!c) continue;
    c->PickId = ChariotsFirstNpcPick + MapGroundCount() + r.Index;
    c->LoadNpcRecord(uint16_t(r.NpcNo), false);
    c->Hp = r.Hp;
    c->OwnerOrgan = r.OwnerOrgan;
    c->X = c->TargetX = r.X;
    c->Y = c->TargetY = r.Y;
    // Map point to screen point: X 1500 with the view at 1200 gives 300.
    c->ScreenX = r.X - MapViewX();
    c->ScreenY = r.Y - MapViewY();
    c->ChariotName = r.Name;
    c->Fading = 0;
    c->Occupied = 0;
    // Needs the look loaded by LoadNpcRecord and must come before ChariotKind is tested below.
    c->SetKindFromLook();
    // Without CityManage every chariot of the message counts as an attacker, side 2.
    const bool defending = CityManage && CityManage->SideOf(int32_t(r.OwnerOrgan)) == 1;
    c->Side = defending ? 1 : 2;
    if (!defending && RecolouredForAttackers(c->ChariotKind)) {
      c->Dyes[0] = 9;
      c->Dyes[1] = 1;
      c->Dyes[2] = 0;
    }
    if (city == 5) c->Pose = 13;
    c->UpdateState();
  }
  UpdateNpcCount();
}

void THumManage::ReceiveChariotRiders(const std::vector<std::pair<int32_t, uint8_t>>& riders) {
  for (const auto& [id, index] : riders) {
    TBasePlayer* p = ::OwnOrOnMap(id);
    TGarNpc* c = NpcHumans[index];
    // Occupied is set at once, so if two riders in one message name the same chariot, the first
    // gets it and the second is skipped.
    if (!p || !c || !c->Present || c->Occupied) continue;
    c->RiderId = id;
    c->Occupied = 1;
    p->MountChariot(index);
  }
}

void THumManage::ReceiveChariotLeavers(const std::vector<int32_t>& ids) {
  for (int32_t id : ids)
    if (TBasePlayer* p = ::OwnOrOnMap(id)) p->LeaveChariot();
}

void THumManage::ReceiveChariotStates(const std::vector<std::pair<uint8_t, uint8_t>>& states) {
  for (const auto& [index, flag] : states) {
    if (flag == 1) {
      if (TGarNpc* c = NpcHumans[index]) c->UpdateState();
    } else {
      // NpcCount is not lowered here, so loops up to it have to test each slot for null.
      NpcHumans.Free(index);
    }
  }
}

void THumManage::ReceiveChariotStat(uint8_t index, uint8_t code, int32_t value) {
  if (!OnCampWarMap()) return;
  if (TGarNpc* c = NpcHumans[index]) c->SetStat(code, value, 0);
}

void THumManage::ReceivePartyJump(int32_t id, int32_t x, int32_t y, uint8_t zone) {
  TBasePlayer* p = ::OwnOrOnMap(id);
  if (!p) return;
  if (p == Player)
    LocalJumpTo(x, y, zone);
  else
    JumpTo(*p, x, y);
  // Members is walked from entry 1, so the count is capped at one less than its size.
  const size_t count = std::min<size_t>(p->MemberCount, p->Members.size() - 1);
  for (size_t m = 1; m <= count; ++m) {
    const TTeamMember& member = p->Members[m];
    if (Player && member.Id == Player->Id) {
      LocalJumpTo(x, y, zone);
    } else if (member.Index >= 1) {
      if (TPlayers* other = Players[size_t(member.Index)]) {
        other->PlaceAt(x, y);
        other->JumpWithFollowers(x, y);
      }
    }
  }
}

int32_t THumManage::CountWrecks() {
  try {
    // The count is refreshed first, so calling this also changes NpcCount.
    UpdateNpcCount();
    int32_t wrecks = 0;
    for (int32_t i = 1; i <= std::min(NpcCount, NpcSlots); ++i) {
      const TGarNpc* c = NpcHumans[size_t(i)];
      if (c && c->Present && c->ChariotState == ChariotWreck) ++wrecks;
    }
    return wrecks;
  } catch (const std::exception& e) {
    NoteSwallowed("THumManage::CountWrecks", std::current_exception());
    AddMemoLine(std::string("counting the wrecks failed: ") + e.what());
    return 0;
  }
}

void THumManage::FadeOldestWreck() {
  for (size_t k = 1; k < WreckList.size(); ++k) {
    TGarNpc* c = NpcHumans[size_t(std::max(WreckList[k], 0))];
    // Kinds 12 and 13 and wrecks already fading are passed over and keep their place in the list.
    if (!c || c->ChariotState != ChariotWreck || c->ChariotKind == 12 || c->ChariotKind == 13 ||
        c->Fading)
      continue;
    c->Fading = 1;
    c->StateTime = GetTickCount();
    // The entry becomes 0 and the later ones do not move up, so the list may have gaps.
    WreckList[k] = 0;
    return;
  }
}

namespace {
// The member's seat is its place in its own party list.
void SeatAroundLeader(const THumManage& m, uint8_t kind, uint8_t phase, int32_t slot, bool sort) {
  // Both phases repeat these tests, so nothing they read may change between the two calls, or the
  // shift would stay.
  TBasePlayer* member = kind == 1                ? static_cast<TBasePlayer*>(Player)
                        : kind == 2 && slot >= 1 ? Players[size_t(slot)]
                                                 : nullptr;
  if (!member || member->LeaderId == 0) return;
  if (sort ? member->LeaderId == member->Id : member->TeamState != 2) return;
  const int32_t leaderSlot = m.IndexOfId(member->LeaderId);
  TBasePlayer* leader = leaderSlot != 0 ? Players[size_t(leaderSlot)] : nullptr;
  // When no slot from 1 up holds the leader's id, a member of kind 2 takes the local player as its
  // leader; kind 1 gets no shift.
  if (!leader && kind == 2) leader = Player;
  if (!leader || !leader->RidingChariot || !leader->ChariotSeat) return;
  SeatShift(*member, leader->ChariotSeat->ChariotKind, member->OwnMemberIndex(), *leader, phase);
}
}  // namespace

void THumManage::SeatMemberForLabel(uint8_t kind, uint8_t phase, int32_t slot) {
  SeatAroundLeader(*this, kind, phase, slot, false);
}

void THumManage::SeatMemberForSort(uint8_t kind, uint8_t phase, int32_t slot) {
  // Off the camp-war maps this does nothing, and depth keys use the plain screen position.
  if (OnCampWarMap()) SeatAroundLeader(*this, kind, phase, slot, true);
}
