/*
 * Keeps the local player's army: member table, posts, alliance list and the player's army work.
 * Records 1 to 4 of the table are posts (1 the leader, 2 to 4 the deputies), ordinary members
 * follow from 5, and PostIds holds the post holders' ids beside them. Requests put their operands
 * in members such as TargetId or Answer, then call Send with two codes. Server messages change
 * this state and then refresh the windows that show it. ReceiveArmyInfo or ArmyCreated must set
 * PostIds[1] before ReceiveArmyList can tell the own army from the others.
 */
#include "social/organ_manage.h"

#include <algorithm>

#include "core/body_reader.h"
#include "core/frame_globals.h"
#include "core/protocol.h"
#include "hud/main_status.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "social/ally_list_form.h"
#include "social/army_command.h"
#include "social/army_form.h"
#include "social/army_list.h"
#include "social/army_weapon_bank.h"
#include "social/city_manage.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/player/player.h"
#include "world/rights.h"

// The question panel's callbacks capture no manager; they read this pointer when the answer comes
// and do nothing if it is null by then.
THx_OrganManage* OrganManage = nullptr;

namespace {
// Index 0 of the table is unused, so that 0 can mean "not found".
constexpr int32_t LastMemberIndex = ArmyMemberSlots - 1;
constexpr size_t ArmyNameLimit = 14;
constexpr uint8_t InvitationCursor = 18;
constexpr int32_t OtherPlayerQuestionMs = 5000;
constexpr int32_t AllianceQuestionMs = 10000;

// Id 0 marks an empty record or post, so it is refused here before it can be compared with the
// player's id.
bool IsLocal(uint32_t id) {
  return Player && id != 0 && uint32_t(Player->Id) == id;
}

template <typename TForm>
void RefreshIfShown(TForm* form) {
  if (form && form->Visible) form->Refresh();
}

template <typename TForm>
void HideIfShown(TForm* form) {
  if (form && form->Visible) form->Hide();
}

// Switching on is passed to the status bar unconditionally; switching off is passed on only while
// the army layout is showing.
void ArmyLayout(bool on) {
  if (!Px_MainStatus) return;
  if (on)
    Px_MainStatus->SetArmyButton(true);
  else if (Px_MainStatus->ArmyLayout)
    Px_MainStatus->SetArmyButton(false);
}

// Nine appearance digits, most significant first, as one number.
uint32_t LookNumber(const uint8_t* digits, size_t n) {
  // The digits 1, 2, 3 give ((0 * 10 + 1) * 10 + 2) * 10 + 3 = 123. The % 10 holds a larger byte
  // to one decimal place, and nine places stay below 2^32.
  uint32_t v = 0;
  for (size_t i = 0; i < n; ++i) v = v * 10 + uint32_t(digits[i] % 10);
  return v;
}

// Looks in the world-wide player cache, not among the players on the map, so a distant player is
// found too. Null means that the cache does not know the id.
const TWorldPlayer* Cached(uint32_t id) {
  return WHumManage ? WHumManage->GetById(int32_t(id)) : nullptr;
}

void Send(uint8_t code, uint8_t subCode) {
  if (FConnect) FConnect->Send(code, subCode);
}

// The notices a member without a post gets when a right flag is granted or withdrawn.
const char* RightNotice(uint8_t number, bool granted) {
  static constexpr const char* Granted[] = {
      "ท่านมีอำนาจบริหารกองทัพแล้ว",         "ท่านสามารถนำพาทหารเดินเท้าไปได้",
      "ท่านสามารถนำพาทหารศาสตราไปได้",    "ท่านสามารถนำพาทหารเกราะเหล็กไปได้",
      "ท่านสามารถนำพาทหารเกราะแกร่งไปได้", "ท่านสามารถเป็นผู้นำขุนพลน้อยไว",
      "ท่านสามารถเป็นผู้นำขุนพลน้อยศาสตร",    "ท่านสามารถเป็นผู้นำขุนพลน้อยเหล็ก",
      "ท่านสามารถเป็นผู้นำขุนพลน้อยแกร่ง",
  };
  // Grants have a text per number. Withdrawals share theirs: 1 has its own, 2 to 5 lose troop
  // leading, 6 to 9 lose general leading. Other numbers give an empty text.
  if (number < 1 || number > 9) return "";
  if (granted) return Granted[number - 1];
  if (number == 1) return "ยกเลิกอำนาจบริหารกองทัพ";
  return number <= 5 ? "ท่านถูกยกเลิกการนำพาทหาร" : "ท่านถูกยกเลิกการเป็นผู้นำขุนพลน้อย";
}
}  // namespace

THx_OrganManage::~THx_OrganManage() = default;

// Gives null for index 0 and for an index past the table, so a failed search or an append to a
// full table can be passed straight in.
TArmyMember* THx_OrganManage::Record(int32_t i) {
  return i >= 1 && i <= LastMemberIndex ? &ArmyMembers[size_t(i)] : nullptr;
}

// Searches from the given index up to the last record in use and returns 0 when nothing matches.
// Callers pass 2 to leave out the leader or 5 to leave out the posts. Id 0 would match a vacant
// deputy post, which is why FindMember turns it away first.
int32_t THx_OrganManage::IndexOfMember(uint32_t id, int32_t from) const {
  const int32_t last = std::min(ArmyMemberCount, LastMemberIndex);
  for (int32_t i = std::max(from, 1); i <= last; ++i)
    if (ArmyMembers[size_t(i)].Id == id) return i;
  return 0;
}

// Goes on after a match, so a second record with the same id is renamed as well. The name is cut
// to 14 bytes, the limit the table keeps elsewhere.
void THx_OrganManage::RenameMember(uint32_t id, const std::string& name) {
  if (id == 0) return;
  for (int32_t i = 1; i <= ArmyMemberCount && i < int32_t(ArmyMembers.size()); ++i)
    if (ArmyMembers[size_t(i)].Id == id) ArmyMembers[size_t(i)].Name = name.substr(0, 14);
}

TArmyMember* THx_OrganManage::FindMember(uint32_t id) {
  if (id == 0) return nullptr;
  return Record(IndexOfMember(id));
}

// Vacant deputy posts count towards ArmyMemberCount but have id 0, so they are left out and the
// result can be shorter than the count.
std::vector<int32_t> THx_OrganManage::MemberIds() const {
  std::vector<int32_t> ids;
  const int32_t last = std::min(ArmyMemberCount, LastMemberIndex);
  for (int32_t i = 1; i <= last; ++i)
    if (ArmyMembers[size_t(i)].Id != 0) ids.push_back(int32_t(ArmyMembers[size_t(i)].Id));
  return ids;
}

// Requests.

void THx_OrganManage::InviteMember() {
  // An invitation needs the invitation cursor and a click that picked a player; other clicks are
  // ignored.
  if (MouseMode != InvitationCursor || !HumManage || HumManage->ClickKind != PickPlayer) return;
  const int32_t slot = HumManage->ClickIndex;
  const TPlayers* invited = slot >= 0 ? Players[size_t(slot)] : nullptr;
  if (!invited) return;
  TargetId = invited->Id;
  const uint8_t rights = RightClassOfId(TargetId);
  // Ids in right classes 5 to 8 cannot be invited: the player gets a notice and nothing is sent.
  if (rights >= 5 && rights <= 8) {
    PanelMessage(cp874("ท่านไม่สามารถเชิญเทพสวรรค์เข้าร่วม"), 1500);
    return;
  }
  Send(39, 2);
}

namespace {
// Send takes only the two codes, so the member concerned has to be in TargetId before the call. It
// is cleared afterwards so that a later request does not carry it.
void SendWithTarget(THx_OrganManage& m, uint32_t id, uint8_t subCode) {
  m.TargetId = int32_t(id);
  Send(39, subCode);
  m.TargetId = 0;
}
}  // namespace

void THx_OrganManage::RemoveMember(uint32_t id) {
  SendWithTarget(*this, id, 7);
}
void THx_OrganManage::AppointDeputy(uint32_t id) {
  SendWithTarget(*this, id, 10);
}
void THx_OrganManage::DismissDeputy(uint32_t id) {
  SendWithTarget(*this, id, 11);
}
void THx_OrganManage::HandOverCommand(uint32_t id) {
  SendWithTarget(*this, id, 12);
}

// The three operands must be in place before Send and are cleared together after it. The table is
// not touched here; ReceiveMemberRight writes the flag.
void THx_OrganManage::SetMemberRight(uint32_t id, uint8_t number, uint8_t value) {
  TargetId = int32_t(id);
  RightNumber = number;
  RightValue = value;
  Send(39, 16);
  TargetId = 0;
  RightNumber = 0;
  RightValue = 0;
}

void THx_OrganManage::ToggleAllianceSwitch() {
  // Asks for the opposite of the present state: a switch at 0 sends 1, any other value sends 0.
  // AllianceSwitchOff itself is left alone here and is read anew by ReceiveArmyInfo.
  Answer = AllianceSwitchOff != 0 ? 0 : 1;
  Send(39, 17);
  Answer = 0;
}

void THx_OrganManage::RequestArmyList() {
  Send(43, 4);
}

void THx_OrganManage::LeaveAlliance() {
  Send(43, 3);
}

// An army's leader counts as online when the world player cache holds him. An army that is not in
// ArmyList gives false, and so does the own army, which is kept apart in OwnArmyEntry.
bool THx_OrganManage::LeaderOnline(uint32_t armyId) const {
  for (const auto& e : ArmyList)
    if (e->ArmyId == armyId) return Cached(e->LeaderId) != nullptr;
  return false;
}

void THx_OrganManage::AskProposeAlliance(uint32_t armyId) {
  // The target is stored before the panel opens because the callbacks carry no army id: yes leads
  // to ProposeAlliance, which reads it back, and no clears it.
  TargetArmyId = armyId;
  if (!Px_AskPanel) return;
  const TArmyEntry* army = FindArmyEntry(armyId);
  Px_AskPanel->SetSpeaker(nullptr, false);
  Px_AskPanel->Ask(
      cp874("ต้องการสอบถามหรือไม่") + (army ? army->Name : std::string()) +
          cp874("ยินยอมเป็นพันธมิตรหรือไม่?"),
      true,
      [] {
        if (OrganManage) OrganManage->ProposeAlliance();
      },
      [] {
        if (OrganManage) OrganManage->ClearTargetArmy();
      });
}

void THx_OrganManage::ProposeAlliance() {
  // The leader may have gone while the question stood open, so he is looked up again. If he is
  // gone the proposal is dropped, with nothing sent and the target cleared.
  if (!LeaderOnline(TargetArmyId)) {
    PanelMessage(cp874("หัวหน้ากลุ่มฝ่ายตรงข้าม ออฟไลน์แล้ว"), 0);
    Answer = 0;
    TargetArmyId = 0;
    return;
  }
  Send(43, 1);
  TargetArmyId = 0;
}

void THx_OrganManage::AskLeaveAlliance() {
  if (!Px_AskPanel) return;
  Px_AskPanel->Ask(
      cp874("ยืนยันต้องการออกจากพันธมิตร?"), true,
      [] {
        if (OrganManage) OrganManage->LeaveAlliance();
      },
      [] {
        if (OrganManage) OrganManage->ClearTargetArmy();
      });
}

// Questions on the server's behalf.

void THx_OrganManage::AnswerQuestion(uint8_t code, uint8_t subCode, uint8_t answer) {
  // The answer is held just for the length of the Send. TargetId is not touched, so it still holds
  // what the question stored there.
  Answer = answer;
  Send(code, subCode);
  Answer = 0;
}

// The inviter has to be on the map, because he is shown as the speaker. The three callbacks answer
// with 1, 2 and 3 under the same sub-code 3.
void THx_OrganManage::AskInvitation(int32_t inviterId) {
  TargetId = inviterId;
  const TPlayers* inviter = HumManage ? HumManage->OnMap(inviterId) : nullptr;
  if (!inviter || !Px_AskPanel) return;
  Px_AskPanel->SetSpeaker(inviter, false);
  Px_AskPanel->AskTimed(
      cp874("เชิญท่านเข้าร่วมกองทัพของข้าเถอะ"), OtherPlayerQuestionMs,
      [] {
        if (OrganManage) OrganManage->AnswerQuestion(39, 3, 1);
      },
      [] {
        if (OrganManage) OrganManage->AnswerQuestion(39, 3, 2);
      },
      [] {
        if (OrganManage) OrganManage->AnswerQuestion(39, 3, 3);
      });
}

namespace {
// Shared by the deputy and commander questions, which differ in text and reply sub-code. The asker
// comes from the world cache, so he need not be on the map; if he is unknown there is no name to
// show, and neither the question nor TargetId is set.
void AskPost(THx_OrganManage& m, int32_t askerId, const char* question, uint8_t answerSub,
             void (THx_OrganManage::*answer)(uint8_t, uint8_t, uint8_t)) {
  const TWorldPlayer* asker = Cached(uint32_t(askerId));
  if (!asker || !Px_AskPanel) return;
  m.TargetId = askerId;
  Px_AskPanel->SetSpeaker(nullptr, false);
  Px_AskPanel->AskTimed(
      asker->Name + cp874(question), OtherPlayerQuestionMs,
      [answer, answerSub] {
        if (OrganManage) (OrganManage->*answer)(39, answerSub, 1);
      },
      [answer, answerSub] {
        if (OrganManage) (OrganManage->*answer)(39, answerSub, 2);
      },
      [answer, answerSub] {
        if (OrganManage) (OrganManage->*answer)(39, answerSub, 3);
      });
}
}  // namespace

void THx_OrganManage::AskDeputy(int32_t askerId) {
  AskPost(*this, askerId, "เชิญท่านเป็นรองแม่ทัพ?", 14, &THx_OrganManage::AnswerQuestion);
}

void THx_OrganManage::AskCommander(int32_t askerId) {
  AskPost(*this, askerId, "เชิญท่านเป็นแม่ทัพ?", 13, &THx_OrganManage::AnswerQuestion);
}

void THx_OrganManage::AnswerAlliance(uint8_t answer) {
  // This check stands before every answer, a refusal included: with the other leader offline no
  // reply is sent and the question is dropped.
  if (!LeaderOnline(TargetArmyId)) {
    PanelMessage(cp874("หัวหน้ากลุ่มฝ่ายตรงข้าม ออฟไลน์แล้ว"), 0);
    Answer = 0;
    TargetArmyId = 0;
    return;
  }
  Answer = answer;
  Send(43, 2);
  TargetArmyId = 0;
  Answer = 0;
}

void THx_OrganManage::AskAlliance(uint32_t armyId) {
  TargetArmyId = armyId;
  if (!Px_AskPanel) return;
  const TArmyEntry* army = FindArmyEntry(armyId);
  Px_AskPanel->SetSpeaker(nullptr, false);
  Px_AskPanel->AskTimed(
      cp874("ท่านยินยอมเป็น") + (army ? army->Name : std::string()) + cp874("ร่วมเป็นพันธมิตร"),
      AllianceQuestionMs,
      [] {
        if (OrganManage) OrganManage->AnswerAlliance(1);
      },
      [] {
        if (OrganManage) OrganManage->AnswerAlliance(2);
      },
      [] {
        if (OrganManage) OrganManage->AnswerAlliance(3);
      },
      true);
}

// Lookups.

bool THx_OrganManage::IsAllyLeader(uint32_t id) const {
  for (const auto& e : ArmyList)
    if (e->LeaderId == id) return true;
  return false;
}

TArmyEntry* THx_OrganManage::FindArmyEntry(uint32_t armyId) {
  for (const auto& e : ArmyList)
    if (e->ArmyId == armyId) return e.get();
  return nullptr;
}

// Keeps the armies of the own alliance and returns how many are left. Without an alliance there
// are no allies, so the list is emptied, and OwnArmyEntry with it.
uint16_t THx_OrganManage::PruneToAllies() {
  if (ArmyList.empty()) return 0;
  if (OwnArmyEntry.AllianceId == 0) {
    ClearArmyList();
    return 0;
  }
  const uint32_t own = OwnArmyEntry.AllianceId;
  std::erase_if(ArmyList, [own](const auto& e) { return e->AllianceId != own; });
  return uint16_t(ArmyList.size());
}

// Allies come first, then the lower Order. With own alliance 7, an ally of Order 9 precedes an
// outsider of Order 2. Own alliance 0 skips the first test, since otherwise every army without an
// alliance would pass for an ally.
int THx_OrganManage::CompareArmyEntries(const TArmyEntry& a, const TArmyEntry& b) const {
  const uint32_t own = OwnArmyEntry.AllianceId;
  if (own != 0) {
    const bool aAlly = a.AllianceId == own, bAlly = b.AllianceId == own;
    if (aAlly != bAlly) return aAlly ? -1 : 1;
  }
  return a.Order < b.Order ? -1 : a.Order == b.Order ? 0 : 1;
}

void THx_OrganManage::SortArmyList() {
  // A stable sort leaves armies of equal rank in the order they arrived. The entries are held by
  // pointer, so a TArmyEntry pointer taken earlier stays valid while the list is reordered.
  std::stable_sort(ArmyList.begin(), ArmyList.end(),
                   [this](const auto& a, const auto& b) { return CompareArmyEntries(*a, *b) < 0; });
}

// Drops the own army's entry as well, so the own alliance id is 0 until a new list or an accepted
// alliance sets it.
void THx_OrganManage::ClearArmyList() {
  ArmyList.clear();
  OwnArmyEntry = {};
}

// The member table.

void THx_OrganManage::ReceiveArmyInfo(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  std::string name = r.LText();
  ArmyName = std::move(name);
  // Three deputy posts at most; a larger count reads the same entries.
  DeputyCount = std::min<uint8_t>(r.U8(), 3);
  // The byte counts ordinary members; the four posts are added whether filled or not. A byte of 10
  // gives 14, so records 1 to 14 are in use and 5 to 14 are ordinary members.
  const int32_t announced = int32_t(r.U8()) + 4;
  // The table ends at index 103; entries the list announces past it are read and dropped.
  ArmyMemberCount = std::min(announced, LastMemberIndex);
  const int32_t entries = announced & 0xFF;
  for (int32_t i = 1; i <= entries; ++i) {
    // The message has no entry for a vacant deputy post. With one deputy, indexes 3 and 4 are
    // skipped without reading; reading there would take the next member's bytes and shift
    // everything after them.
    if (i >= 2 && i <= 4 && i - 1 > DeputyCount) {
      ArmyMembers[size_t(i)].Id = 0;
      continue;
    }
    // The whole entry is read before it is known whether a record exists for it, so that the
    // reader stands at the next entry even when this one is dropped.
    const uint32_t id = r.U32();
    std::string memberName = r.LText();
    if (memberName.size() > ArmyNameLimit) memberName.resize(ArmyNameLimit);
    const uint8_t level = r.U8(), element = r.U8(), body = r.U8(), figure = r.U8();
    const uint32_t look1 = r.U32(), look2 = r.U32();
    const uint8_t highlight = r.U8();
    const int32_t merit = r.I32();
    std::array<uint8_t, 5> rights{};
    for (uint8_t& b : rights) b = r.U8();
    // The first four entries are the posts, so their ids go to PostIds too, and the first is also
    // the player's army leader.
    if (i <= 4) {
      PostIds[size_t(i)] = id;
      if (i == 1 && Player) Player->ArmyLeaderId = id;
    }
    if (IsLocal(id)) ArmyLayout(true);
    TArmyMember* m = Record(i);
    if (!m) continue;
    m->Id = id;
    m->Name = std::move(memberName);
    m->Level = level;
    m->Element = element;
    m->BodyKind = body;
    m->Figure = figure;
    m->Look1 = look1;
    m->Look2 = look2;
    m->Highlight = highlight;
    m->Merit = merit;
    // Five bytes of eight bits fill Rights[1] to Rights[40]. The masked bit is stored as it is,
    // not as 1: bit 2 of byte 1 (j = 1, k = 3) makes Rights[11] equal 4. A right must therefore be
    // tested for non-zero, not for 1.
    for (size_t j = 0; j < 5; ++j)
      for (size_t k = 1; k <= 8; ++k) m->Rights[8 * j + k] = uint8_t(rights[j] & (1u << (k - 1)));
  }
  Declaration = r.LText();
  DissolveDate = r.Double();
  FoundingDate = r.Double();
  AllianceSwitchOff = r.U8();
  RefreshIfShown(Px_AllyListForm);
}

// Packs eighteen dye digits into two nine-digit numbers. The first takes dyes 0 to 8; the second
// takes 9 to 14 and then 24 to 26, leaving out 15 to 23.
TCachedLooks CachedLooks(const TWorldPlayer& Entry) {
  uint8_t second[9];
  std::copy(Entry.Dyes.begin() + 9, Entry.Dyes.begin() + 15, second);
  std::copy(Entry.Dyes.begin() + 24, Entry.Dyes.begin() + 27, second + 6);
  return {LookNumber(&Entry.Dyes[0], 9), LookNumber(second, 9)};
}

// The message brings just an id, so the record is filled from the world cache; an id unknown there
// adds nothing.
void THx_OrganManage::MemberAdded(uint32_t id) {
  const TWorldPlayer* w = Cached(id);
  if (!w) return;
  // The new member goes right after the last record. On a full table Record gives null and the
  // count stays, so it cannot run past the table.
  TArmyMember* m = Record(ArmyMemberCount + 1);
  if (m) {
    ++ArmyMemberCount;
    m->Id = id;
    m->Reserved = w->LookByte;
    m->Name = w->Name.substr(0, ArmyNameLimit);
    m->Level = w->StatByteB;
    m->Element = w->StatByteA;
    m->BodyKind = w->BodyType;
    m->Figure = uint8_t(w->LookNo);
    const TCachedLooks looks = CachedLooks(*w);
    m->Look1 = looks.Look1;
    m->Look2 = looks.Look2;
    m->Highlight = 0;
  }
  if (Px_AllyListForm) Px_AllyListForm->Refresh();
}

// Closes the gap by moving later records down one: with 8 in use, removing 6 moves 7 to 6 and 8 to
// 7, empties 8 and leaves 7. The emptied slot matters because MemberAdded does not set Merit or
// Rights. Deputy posts go through CloseDeputyPost instead, as a shift from there would pull an
// ordinary member into a post.
void THx_OrganManage::RemoveRecord(int32_t i) {
  const int32_t last = std::min(ArmyMemberCount, LastMemberIndex);
  if (i < 1 || i > last) return;
  for (int32_t k = i; k < last; ++k) ArmyMembers[size_t(k)] = ArmyMembers[size_t(k + 1)];
  ArmyMembers[size_t(last)] = {};
  --ArmyMemberCount;
}

// Deputies fill posts 2 to DeputyCount + 1 without gaps, and this keeps it so. With three
// deputies, closing 2 moves 3 to 2 and 4 to 3, empties 4 and leaves a count of 2. PostIds moves in
// step with the records. ArmyMemberCount stays, because it includes the four posts even when
// vacant.
void THx_OrganManage::CloseDeputyPost(int32_t p) {
  const int32_t deputies = std::min<int32_t>(DeputyCount, 3);
  if (p < 2 || p > 4) return;
  if (p > deputies + 1) {
    // A post the deputy count does not cover: only that post is emptied.
    ArmyMembers[size_t(p)] = {};
    PostIds[size_t(p)] = 0;
    return;
  }
  for (int32_t j = p; j <= deputies; ++j) {
    ArmyMembers[size_t(j)] = ArmyMembers[size_t(j + 1)];
    PostIds[size_t(j)] = PostIds[size_t(j + 1)];
  }
  ArmyMembers[size_t(deputies + 1)] = {};
  PostIds[size_t(deputies + 1)] = 0;
  DeputyCount = uint8_t(deputies - 1);
}

void THx_OrganManage::MemberRemoved(uint32_t id) {
  const int32_t i = IndexOfMember(id);
  if (i == 0) return;
  TArmyMember& m = ArmyMembers[size_t(i)];
  // The notice comes first, since closing the gap overwrites the record that the name is read
  // from.
  PanelMessage(cp874("ผู้เล่น ") + m.Name + cp874("ออกจากรายชื่อสมาชิกกลุ่ม"), 2000);
  m.Id = 0;
  m.Unread = 0;
  if (i >= 2 && i <= 4)
    CloseDeputyPost(i);
  else
    RemoveRecord(i);
}

// Moves an ordinary member into the first vacant deputy post. With 8 records and post 3 free,
// member 6 is copied to 3, 7 and 8 move down one, and 7 remain in use.
void THx_OrganManage::ReceiveDeputyAppointed(uint32_t id) {
  int32_t p = 0;
  for (int32_t k = 2; k <= 4 && p == 0; ++k)
    if (PostIds[size_t(k)] == 0) p = k;
  // With every deputy post taken the appointment has nowhere to go.
  if (p != 0) {
    PostIds[size_t(p)] = id;
    // The search starts at 5, so someone already in a post is not taken for an ordinary member. An
    // id without a record still takes the post in PostIds.
    if (const int32_t r = IndexOfMember(id, 5)) {
      ArmyMembers[size_t(p)] = ArmyMembers[size_t(r)];
      const int32_t last = std::min(ArmyMemberCount, LastMemberIndex);
      for (int32_t k = r; k < last; ++k) ArmyMembers[size_t(k)] = ArmyMembers[size_t(k + 1)];
      ArmyMembers[size_t(last)] = {};
      if (ArmyMemberCount > 4) --ArmyMemberCount;
    }
    DeputyCount = uint8_t(std::min(DeputyCount + 1, 3));
  }
  RefreshIfShown(Px_ArmyList);
  if (IsLocal(id)) {
    RefreshIfShown(Px_ArmyForm);
    ArmyLayout(true);
  }
}

void THx_OrganManage::ReceiveDeputyDismissed(uint32_t id) {
  int32_t p = 0;
  for (int32_t k = 2; k <= 4 && p == 0; ++k)
    if (ArmyMembers[size_t(k)].Id == id) p = k;
  if (p != 0) {
    // The deputy is copied to the end of the table before his post is closed, because closing
    // overwrites his record. On a full table he gets no new record, but the post is closed all the
    // same.
    if (TArmyMember* last = Record(ArmyMemberCount + 1)) {
      ++ArmyMemberCount;
      *last = ArmyMembers[size_t(p)];
    }
    CloseDeputyPost(p);
  }
  if (IsLocal(id)) {
    RefreshIfShown(Px_ArmyForm);
    RefreshIfShown(Px_ArmyList);
    HideIfShown(Px_ArmyCommand);
    HideIfShown(Px_AllyListForm);
    ArmyLayout(false);
  } else {
    RefreshIfShown(Px_ArmyList);
  }
}

// Puts member id in the leader's place. The kind decides what becomes of the old leader: 0 drops
// him from the table, 1 makes him a deputy, 2 makes him an ordinary member.
void THx_OrganManage::ReceiveCommandChange(uint8_t kind, uint32_t id) {
  // This has to be a copy: record 1 is overwritten below, while the old leader is still needed for
  // his new place.
  const TArmyMember old = ArmyMembers[1];
  const int32_t r = IndexOfMember(id, 2);
  if (r != 0) {
    ArmyMembers[1] = ArmyMembers[size_t(r)];
    PostIds[1] = id;
    if (Player) Player->ArmyLeaderId = id;
    // A deputy who rises leaves his post first, which can free one for the old leader. With three
    // deputies and r = 3, post 4 moves to 3 and DeputyCount falls to 2; kind 1 then puts the old
    // leader in post 4 and the count is 3 again.
    if (r <= 4) CloseDeputyPost(r);
    const bool oldIsLocal = IsLocal(old.Id);
    switch (kind) {
      case 0:
        if (r > 4) RemoveRecord(r);
        break;
      case 1: {
        int32_t p = 0;
        for (int32_t k = 2; k <= 4 && p == 0; ++k)
          if (PostIds[size_t(k)] == 0) p = k;
        if (p != 0) {
          PostIds[size_t(p)] = old.Id;
          ArmyMembers[size_t(p)] = old;
          DeputyCount = uint8_t(std::min(DeputyCount + 1, 3));
        }
        if (r > 4) RemoveRecord(r);
        if (oldIsLocal) {
          HideIfShown(Px_AllyListForm);
          HideIfShown(Px_ArmyCommand);
        }
        break;
      }
      case 2:
        // If the new leader was an ordinary member the two change places and the count stays. If
        // he was a deputy his post is already closed, so the old leader is appended.
        if (r > 4) {
          ArmyMembers[size_t(r)] = old;
        } else if (TArmyMember* last = Record(ArmyMemberCount + 1)) {
          ++ArmyMemberCount;
          *last = old;
        }
        // As an ordinary member the old leader loses more windows than under kind 1, and the army
        // layout too.
        if (oldIsLocal) {
          HideIfShown(Px_ArmyList);
          HideIfShown(Px_ArmyCommand);
          HideIfShown(Px_AllyListForm);
          HideIfShown(Px_ArmyWeaponBank);
          ArmyLayout(false);
        }
        break;
      default:
        break;
    }
  }
  if (IsLocal(id)) ArmyLayout(true);
  RefreshIfShown(Px_ArmyForm);
  RefreshIfShown(Px_ArmyList);
}

void THx_OrganManage::ReceiveMemberRight(uint8_t number, uint32_t id, uint8_t value) {
  const int32_t i = IndexOfMember(id);
  if (i != 0) {
    // A value of 1 grants the right; any other value withdraws it.
    const uint8_t flag = value == 1 ? 1 : 0;
    if (number >= 1 && number <= 40) ArmyMembers[size_t(i)].Rights[number] = flag;
    // Post holders get no notice about single rights. The search skips PostIds[0], which stands
    // for no post.
    const bool holdsPost = std::find(PostIds.begin() + 1, PostIds.end(), id) != PostIds.end();
    if (IsLocal(id) && !holdsPost) PanelMessage(cp874(RightNotice(number, flag != 0)), 5000);
  }
  RefreshIfShown(Px_ArmyList);
  if (Px_ArmyCommand && Px_ArmyCommand->Visible) Px_ArmyCommand->RefreshButtons();
}

// Merit is taken over only under flag 1, and an id without a record is ignored.
void THx_OrganManage::ReceiveMemberMerit(uint32_t id, uint8_t flag, int32_t merit) {
  if (flag == 1)
    if (TArmyMember* m = FindMember(id)) m->Merit = merit;
}

void THx_OrganManage::ReceivePlayerArmies(const std::vector<TPlayerArmy>& entries) {
  for (const TPlayerArmy& e : entries) {
    THuman* who = nullptr;
    if (IsLocal(uint32_t(e.PlayerId))) {
      who = Player;
      ArmyName = e.Name;
    } else if (HumManage) {
      who = HumManage->OnMap(e.PlayerId);
    }
    if (!who) continue;
    who->OrganName = e.Name;
    who->OrganId = uint32_t(e.ArmyId);
  }
  // Emblem indexes are looked up by OrganId, so they are renewed once after the whole run of
  // changes.
  RenewEmblemIndexes();
}

void THx_OrganManage::ReceiveArmyName(const std::string& name) {
  ArmyName = name;
  if (!Player || !HumManage) return;
  // The slot range is held to the size of Players, so a larger player count cannot index past its
  // end.
  const int32_t last = std::min<int32_t>(HumManage->PlayerCount, int32_t(Players.size()) - 1);
  for (int32_t slot = 1; slot <= last; ++slot)
    if (TPlayers* p = Players[size_t(slot)]; p && p->OrganId == Player->OrganId)
      p->OrganName = name;
}

void THx_OrganManage::ReceiveArmyList(const std::string& data) {
  ClearArmyList();
  const size_t length = data.size() + 1;  // the code byte counts
  TBodyReader r = BodyAt(data, 2);
  // The reader counts from the sub-code, one byte after the code.
  while (r.Offset() + 1 + 2 < length) {
    auto e = std::make_unique<TArmyEntry>();
    e->AllianceId = r.U32();
    e->ArmyId = r.U32();
    e->LeaderId = r.U32();
    e->LeaderName = r.LText();
    e->Name = r.LText();
    if (e->Name.size() > ArmyNameLimit) e->Name.resize(ArmyNameLimit);
    e->Order = r.U8();
    if (e->LeaderName.empty())
      if (const TWorldPlayer* w = Cached(e->LeaderId)) e->LeaderName = w->Name;
    // The own army is recognised by its leader and kept out of ArmyList, so searches and sorting
    // there see other armies only.
    if (e->LeaderId == PostIds[1])
      OwnArmyEntry = *e;
    else
      ArmyList.push_back(std::move(e));
  }
  // Sorting waits for the end because the own entry may come after its allies, and the order
  // depends on its alliance id.
  SortArmyList();
  if (Px_AllyListForm && Px_AllyListForm->Visible) Px_AllyListForm->FillList();
}

void THx_OrganManage::ReceiveAllianceAccepted(uint32_t otherArmyId, uint32_t allianceId) {
  // The own id is set before the sort, which compares the other armies with it.
  OwnArmyEntry.AllianceId = allianceId;
  if (otherArmyId != OwnArmyEntry.ArmyId) {
    if (TArmyEntry* e = FindArmyEntry(otherArmyId)) e->AllianceId = allianceId;
    SortArmyList();
  }
}

void THx_OrganManage::ReceiveAllianceDissolved() {
  const uint32_t own = OwnArmyEntry.AllianceId;
  TArmyEntry* ally = nullptr;
  int32_t counted = 0;
  for (const auto& e : ArmyList)
    if (e->AllianceId == own) {
      ally = e.get();
      ++counted;
    }
  OwnArmyEntry.AllianceId = 0;
  // An alliance needs two armies. When the own army leaves and a single ally remains, that ally's
  // id is cleared too; two or more allies keep theirs.
  if (counted == 1) {
    ally->AllianceId = 0;
    SortArmyList();
  }
}

void THx_OrganManage::ReceiveArmyLeftAlliance(uint32_t armyId) {
  if (TArmyEntry* e = FindArmyEntry(armyId)) e->AllianceId = 0;
  SortArmyList();
  if (Px_AllyListForm && Px_AllyListForm->Visible) Px_AllyListForm->FillList();
}

// Key 0 and keys past the table are ignored, here and in the two setters below, so a key from a
// message cannot write outside the array.
void THx_OrganManage::SetResource(uint8_t key, int32_t value) {
  if (key >= 1 && key < Resources.size()) Resources[key] = value;
}
void THx_OrganManage::SetWeapon(uint8_t key, int32_t value) {
  if (key >= 1 && key < Weapons.size()) Weapons[key] = value;
}
void THx_OrganManage::SetStore(uint8_t key, int32_t value) {
  if (key >= 1 && key < Store.size()) Store[key] = value;
}

void THx_OrganManage::ArmyCreated(const std::string& name) {
  const uint32_t own = Player ? uint32_t(Player->Id) : 0;
  if (Player) Player->ArmyLeaderId = own;
  PostIds[1] = own;
  // The four posts count from the start even though three are vacant, so the first member added
  // lands at index 5.
  ArmyMemberCount = 4;
  ArmyName = name;
  ArmyLayout(true);
}

void THx_OrganManage::LeftArmy() {
  if (Player) Player->ArmyLeaderId = 0;
  Reset();
  ArmyLayout(false);
}

// Clears what belongs to the army just left. The emblem list stays, since it covers other armies
// as well.
void THx_OrganManage::Reset() {
  ArmyName.clear();
  Declaration.clear();
  PostIds.fill(0);
  DeputyCount = 0;
  DissolveDate = 0.0;
  FoundingDate = 0.0;
  Answer = 0;
  Resources.fill(0);
  Weapons.fill(0);
  Store.fill(0);
  RightNumber = 0;
  RightValue = 0;
  ClearArmyList();
  ArmyMembers.fill({});
  ArmyMemberCount = 0;
}

// The local player's jobs.

uint32_t THx_OrganManage::ResourceWorkDuration(uint8_t kind) {
  const uint8_t city = Player && CityManage ? CityManage->FindCity(Player->MapNo, 2) : 0;
  // Times are in milliseconds: five minutes in a city, ten elsewhere. Kind 5 gets the shorter time
  // only if the city's value 6 is at least 1. A non-zero city also proves that CityManage exists,
  // which makes the call after && valid.
  if (kind == 5) return city != 0 && CityManage->GetCityValue(city, 6) >= 1 ? 300000 : 600000;
  return city != 0 ? 300000 : 600000;
}

uint32_t THx_OrganManage::ProductionDuration(uint8_t kind) {
  // Indexed by kind: one hour for 1, three hours for 2. Kind 0 and unknown kinds last 0.
  static constexpr uint32_t Durations[] = {0, 3600000, 10800000};
  return kind < std::size(Durations) ? Durations[kind] : 0;
}

void THx_OrganManage::ReceiveResourceValue(uint8_t kind, int32_t value) {
  if (!Player) return;
  // The kind is kept even when it has no record; only the points need one.
  Player->WorkKind = kind;
  if (kind < Player->WorkRecords.size()) Player->WorkRecords[kind].Points = value;
}

void THx_OrganManage::ReceiveResourceStart(uint8_t kind, int32_t value, uint16_t level) {
  if (!Player) return;
  ReceiveResourceValue(kind, value);
  if (kind < Player->WorkRecords.size()) Player->WorkRecords[kind].Level = uint8_t(level);
  // WorkStart and WorkDuration are shared by resource work, production and feather work, so
  // starting one replaces the clock of another. The duration depends on the map the player stands
  // on now and is not worked out again if he moves.
  Player->WorkStart = GetTickCount();
  Player->WorkDuration = ResourceWorkDuration(kind);
  if (kind == 3)
    Player->DoAction(42);
  else if (kind >= 1 && kind <= 5)
    Player->DoAction(34);
}

void THx_OrganManage::ReceiveProductionValue(uint8_t kind, int32_t value) {
  if (!Player) return;
  Player->BuildKind = kind;
  if (kind < Player->BuildRecords.size()) Player->BuildRecords[kind].Points = value;
}

void THx_OrganManage::ReceiveProductionStart(uint8_t kind, int32_t value, uint8_t extra,
                                             uint16_t target) {
  if (!Player) return;
  ReceiveProductionValue(kind, value);
  if (kind < Player->BuildRecords.size()) Player->BuildRecords[kind].Level = extra;
  Player->WorkStart = GetTickCount();
  Player->WorkDuration = ProductionDuration(kind);
  // RecruitCount is set for both kinds, though recruits are made only for kind 1; kind 2 clears
  // the resource lights instead.
  Player->RecruitCount = target;
  if (kind == 1) {
    Player->DoAction(50);
    Player->MakeRecruits();
  } else if (kind == 2) {
    Player->DoAction(34);
    Player->ClearOrgResourceLights();
  }
}

void THx_OrganManage::ReceiveFeatherValue(int32_t value) {
  if (Player) Player->FeatherRecord.Points = value;
}

void THx_OrganManage::ReceiveFeatherStart(int32_t value, uint8_t extra, uint16_t target) {
  if (!Player) return;
  Player->FeatherRecord.Points = value;
  Player->FeatherRecord.Level = extra;
  Player->WorkStart = GetTickCount();
  // Feather work has a single record and a fixed hour, so no kind is looked up; it runs on the
  // same clock as the other jobs.
  Player->WorkDuration = 3600000;
  Player->RecruitCount = target;
  Player->FeatherKind = 1;
  Player->DoAction(42);
}
