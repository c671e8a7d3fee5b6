// Followers turned for a while into another NPC and back, their records reloaded, and the
// small values the server sets on the local player's followers: the insight potion, the extra
// skill, the third record skill's level, an item dressed; and the saddle item's agility bonus.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/body_reader.h"
#include "fight/calculator.h"
#include "fight/skill_table.h"
#include "items/item_table.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/characters/horse.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/npc_table.h"
#include "world/player/player.h"

namespace {
constexpr uint32_t ExtraSkillPanelMs = 2000;
// The NPC record names its follower's extra skill in the word at this offset.
constexpr size_t ExtraSkillAt = 85;
// The saddle's slot among a follower's equipment, and the agility among its attributes.
constexpr size_t SaddleSlot = 6;
constexpr size_t AgilityAttribute = 4;
constexpr uint8_t PercentageKindLetter = 'Q';

// The transformation groups that 15/17 ends, by kind 1..5.
constexpr std::array<std::array<int32_t, 4>, 5> RevertGroups = {{
    {18032, 18033, 18034, 18035},
    {18028, 18029, 18034, 18035},
    {18030, 18031, 18034, 18035},
    {18026, 18027, 18034, 18035},
    {18024, 18025, 18034, 18035},
}};

TBodyReader ChangesFieldsOf(const std::string& data) {
  return TBodyReader::Message(data, 1);
}

// The player a follower message names: the local player by its own id, else one on the map.
TBasePlayer* ChangesOwnerOf(int32_t id) {
  if (IsLocalPlayerId(id)) return Player;
  return HumManage ? HumManage->OnMap(id) : nullptr;
}

// The owner's follower of a slot of the follower table (0..4), or null.
TFollowNpc* FollowerOf(TBasePlayer* owner, uint8_t slot) {
  if (!owner || slot >= owner->Followers.size()) return nullptr;
  return owner->Followers[slot].get();
}

// A record loaded anew keeps the name the player gave the follower.
void LoadKeepingName(TFollowNpc& follower, uint16_t npcId, bool keepHp) {
  const std::string name = follower.Name;
  follower.LoadNpcRecord(npcId, keepHp);
  follower.SetName(name);
}

// The local player's follower of a slot 1..4 that has an NPC, or null.
TFollowNpc* OwnFollower(uint8_t slot) {
  if (slot < 1 || slot > 4) return nullptr;
  TFollowNpc* f = FollowerOf(Player, slot);
  return f && f->Id != 0 ? f : nullptr;
}
}  // namespace

void THumManage::ReceiveFollowerChange(const std::string& data) {
  TBodyReader in = ChangesFieldsOf(data);
  TBasePlayer* owner = ChangesOwnerOf(in.I32());
  const uint8_t slot = in.U8();
  const uint16_t newNpc = in.U16();
  const uint16_t ownNpc = in.U16();
  TFollowNpc* follower = FollowerOf(owner, slot);
  if (!follower || follower->Id == 0) return;
  follower->NpcNumber = ownNpc;
  LoadKeepingName(*follower, newNpc, true);
  if (owner->Horse && owner->Horse->FollowerSlot == slot) owner->Horse->SetMount(newNpc, ownNpc);
}

void THumManage::ReceiveFollowerRevert(const std::string& data) {
  TBodyReader in = ChangesFieldsOf(data);
  const uint8_t kind = in.U8();
  TBasePlayer* owner = ChangesOwnerOf(in.I32());
  if (!owner || kind < 1 || kind > RevertGroups.size()) return;
  const std::array<int32_t, 4>& group = RevertGroups[kind - 1u];
  for (size_t k = 0; k < owner->Followers.size(); ++k) {
    TFollowNpc* follower = owner->Followers[k].get();
    if (!follower || follower->Id == 0 || follower->NpcNumber == 0) continue;
    if (std::find(group.begin(), group.end(), follower->Id) == group.end()) continue;
    follower->Id = follower->NpcNumber;
    follower->NpcNumber = 0;
    LoadKeepingName(*follower, uint16_t(follower->Id), false);
    if (owner->Horse && owner->Horse->FollowerSlot == k)
      owner->Horse->SetMount(uint32_t(follower->Id), follower->NpcNumber);
  }
}

void THumManage::ReceiveFollowerReload(const std::string& data) {
  TBodyReader in = ChangesFieldsOf(data);
  TBasePlayer* owner = ChangesOwnerOf(in.I32());
  const uint8_t slot = in.U8();
  const uint16_t npcId = in.U16();
  if (TFollowNpc* follower = FollowerOf(owner, slot)) LoadKeepingName(*follower, npcId, true);
}

void THumManage::ReceiveExtraSkill(const std::string& data) {
  TFollowNpc* follower = OwnFollower(ChangesFieldsOf(data).U8());
  if (!follower) return;
  follower->ExtraSkill = 1;
  uint16_t skillId = 0;
  if (FNpc) {
    TNpcRecordBytes record{};
    FNpc->GetRecord(uint16_t(follower->Id), record);
    skillId = uint16_t(record[ExtraSkillAt] | record[ExtraSkillAt + 1] << 8);
  }
  const std::string skill = skillId != 0 && FSkill ? FSkill->GetName(skillId) : std::string();
  if (Px_MsgPanel)
    Px_MsgPanel->ShowMessage(follower->Name + cp874("ได้เรียนทักษะพิเศษแล้ว") + skill,
                             int32_t(ExtraSkillPanelMs));
}

void TPlayer::ReceiveInsight(const std::string& data) {
  TBodyReader in = ChangesFieldsOf(data);
  TFollowNpc* follower = OwnFollower(in.U8());
  const uint8_t on = in.U8();
  const uint8_t uses = in.U8();
  if (!follower) return;
  follower->InsightOn = on;
  follower->InsightUses = uses;
}

void TPlayer::ReceiveSkillLevel3(const std::string& data) {
  TBodyReader in = ChangesFieldsOf(data);
  TFollowNpc* follower = OwnFollower(in.U8());
  const uint8_t level = in.U8();
  if (follower) follower->SkillLevels[3] = level;
}

void TPlayer::ReceiveFollowerDress(const std::string& data) {
  TBodyReader in = ChangesFieldsOf(data);
  const uint8_t slot = in.U8();
  const uint16_t itemId = in.U16();
  const uint8_t a = in.U8(), b = in.U8(), c = in.U8(), d = in.U8();
  const uint32_t points = in.U32();
  const uint8_t level = TCalculator::SkillLevelFromPoints(itemId, 0, points);
  DressFollower(slot, itemId, a, b, c, d, level, points);
}

void TPlayer::ClearFollowerEquip(uint8_t followerSlot, uint8_t itemKind) {
  TFollowNpc* follower = FollowerOf(this, followerSlot);
  if (follower && itemKind < follower->Equipment.size()) follower->Equipment[itemKind].Clear();
}

int32_t TPlayer::FollowerItemBonus(const THuman& character) {
  if (character.Kind != 1 || &character != Player || !FItem) return 0;
  const int32_t slot = Player->RiddenFollowerSlot();
  const TFollowNpc* mount = slot != 0 ? FollowerOf(Player, uint8_t(slot)) : nullptr;
  if (!mount) return 0;
  const uint16_t item = mount->Equipment[SaddleSlot].ItemId;
  if (FItem->GetUseKind(item) != PercentageKindLetter) return 0;
  // The kind letter Q keeps its percentage in the record's word at 103.
  const double percentage = FItem->GetLinkId(item);
  return int32_t(std::nearbyint(percentage / 100.0 * mount->Attributes[AgilityAttribute]));
}
