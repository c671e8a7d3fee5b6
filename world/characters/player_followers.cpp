// A player's followers: taking them into the line and out of it, their
// places behind the player and their jump with it.
#include <algorithm>
#include <string>

#include "hud/skill_form.h"
#include "hud/status_info_form.h"
#include "items/equip_form2.h"
#include "media/sound.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/random.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/base_player.h"
#include "world/characters/cart_npc.h"
#include "world/characters/fnpc_manage.h"
#include "world/characters/follow_npc.h"
#include "world/characters/hum_manage.h"
#include "world/events/event_manage.h"
#include "world/map/map.h"
#include "world/npc_table.h"
#include "world/player/player.h"

namespace {
constexpr uint32_t JoinNoticeMs = 1500;
constexpr int32_t JumpScatter = 30;
constexpr uint16_t JoinLightMap = 12002;
constexpr uint8_t TalkingNpc = 2;  // the event manager's state of the NPC in a talk

// The windows that show a character move on from a follower about to be
// freed: the local player's to the player, anyone else's to nobody.
void ForgetShown(const THuman& f, THuman* instead) {
  if (Px_SkillForm && Px_SkillForm->ShownCharacter == &f) Px_SkillForm->ShownCharacter = instead;
  if (Px_EquipForm2 && Px_EquipForm2->ShownHuman == &f) Px_EquipForm2->ShowHuman(instead);
  if (Px_StatusInfoForm && Px_StatusInfoForm->ShownHuman == &f)
    Px_StatusInfoForm->ShowHuman(instead);
  if (InfoHuman == &f) InfoHuman = nullptr;
}

void AnnounceFollower(const std::string& name, const char* text) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(name + cp874(text), JoinNoticeMs);
  PlayEffect(AppPath + "sound\\WA0014.wav");
}
}  // namespace

int32_t TBasePlayer::FreeFollowerSlot() const {
  for (int32_t slot = 1; slot <= 4; ++slot)
    if (!Followers[size_t(slot)] || !Followers[size_t(slot)]->Present) return slot;
  return 0;
}

int32_t TBasePlayer::RiddenFollowerSlot() const {
  for (int32_t slot = 1; slot <= 4; ++slot) {
    const TFollowNpc* f = Followers[size_t(slot)].get();
    if (f && f->Present && f->Ridden) return slot;
  }
  return 0;
}

bool TBasePlayer::AddFollower(int32_t slot, uint16_t npcId, bool announce) {
  if (!IsFollowerSlot(slot) || FollowerIndexOfId(npcId) != 0) return false;
  // An NPC the table lacks would be counted in the line without standing in it.
  if (!FNpc || FNpc->IndexOfId(npcId) == 0) return false;
  if (FollowerCount < 4) ++FollowerCount;
  TFollowNpc& f = *Followers[size_t(slot)];
  f.LoadNpcRecord(npcId, false);
  f.Order = FollowerCount;
  f.PlaceAtOwner();
  if (TeamState != 0) f.Visible = 0;
  if (Player && this == Player) {
    if (FNpcManage) {
      FNpcManage->SetFollowerElement(slot);
      FNpcManage->InitFollowerFromNpc(slot);
      FNpcManage->RefreshFollowerStats(slot);
    }
    f.Hp = f.MaxHp;
    f.Sp = f.MaxSp;
    // A follower won in the first town's talk joins with a light instead of the notice.
    if (Player->MapNo == JoinLightMap && EventManage && EventManage->NpcState == TalkingNpc) {
      if (HumManage) HumManage->StartJoinLight(f.X - MapViewX(), f.Y - MapViewY());
    } else if (announce) {
      AnnounceFollower(f.Name, "เข้าร่วมกลุ่มของท่าน");
    }
  }
  return true;
}

void TBasePlayer::RemoveFollower(int32_t slot) {
  if (!IsFollowerSlot(slot)) return;
  TFollowNpc& f = *Followers[size_t(slot)];
  // An empty slot has no place in the line to give up.
  if (!f.Present) return;
  if (f.Ridden) Dismount();
  auto* self = Player && this == Player ? Player : nullptr;
  if (self && self->SelectedFollowerSlot == slot) self->ClearSelectedFollower();
  if (self && self->FightFollowerSlot == slot) self->FightFollowerSlot = 0;
  RenumberFollowers(f.Order);
  if (FollowerCount > 0) --FollowerCount;
  if (self) AnnounceFollower(f.Name, "ออกจากท่านของกลุ่ม");
  ForgetShown(f, self);
  ReplaceFollower(slot);
}

void TBasePlayer::SetFollowerName(int32_t slot, const std::string& name) {
  if (IsFollowerSlot(slot)) Followers[size_t(slot)]->SetName(name);
}

void TBasePlayer::RenumberFollowers(uint8_t order) {
  for (int32_t slot = 1; slot <= 4; ++slot) {
    TFollowNpc& f = *Followers[size_t(slot)];
    if (f.Present && f.Order > order) --f.Order;
  }
}

void TBasePlayer::ReplaceFollower(int32_t slot) {
  if (!IsFollowerSlot(slot)) return;
  auto& f = Followers[size_t(slot)];
  const int32_t pick = f ? f->PickId : -1;
  f = std::make_unique<TFollowNpc>(pick, this);
}

void TBasePlayer::FollowTrail() {
  int32_t n = 0;
  const int32_t count = std::min<int32_t>(FollowerCount, 4);
  for (int32_t k = 1; k <= count; ++k) {
    const int32_t slot = FollowerSlotOfOrder(uint8_t(k));
    if (slot == 0) continue;
    TFollowNpc& f = *Followers[size_t(slot)];
    if (Ground != 2 && !f.Ridden) {
      ++n;
      f.WalkStraightTo(Trail[size_t(n)]);
    } else {
      f.X = X;
      f.Y = Y;
    }
  }
  if (Cart && Cart->Present) Cart->WalkStraightTo(Trail[1]);
}

void TBasePlayer::JumpWithFollowers(int32_t x, int32_t y) {
  StandOnJumpPoint(x, y);
  for (size_t k = 0; k < Trail.size(); ++k)
    Trail[k] = {x + Random(JumpScatter), y + Random(JumpScatter)};
  for (size_t k = 0; k < Followers.size(); ++k) {
    TFollowNpc& f = *Followers[k];
    f.X = f.TargetX = Trail[k].X;
    f.Y = f.TargetY = Trail[k].Y;
    f.Speed = Speed;
    f.Pose = Pose;
    f.WaypointIndex = 0;
    f.Waypoints[2] = Trail[k];
  }
  if (Cart) {
    Cart->X = Cart->TargetX = X;
    Cart->Y = Cart->TargetY = Y;
    Cart->ScreenX = ScreenX;
    Cart->ScreenY = ScreenY;
    Cart->Pose = Pose;
    Cart->WaypointIndex = 0;
    Cart->WaypointCount = 0;
  }
}

void TBasePlayer::StayJumpedAt(int32_t x, int32_t y) {
  if (!RetinueJumpedTo(x, y)) {
    JumpWithFollowers(x, y);
    return;
  }
  StandOnJumpPoint(x, y);
}

void TBasePlayer::StandOnJumpPoint(int32_t x, int32_t y) {
  SetAction(ActStand);
  if (Map) Ground = Map->CellAt(x, y);
}

bool TBasePlayer::RetinueJumpedTo(int32_t x, int32_t y) const {
  const auto scattered = [x, y](TWaypoint p) {
    return p.X >= x && p.X < x + JumpScatter && p.Y >= y && p.Y < y + JumpScatter;
  };
  for (const TWaypoint& p : Trail)
    if (!scattered(p)) return false;
  // A follower's own steps leave its place, target and last waypoint as the
  // jump set them while it stands; its pose and waypoint index they change.
  // Absent followers are placed when they join.
  for (size_t k = 1; k < Followers.size(); ++k) {
    const TFollowNpc& f = *Followers[k];
    if (!f.Present) continue;
    const TWaypoint p = Trail[k];
    if (f.X != p.X || f.Y != p.Y || f.TargetX != p.X || f.TargetY != p.Y ||
        f.Waypoints[2].X != p.X || f.Waypoints[2].Y != p.Y || f.Speed != Speed)
      return false;
  }
  return !Cart || (Cart->X == x && Cart->Y == y && Cart->TargetX == x && Cart->TargetY == y &&
                   Cart->WaypointCount == 0);
}
