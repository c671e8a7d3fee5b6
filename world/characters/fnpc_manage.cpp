// The follower messages: each finds the owner (the local player, or another
// player on the map; an owner elsewhere is passed over) and applies the
// change through the owner's follower operations.
#include "world/characters/fnpc_manage.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/body_reader.h"
#include "core/debug_memo.h"
#include "fight/calculator.h"
#include "hud/officer_view.h"
#include "hud/team_form.h"
#include "items/inn_manage.h"
#include "platform/codepage.h"
#include "platform/swallowed_exceptions.h"
#include "ui/talk_msg_form.h"
#include "world/characters/follow_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/characters/w_hum_manage.h"
#include "world/npc_table.h"
#include "world/player/player.h"

// Turns the server's follower messages into changes on player objects: a handler reads its fields
// in wire order through a TBodyReader, resolves who is meant, then changes that player's
// followers. Messages that name an owner go through OwnerOf and can reach another player on the
// map; details, conditions, modes and skill records touch the local player alone. The free helpers
// call back through FNpcManage, so the pointer must be set before such messages are handled.
// Derived maxima are recomputed after the values they may depend on are written.
TFNpcManage* FNpcManage = nullptr;

namespace {
constexpr size_t DetailItems = 6;
constexpr size_t RecordStatsAt = 54;  // four statistics, then two more at 50
constexpr size_t RecordValueSlotAt = 62;
constexpr size_t RecordValueAt = 63;
constexpr size_t RecordSkillsAt = 66;
// A 69/9 record that begins with 4 is the follower's own; its skills begin at 7.
constexpr uint8_t OwnSkillSource = 4;
constexpr size_t ChildSkillsAt = 7;

// Null when the player is not on the map, and also before Player or HumManage exists, so callers
// test the result before using it.
TBasePlayer* OwnerOf(int32_t id) {
  if (IsLocalPlayerId(id)) return Player;
  return HumManage ? HumManage->OnMap(id) : nullptr;
}

// The range test comes before the array access, so a raw slot byte from a message can be passed
// in; a slot outside 1..4 gives null.
TFollowNpc* LocalFollower(int32_t slot) {
  return Player && IsFollowerSlot(slot) ? Player->Followers[size_t(slot)].get() : nullptr;
}

void RefreshFollowerWindows() {
  if (Player) Player->RefreshFollowerMenu();
  if (Px_TeamForm) Px_TeamForm->Refresh();
}

// A follower record of 15/4 and 15/7, read whole whether it is applied or not.
struct TFollowerRecord {
  uint8_t Slot = 0;
  uint32_t NpcId = 0;
  uint32_t RideValue = 0;
  uint8_t Ridden = 0;
  uint8_t Order = 0;
  std::string Name;
};

// The fields must be read as separate statements in this order, because each read moves the reader
// on to the next field.
TFollowerRecord ReadFollowerRecord(TBodyReader& in) {
  TFollowerRecord r;
  r.Slot = in.U8();
  r.NpcId = in.U32();
  r.RideValue = in.U32();
  r.Ridden = in.U8();
  r.Order = in.U8();
  r.Name = in.LText();
  return r;
}

void ApplyFollowerRecord(TBasePlayer& owner, const TFollowerRecord& r) {
  // The id travels as 32 bits but a follower takes 16. Without the range test an id of 70000 would
  // be cut to 4464 and add a different NPC, so the whole record is dropped instead.
  if (!IsFollowerSlot(r.Slot) || r.NpcId > 0xFFFF) return;
  owner.AddFollower(r.Slot, uint16_t(r.NpcId), false);
  if (r.Ridden == 1) owner.RideFollower(r.NpcId, r.RideValue);
  // Written after AddFollower, so the message's value is the one that stays. PlaceAtOwner uses it
  // as the index into the owner's Trail: order 2 stands on Trail[2].
  owner.Followers[r.Slot]->Order = r.Order;
  if (!r.Name.empty()) owner.SetFollowerName(r.Slot, r.Name);
}

// A worn item of a detail record goes into the slot of its kind with its
// attributes.
void WearDetailItem(TFollowNpc& f, uint16_t itemId, const uint8_t (&abcd)[4], uint32_t points) {
  if (itemId == 0) return;
  // PutInSlot picks the slot, so the loop below finds the entry again by its item id and fills in
  // the first match; if no entry holds the item, the attributes are dropped.
  TWHumManage::PutInSlot(f.Equipment, itemId);
  for (TEquip& e : f.Equipment) {
    if (e.ItemId != itemId) continue;
    e.A = abcd[0];
    e.B = abcd[1];
    e.C = abcd[2];
    e.D = abcd[3];
    e.Points = points;
    e.Level = Calculator ? Calculator->SkillLevelFromPoints(itemId, 0, points) : 0;
    return;
  }
}

// A record has no length of its own, so even an unwanted one must be read field by field;
// otherwise the next record would begin at the wrong byte.
void ReadDetailRecord(TBodyReader& in) {
  const uint8_t slot = in.U8();
  const uint16_t npcId = in.U16();
  TFollowNpc scratch;  // a record for a slot out of range is read and dropped
  TFollowNpc* f = LocalFollower(slot);
  if (f) {
    Player->AddFollower(slot, npcId, false);
    // Looked up again so that the writes below go to the follower the slot holds after
    // AddFollower.
    f = LocalFollower(slot);
    if (Ym_OfficerView) Ym_OfficerView->AddPost(npcId, false);
    // Looks up the NPC record by the follower's Id, so it has to follow AddFollower.
    FNpcManage->SetFollowerElement(slot);
  } else {
    f = &scratch;
  }
  f->Experience = in.U32();
  f->Detail.Byte7 = in.U8();
  for (uint16_t& s : f->Detail.Stats) s = in.U16();
  for (uint8_t& b : f->Detail.BytesA) b = in.U8();
  f->Order = f->Detail.BytesA[2];
  f->Detail.Word = in.U16();
  f->SetName(in.LText());
  for (uint8_t& b : f->Detail.BytesB) b = in.U8();
  for (size_t k = 0; k < DetailItems; ++k) {
    const uint16_t itemId = in.U16();
    uint8_t abcd[4];
    for (uint8_t& b : abcd) b = in.U8();
    // The points are read as an argument, before WearDetailItem can return early for item 0. An
    // empty entry therefore still uses up its full 10 bytes: 2 for the id, 4 attributes and 4 for
    // the points.
    WearDetailItem(*f, itemId, abcd, in.U32());
  }
  f->Detail.ByteC = in.U8();
  f->Detail.Flag = in.Bool();
  // Four bytes are read to keep the reader in step, but only the low 16 bits are kept: 65537
  // becomes 1.
  f->Detail.Value = uint16_t(in.U32());
  // Comes last, when the equipment and statistics the calculator may look at are in place. The
  // scratch follower belongs to no slot and needs no maxima.
  if (f != &scratch) FNpcManage->RefreshFollowerStats(slot);
}
}  // namespace

void TFNpcManage::RevAddFNpc(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const int32_t ownerId = in.I32();
  const uint8_t slot = in.U8();
  const uint32_t npcId = in.U32();
  const uint8_t order = in.U8();
  TBasePlayer* owner = OwnerOf(ownerId);
  if (!owner || !IsFollowerSlot(slot) || npcId > 0xFFFF) return;
  // The local player's new general is an officer met; the server hears of it at once.
  if (owner == Player && Ym_OfficerView) Ym_OfficerView->AddPost(int32_t(npcId), true);
  owner->AddFollower(slot, uint16_t(npcId), true);
  owner->Followers[slot]->Order = order;
  if (owner != Player) return;
  if (InnManage) InnManage->LastJoinedSlot = slot;
  RefreshFollowerWindows();
}

void TFNpcManage::RevDelFNpc(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const int32_t ownerId = in.I32();
  const uint8_t slot = in.U8();
  TBasePlayer* owner = OwnerOf(ownerId);
  if (!owner || !IsFollowerSlot(slot)) return;
  // Copied before the removal, because the talk line below still needs the name afterwards.
  const std::string name = owner->Followers[slot]->Name;
  owner->RemoveFollower(slot);
  if (owner != Player) return;
  RefreshFollowerWindows();
  // ChildKind holds a follower slot, as RevDetail sets it; 0 is no follower's slot and so stands
  // for none.
  if (Player->ChildKind == slot) Player->ChildKind = 0;
  if (!name.empty() && Player->FightState != 0 && TalkMsgForm)
    TalkMsgForm->AddTalk(Player->Id, name + cp874("ทรยศหนีไปแล้ว"), 0);
}

// The message is a run of groups: an owner id, a count, then that many records. Records of an
// owner who is not found are still read, so that the next group's id is met at its place. The
// inner end test stops a count larger than the data.
void TFNpcManage::RevFNpcList(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  while (!in.AtEnd()) {
    TBasePlayer* owner = OwnerOf(in.I32());
    const uint8_t count = in.U8();
    for (uint8_t k = 0; k < count && !in.AtEnd(); ++k) {
      const TFollowerRecord r = ReadFollowerRecord(in);
      if (owner) ApplyFollowerRecord(*owner, r);
    }
  }
}

void TFNpcManage::RevRide(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  TBasePlayer* owner = OwnerOf(in.I32());
  const uint32_t npcId = in.U32();
  const uint32_t value = in.U32();
  if (!owner) return;
  owner->SetAction(ActStand);
  owner->RideFollower(npcId, value);
}

void TFNpcManage::RevDismount(const std::string& data) {
  if (TBasePlayer* owner = OwnerOf(BodyAt(data, 2).I32())) owner->Dismount();
}

void TFNpcManage::RevOwnerFNpcs(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  TBasePlayer* owner = OwnerOf(in.I32());
  // Leaving early is fine here, unlike in RevFNpcList, since every record in the message belongs
  // to this one owner.
  if (!owner) return;
  while (!in.AtEnd()) ApplyFollowerRecord(*owner, ReadFollowerRecord(in));
}

void TFNpcManage::RevInitFNpc(const std::string& data) {
  if (!Player) return;
  // An exception ends the rest of the message; records read before it stay applied.
  try {
    TBodyReader in = BodyAt(data, 2);
    while (!in.AtEnd()) ReadDetailRecord(in);
  } catch (const std::exception& e) {
    NoteSwallowed("TFNpcManage::RevInitFNpc", std::current_exception());
    AddMemoLine(std::string(e.what()) + "In <procedure TFNpcManage.RevInitFNpc>");
  }
}

void TFNpcManage::RevRename(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  TBasePlayer* owner = OwnerOf(in.I32());
  const uint8_t slot = in.U8();
  if (owner) owner->SetFollowerName(slot, in.Text());
}

namespace {
// The bytes are scaled as int, so 255 x 50 = 12750 does not wrap; a = 3 and b = 4 give 150 and 40.
// The maxima are refreshed only after all four fields are set.
void SetConditions(uint8_t slot, uint8_t a, uint8_t b) {
  TFollowNpc* f = LocalFollower(slot);
  if (!f) return;
  f->ConditionA = a;
  f->ConditionValueA = a * 50;
  f->ConditionB = b;
  f->ConditionValueB = b * 10;
  FNpcManage->RefreshFollowerStats(slot);
}
}  // namespace

void TFNpcManage::RevConditions(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  // The first byte is not part of the triples: 13 bytes hold (13 - 1) / 3 = 4 of them, and
  // leftover bytes are ignored. The empty test keeps size() - 1 from wrapping round to a huge
  // count.
  const size_t triples = data.empty() ? 0 : (data.size() - 1) / 3;
  for (size_t k = 0; k < triples; ++k) {
    const uint8_t slot = in.U8();
    const uint8_t a = in.U8();
    const uint8_t b = in.U8();
    SetConditions(slot, a, b);
  }
}

void TFNpcManage::RevCondition(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint8_t slot = in.U8();
  const uint8_t a = in.U8();
  const uint8_t b = in.U8();
  SetConditions(slot, a, b);
}

void TFNpcManage::RevFightFollower(const std::string& data) {
  if (Player) Player->SelectFollower(BodyAt(data, 2).I32());
}

void TFNpcManage::RevModes(const std::string& data) {
  if (!Player) return;
  TBodyReader in = BodyAt(data, 2);
  const size_t pairs = data.empty() ? 0 : (data.size() - 1) / 2;
  for (size_t k = 0; k < pairs; ++k) {
    const uint8_t slot = in.U8();
    const uint8_t flag = in.U8();
    // The slot indexes the array below, so it is checked first. A bad one ends the loop; flags
    // already stored remain and the form is still refreshed.
    if (!IsFollowerSlot(slot)) break;
    Player->GeneralDiedInCityWar[slot] = flag;
  }
  if (Px_TeamForm) Px_TeamForm->Refresh();
}

void TFNpcManage::RevDetail(const std::string& data) {
  if (!Player) return;
  TBodyReader in = BodyAt(data, 2);
  const uint8_t slot = in.U8();
  // Tested before anything is stored, so a record of another declared size leaves ChildKind and
  // both detail copies as they were.
  if (in.U16() != TPlayer::DetailSize) return;
  // The slot the record is sent for is the child's.
  Player->ChildKind = slot;
  // A cut record reads its missing bytes as 0.
  std::string bytes = in.Block(TPlayer::DetailSize);
  bytes.resize(TPlayer::DetailSize, '\0');
  std::array<uint8_t, TPlayer::DetailSize> record{};
  std::copy(bytes.begin(), bytes.end(), record.begin());
  // The first byte decides the target: 4 goes on to the follower's own skills, any other value is
  // taken as the child's record and ends here.
  if (record[0] != OwnSkillSource) {
    Player->OwnDetail = record;
    Player->TakeChildRecord(bytes);
    return;
  }
  Player->FollowerDetail = record;
  // The follower's record: its own skill list in place of its NPC record's, the nine entries
  // where the child record keeps the child's skills.
  TFollowNpc* f = LocalFollower(slot);
  if (!f) return;
  TBodyReader skills(bytes, ChildSkillsAt);
  // From here on IndexOfSkill searches OwnSkills instead of the NPC record.
  f->SkillSource = OwnSkillSource;
  // Entry 0 is skipped because IndexOfSkill returns 0 for "not found". Entries 1..9 take 3 bytes
  // each, so entry 4 begins 9 bytes after the first.
  for (size_t k = 1; k < f->OwnSkills.size(); ++k) {
    f->OwnSkills[k].Id = skills.U16();
    f->OwnSkills[k].Level = skills.U8();
  }
}

void TFNpcManage::RefreshFollowerStats(int32_t slot) {
  TFollowNpc* f = LocalFollower(slot);
  // Without a calculator the earlier maxima are kept.
  if (!f || !Calculator) return;
  f->MaxHp = Calculator->OtherMaxHP(*f);
  f->MaxSp = Calculator->OtherMaxSP(*f);
}

void TFNpcManage::SetFollowerElement(int32_t slot) {
  TFollowNpc* f = LocalFollower(slot);
  // Index 0 means the table has no record for this NPC; the follower is then left unchanged.
  if (!f || !FNpc || FNpc->IndexOfId(uint16_t(f->Id)) == 0) return;
  TNpcRecordBytes r{};
  FNpc->GetRecord(uint16_t(f->Id), r);
  f->Element = r[65];
  const uint8_t at = r[RecordValueSlotAt];
  // The record itself names the entry to fill: a byte of 3 puts the word at 63 into Stat50[3]. A
  // byte of 0 or one past the array writes nothing.
  if (at >= 1 && at < f->Stat50.size()) f->Stat50[at] = NpcRecordWord(r, RecordValueAt);
}

void TFNpcManage::InitFollowerFromNpc(int32_t slot) {
  TFollowNpc* f = LocalFollower(slot);
  if (!f || !FNpc || FNpc->IndexOfId(uint16_t(f->Id)) == 0) return;
  TNpcRecordBytes r{};
  FNpc->GetRecord(uint16_t(f->Id), r);
  f->Level = 1;
  // Level 1 begins at one point of experience.
  f->Experience = 1;
  // Attributes count from 1: the words at 54, 56, 58 and 60 fill entries 1..4, and the two lower
  // offsets fill 5 and 6.
  for (size_t k = 0; k < 4; ++k) f->Attributes[k + 1] = NpcRecordWord(r, RecordStatsAt + 2 * k);
  f->Attributes[5] = NpcRecordWord(r, 50);
  f->Attributes[6] = NpcRecordWord(r, 52);
  for (size_t k = 1; k <= 3; ++k) {
    // The skill words lie at 66, 68 and 70, the same ones IndexOfSkill compares. A non-zero word
    // sets the flag, and the level starts at 0 either way.
    f->SkillFlags[k] = NpcRecordWord(r, RecordSkillsAt + 2 * (k - 1)) != 0 ? 1 : 0;
    f->SkillLevels[k] = 0;
  }
}
