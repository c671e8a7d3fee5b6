/*
 * Mirrors the server's parties in the party fields of the characters: TeamState is 0 without a
 * party, 1 for a leader and 2 for a member, and LeaderId leads from a member to the character
 * whose list counts. A request first checks the target, walks to it and notes its id, then sends.
 * When a member comes or goes, the leader's list is changed first and then copied to the members
 * on it, so a change to one member's copy would be overwritten by the next message. The leader is
 * not on its own list and has to be handled beside it.
 */
#include "world/characters/team_manage.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/body_reader.h"
#include "core/debug_memo.h"
#include "core/protocol.h"
#include "hud/main_status.h"
#include "hud/team_form.h"
#include "media/sound.h"
#include "platform/codepage.h"
#include "social/city_manage.h"
#include "ui/fnpc_team_menu.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/characters/gar.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/characters/w_hum_manage.h"
#include "world/events/map_npc.h"
#include "world/map/map.h"
#include "world/player/player.h"
#include "world/rights.h"

THx_TeamManage* TeamManage = nullptr;

namespace {
constexpr int32_t CheckMs = 1500;
constexpr int32_t NoticeMs = 2000;
constexpr int32_t LeaveMs = 1200;
constexpr int32_t AnswerMs = 1000;
constexpr uint8_t PartyLine = 10;
// Counts the members without their leader, so a full party has five characters. The lists have
// five places, of which 1 to 4 are used.
constexpr uint8_t MaxMembers = 4;
// A value of FightState; that it equals MaxMembers has no meaning.
constexpr uint8_t Watching = 4;
constexpr uint8_t CampChariot = 11;

void Tell(const std::string& text, int32_t ms) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(text, ms, false, false);
}

void RefreshTeamWindow() {
  if (Px_TeamForm) Px_TeamForm->Refresh();
}

// The player-table slot that the party lists keep, 0 for the local player.
int32_t SlotOf(int32_t id) {
  if (!HumManage || (Player && id == Player->Id)) return 0;
  return HumManage->IndexOfId(id);
}

const std::string& NameOf(const TBasePlayer& character) {
  return character.Name;
}

// Party members leave their followers behind while they walk with the leader.
void ShowFollowers(TBasePlayer& character, bool shown) {
  // Hides or shows without moving the follower. ClearTeam makes it visible again and sets it
  // beside its owner.
  for (auto& follower : character.Followers)
    if (follower) follower->Visible = shown ? 1 : 0;
}

// Replaces the member's whole list and makes a character that was in no party a member. TeamMark
// is left as it is.
void CopyList(const TBasePlayer& leader, TBasePlayer& member) {
  member.LeaderId = leader.Id;
  member.TeamState = 2;
  member.MemberCount = leader.MemberCount;
  member.Members = leader.Members;
}

// The members 1..MemberCount of the leader's list, as characters of the map.
std::vector<TBasePlayer*> MembersOf(const TBasePlayer& leader) {
  // A member that OwnOrOnMap does not find is left out, so the result can be shorter than
  // MemberCount and a position in it is not a place in the list.
  std::vector<TBasePlayer*> members;
  const uint8_t count = std::min(leader.MemberCount, MaxMembers);
  for (uint8_t m = 1; m <= count; ++m)
    if (TBasePlayer* member = OwnOrOnMap(leader.Members[m].Id)) members.push_back(member);
  return members;
}

bool SettingUpCamp(const THuman& character) {
  return character.RidingChariot && character.ChariotSeat &&
         character.ChariotSeat->ChariotKind == CampChariot;
}

// True for the leader too, since a leader carries its own id in LeaderId. The answer follows the
// party fields, so it has to be asked after a join is entered and before a party is cleared.
bool LocalBelongsTo(int32_t leaderId) {
  return Player && Player->TeamState != 0 && Player->LeaderId == leaderId;
}

// The player the request menu remembers, whose name the answers carry.
const TPlayers* RememberedTarget() {
  if (!Hx_FNpcTeamMenu) return nullptr;
  const int32_t slot = Hx_FNpcTeamMenu->TargetIndex;
  return slot < 0 ? nullptr : Players[size_t(slot)];
}
}  // namespace

// Needs Player, which both callers test first. The first check that fails tells its reason and
// ends the method, so one click shows one refusal.
bool THx_TeamManage::MayAsk(const TBasePlayer& target, bool invite) {
  const TPlayer& p = *Player;
  if (p.StallOpen || target.StallOpen) {
    Tell(cp874("ในระหว่างตั้งแผงไม่สามารถตั้งกลุ่ม"), CheckMs);
    return false;
  }
  if (target.FightState != 0) {
    Tell(target.FightState == Watching ? cp874("ฝ่ายตรงข้ามอยู่ระหว่างชมการต่อสู้,ไม่สามารถเข้าร่วม")
                                       : cp874("ฝ่ายตรงข้ามอยู่ในระหว่างการต่อสู้,ไม่สามารถเข้าร่วม"),
         CheckMs);
    return false;
  }
  // The two camp checks mirror each other: who joins must not be setting up a camp, and who is
  // invited must not either.
  if (!invite && SettingUpCamp(p)) {
    Tell(cp874("ในระหว่างตั้งค่ายไม่สามารถเข้าร่วมกลุ่มผู้อื่น"), CheckMs);
    return false;
  }
  if (invite && SettingUpCamp(target)) {
    Tell(cp874("ไม่สามารถเชิญผู้เล่นที่อยู่ในระหว่างตั้งค่าย"), CheckMs);
    return false;
  }
  const uint8_t rights = RightClassOfId(target.Id);
  if (rights >= 5 && rights <= 8) {
    Tell(cp874("ท่านไม่สามารถตั้งกลุ่มกับเขา"), CheckMs);
    return false;
  }
  // The place is checked for a join alone, by the local player's NoParty flag and map number; an
  // invitation passes here from any map.
  if (!invite && (p.NoParty != 0 || (CityManage && CityManage->FindCity(p.MapNo, 10) != 0))) {
    Tell(cp874("สถานที่นี้ไม่สามารถตั้งกลุ่ม"), CheckMs);
    return false;
  }
  return true;
}

bool THx_TeamManage::TakeTarget(const TBasePlayer& target) {
  // The walk is tried before anything is noted. When it fails, TargetId keeps the 0 that the
  // callers gave it, and they send nothing.
  if (!Player->WalkToPoint(target.TargetX, target.TargetY)) {
    Tell(cp874("ไม่สามารถตั้งกลุ่ม!!"), CheckMs);
    return false;
  }
  if (Hx_FNpcTeamMenu) Hx_FNpcTeamMenu->TargetIndex = SlotOf(target.Id);
  TargetId = target.Id;
  return true;
}

void THx_TeamManage::RequestJoin(int32_t id) {
  // Joining needs a local player in no party. Inviting is also open to a leader, and closed to a
  // member.
  if (!Player || Player->TeamState != 0) return;
  const TBasePlayer* target = OwnOrOnMap(id);
  if (!target || target == Player || !MayAsk(*target, false)) return;
  // Cleared so that the test before Send sees a target taken by this very call, not one left from
  // an earlier request.
  TargetId = 0;
  // A member is replaced by its leader, who can be missing from the map. That gives null, hence
  // the second test of the target below.
  if (target->TeamState == 2) target = OwnOrOnMap(target->LeaderId);
  if (target && target != Player) TakeTarget(*target);
  if (TargetId != 0 && FConnect) FConnect->Send(13, 1);
}

void THx_TeamManage::Invite(int32_t id) {
  if (!Player || Player->TeamState == 2) return;
  const TBasePlayer* target = OwnOrOnMap(id);
  if (!target || target == Player || !MayAsk(*target, true)) return;
  TargetId = 0;
  // A player already in a party leaves TargetId at 0, and the click ends without a message or a
  // request.
  if (target->TeamState == 0) TakeTarget(*target);
  if (TargetId != 0 && FConnect) FConnect->Send(13, 7);
}

void THx_TeamManage::AddMember(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const int32_t leaderId = in.I32();
  const int32_t memberId = in.I32();
  TBasePlayer* leader = OwnOrOnMap(leaderId);
  TBasePlayer* member = OwnOrOnMap(memberId);
  // Not built yet: ending the local player's camp before it joins; the camp goes on.
  if (!leader || !member || leader == member || leader->MemberCount >= MaxMembers) return;

  ShowFollowers(*leader, false);
  // The raised count is also the new place: with two members it becomes 3 and the id goes to
  // Members[3]. The test for a full party above keeps this index within 4.
  leader->MemberCount = uint8_t(leader->MemberCount + 1);
  leader->LeaderId = leaderId;
  leader->Members[leader->MemberCount] = {memberId, SlotOf(memberId)};
  leader->TeamState = 1;
  // The newcomer is on the list by now, so this loop gives it state 2 and the list together with
  // the older members. It has to run after the leader's fields are complete.
  for (TBasePlayer* m : MembersOf(*leader)) CopyList(*leader, *m);
  ShowFollowers(*member, false);

  // Outside map mode 2 the newcomer is put on the leader's spot and takes over its walking target,
  // so that both go on to the same point.
  if (Player->MapMode != 2) {
    member->X = leader->X;
    member->Y = leader->Y;
    member->TargetX = leader->TargetX;
    member->TargetY = leader->TargetY;
    // The view is centred before the screen position is worked out from it. With the leader at X
    // 1000 and ViewX 700, ScreenX becomes 300.
    if (member == Player && Map) Map->CenterOn(member->X, member->Y);
    member->ScreenX = leader->X - (Map ? Map->ViewX : 0);
    member->ScreenY = leader->Y - (Map ? Map->ViewY : 0);
  }

  if (LocalBelongsTo(leaderId)) {
    const std::string name = member == Player ? Player->Name : GetWorldPlayerName(memberId);
    const std::string text = cp874("ยินดีต้อนรับ [") + name + cp874("] เข้าร่วมกลุ่มนี้");
    if (TalkMsgForm) TalkMsgForm->AddTalk(memberId, text, PartyLine);
    Tell(text, NoticeMs);
    RefreshTeamWindow();
  }
  if (Player->Id == leaderId && Px_MainStatus) Px_MainStatus->SetTeamHint(false);
}

// Works in two steps: it finds the leader whose party the id belongs to, then either ends that
// party or takes one entry out of the leader's list.
void THx_TeamManage::RemoveMember(int32_t id) {
  if (!Player) return;
  TPlayer& p = *Player;
  TBasePlayer* leader = nullptr;
  if (id == p.Id) {
    if (p.TeamState == 1) {
      leader = &p;
    } else if (p.TeamState == 2) {
      leader = OwnOrOnMap(p.LeaderId);
      // With the leader off the map there is no list to change, so the local fields are cleared
      // here, and the null leader ends the method further down.
      if (!leader) ClearTeam(p);
    }
    if (Hx_FNpcTeamMenu) Hx_FNpcTeamMenu->IsOpen = false;
  } else if (TBasePlayer* leaver = OwnOrOnMap(id); leaver && leaver->TeamState != 0) {
    leader = leaver->TeamState == 1 ? leaver : OwnOrOnMap(leaver->LeaderId);
  } else if (p.TeamState != 0) {
    // A member whose party fields this client never saw, or who already left
    // the map, still leaves the local player's party.
    leader = p.TeamState == 1 ? &p : OwnOrOnMap(p.LeaderId);
  }
  if (!leader || leader->TeamState != 1) return;
  // Asked before any ClearTeam, which zeroes the TeamState and LeaderId that the answer rests on.
  const bool local = LocalBelongsTo(leader->Id);

  if (id == leader->Id) {
    if (local) {
      const std::string text = NameOf(*leader) + cp874("สลายกลุ่ม");
      Tell(text, LeaveMs);
      if (TalkMsgForm) TalkMsgForm->AddTalk(id, text, PartyLine);
    }
    // The members go first, because they are found through the leader's list and clearing the
    // leader empties it.
    for (TBasePlayer* m : MembersOf(*leader)) ClearTeam(*m);
    ClearTeam(*leader);
    return;
  }

  const uint8_t count = std::min(leader->MemberCount, MaxMembers);
  uint8_t place = 0;
  for (uint8_t m = 1; m <= count && place == 0; ++m)
    if (leader->Members[m].Id == id) place = m;
  // An id that is not on the list, as when the same departure is reported twice, changes nothing
  // and tells nothing.
  if (place == 0) return;
  if (id == p.SelectedMemberId) p.SelectedMemberId = 0;
  TBasePlayer* leaver = OwnOrOnMap(id);
  if (local) {
    // A leaver who is off the map is named from the world-player cache; the name is empty when the
    // cache has no entry either.
    const std::string name = leaver ? NameOf(*leaver) : GetWorldPlayerName(id);
    const std::string text = name + cp874("ออกจากกลุ่ม");
    Tell(text, LeaveMs);
    if (TalkMsgForm) TalkMsgForm->AddTalk(id, text, PartyLine);
  }
  if (leaver) ClearTeam(*leaver);
  // Closes the gap. With ids 11, 12, 13, 14 and place 2, the ids 13 and 14 move to places 2 and 3,
  // place 4 is emptied and the count becomes 3. Stopping before count keeps k + 1 inside the list.
  for (uint8_t k = place; k < count; ++k) leader->Members[k] = leader->Members[k + 1];
  leader->Members[count] = {};
  leader->MemberCount = uint8_t(count - 1);
  // A leader without members is no party, so its state goes back to 0 as well.
  if (leader->MemberCount == 0) {
    ClearTeam(*leader);
    return;
  }
  // Uses the shortened list, so the leaver cleared above does not get the party back.
  for (TBasePlayer* m : MembersOf(*leader)) CopyList(*leader, *m);
}

void THx_TeamManage::ClearTeam(TBasePlayer& character) {
  character.TeamState = 0;
  character.LeaderId = 0;
  character.Members = {};
  character.MemberCount = 0;
  character.TeamMark = 0;
  // Starts at slot 1. A follower that is not Present becomes visible again but is not moved.
  for (size_t slot = 1; slot < character.Followers.size(); ++slot) {
    TFollowNpc* follower = character.Followers[slot].get();
    if (!follower) continue;
    follower->Visible = 1;
    if (follower->Present) follower->PlaceAt(character.X, character.Y);
  }
}

void THx_TeamManage::ClearTeamOf(int32_t slot) {
  if (slot < 0) return;
  TBasePlayer* character = slot == 0 ? static_cast<TBasePlayer*>(Player) : Players[size_t(slot)];
  if (character) ClearTeam(*character);
}

// Each record overwrites the party fields of the characters it names; a character that no record
// names keeps what it had.
void THx_TeamManage::ReceiveParties(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  bool local = false;
  while (!in.AtEnd()) {
    const int32_t leaderId = in.I32();
    const uint8_t count = in.U8();
    std::array<TTeamMember, 5> members{};
    // The count comes from the server: a wide counter, so that 255 ends.
    for (int32_t m = 1; m <= count; ++m) {
      // Ids past the fourth are read and dropped, since the next record starts right behind them.
      // A record with 6 members takes 4 + 1 + 24 = 29 bytes.
      const int32_t id = in.I32();
      if (m <= MaxMembers) members[m] = {id, SlotOf(id)};
    }
    if (count > MaxMembers)
      AddMemoLine("party " + std::to_string(leaderId) + " lists " + std::to_string(count) +
                  " members; the first 4 kept");
    const uint8_t kept = std::min(count, MaxMembers);
    // A leader who is not on the map does not stop the record: the members found below still get
    // the list and the leader's id.
    if (TBasePlayer* leader = OwnOrOnMap(leaderId)) {
      leader->TeamState = 1;
      leader->LeaderId = leaderId;
      leader->MemberCount = kept;
      leader->Members = members;
      ShowFollowers(*leader, false);
      local = local || leader == Player;
    }
    for (uint8_t m = 1; m <= kept; ++m) {
      TBasePlayer* member = OwnOrOnMap(members[m].Id);
      if (!member) continue;
      member->TeamState = 2;
      member->LeaderId = leaderId;
      member->MemberCount = kept;
      member->Members = members;
      ShowFollowers(*member, false);
      local = local || member == Player;
    }
  }
  if (local) RefreshTeamWindow();
}

void THx_TeamManage::ReceiveInviteAnswer(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const uint8_t result = in.U8();
  const int32_t id = in.I32();
  // The id decides whether the answer is told at all; the name shown comes from the request menu's
  // target.
  if (!OwnOrOnMap(id)) return;
  const TPlayers* target = RememberedTarget();
  const char* text = result == 1   ? "ตอบรับคำเชิญของท่าน"
                     : result == 2 ? "ปฏิเสธคำเชิญของท่าน"
                     : result == 3 ? "ไม่ตอบกลับ"
                                   : nullptr;
  if (target && text) Tell(target->Name + cp874(text), AnswerMs);
}

void THx_TeamManage::SetTeamMarks(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  // One byte stands before the ids, so 9 bytes hold (9 - 1) / 4 = 2 of them. The empty message is
  // caught first, because its size less 1 would wrap to a huge number.
  const size_t ids = data.empty() ? 0 : (data.size() - 1) / 4;
  for (size_t k = 0; k < ids; ++k) {
    TBasePlayer* marked = OwnOrOnMap(in.I32());
    if (!marked) continue;
    const TBasePlayer* leader = OwnOrOnMap(marked->LeaderId);
    if (!leader) continue;
    // Cleared before the new mark is set, as the marked character can be on this list itself. Of
    // two listed members of one party in the same message, the later keeps the mark.
    for (TBasePlayer* m : MembersOf(*leader)) m->TeamMark = 0;
    marked->TeamMark = 1;
  }
}

void THx_TeamManage::ClearTeamMark(const std::string& data) {
  if (TBasePlayer* character = OwnOrOnMap(TBodyReader::Message(data, 1).I32()))
    character->TeamMark = 0;
}

void THx_TeamManage::ShowRefusal(const std::string& data) {
  const uint8_t reason = TBodyReader::Message(data, 1).U8();
  const uint16_t scene = Player ? Player->MapNo : 0;
  // Reasons 4 and 5 have a text for these scenes alone; elsewhere, or without a Player, they pass
  // in silence. The two scene tests cannot both hold, so one text at most is shown.
  const bool contest = scene == 10991;
  const bool tower = scene >= 12921 && scene <= 12934;
  switch (reason) {
    case 1:
      Tell(cp874("กลุ่มฝ่ายตรงข้ามจำนวนคนเต็มแล้ว"), LeaveMs);
      break;
    case 2:
      Tell(cp874("จำนวนคนของกลุ่มนี้เต็มแล้ว"), LeaveMs);
      break;
    case 3:
      Tell(cp874("ผู้เล่นกำลังยุ่ง,ไม่สามารถตั้งกลุ่มชั่วคราว"), LeaveMs);
      break;
    case 4:
      if (contest) Tell(cp874("ไม่สามารถร่วมตั้งกลุ่มกับผู้เล่นที่จำนวนรอบแข่งขันชนะมากกว่าตัวเอง!"), NoticeMs);
      if (tower) Tell(cp874("ชั้นของหอทดสอบที่ท่านมาท้าทายต่ำกว่ากลุ่มนี้!ไม่สามารถตั้งกลุ่มกับกลุ่มนี้"), NoticeMs);
      break;
    case 5:
      if (contest) Tell(cp874("ไม่สามารถให้ผู้เล่นที่จำนวนรอบแข่งขันชนะน้อยกว่าตัวเองเข้ากลุ่ม!"), NoticeMs);
      if (tower) Tell(cp874("ชั้นของหอทดสอบที่ฝ่ายตรงข้ามมาท้าทายต่ำกว่ากลุ่มนี้ จึงไม่สามารถเข้ากลุ่ม"), NoticeMs);
      break;
    default:
      break;
  }
}

void THx_TeamManage::SetNpcState(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const uint16_t index = in.U16();
  const uint8_t state = in.U8();
  // The index comes from the message and is held against the table's size before it is used.
  TMapNpc* npc = index < MapNpcs.size() ? MapNpcAt(index) : nullptr;
  if (!npc) return;
  npc->State = state;
  if (npc->Kind == 11 && state == 1) PlayEffect("sound\\WA0014.wav");
}
