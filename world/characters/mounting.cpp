// Riding one's own followers: the question a click on a mount raises with
// its refusals, getting on and getting off.
#include <array>
#include <memory>
#include <string>

#include "games/cart_form.h"
#include "games/cart_to_inn_form.h"
#include "items/scene_set_table.h"
#include "platform/codepage.h"
#include "social/city_manage.h"
#include "ui/riding_menu.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/base_player.h"
#include "world/characters/follow_npc.h"
#include "world/characters/horse.h"
#include "world/player/player.h"

namespace {
constexpr uint32_t MountRefusalMs = 1500;
constexpr std::array<uint16_t, 4> RideMaps{12001, 12002, 12003, 12825};
constexpr uint8_t HorseCategory = 9;
constexpr uint8_t BeastCategory = 22;
constexpr uint16_t HorseRiding = 14023;
constexpr uint16_t BeastRiding = 14034;
constexpr uint8_t CampWarCityKind = 3;

// The first reason in the table order why the local player may not get on
// the follower; null when there is none.
const char* RideRefusal(const TPlayer& p, const THuman& mount) {
  // Comes first, so a player already in the saddle reads this text whatever else would also
  // refuse.
  if (p.RidingMount) return "โปรดลงจากม้า ค่อยขี่ใหม่!";
  if (FSceneSet && FSceneSet->IsForbidden(p.MapNo, TFSceneSet::NoRiding)) return "ฉากนี้ขี่ม้าไม่ได้";
  const auto* follower = dynamic_cast<const TFollowNpc*>(&mount);
  // A SelectedFollowerId of 0 means none is selected and is ruled out first, so it can't match a
  // mount whose Id is 0.
  if (follower && follower->Owner == &p && p.SelectedFollowerId != 0 &&
      p.SelectedFollowerId == uint32_t(mount.Id))
    return "ตั้งค่าเวลาออกรบไม่สามารถขี่ม้า!";
  if (p.BodyType == 0) return "เวลาแปลงกายไม่สามารถขี่!";
  if (p.StallOpen) return "เวลาตั้งแผงไม่สามารถขี่! ในเวลาตั้งแผงไม่สามารถขี่ม้า";
  if (p.FlyState) return "กำลังใช้ปาโต้มาร";
  if (p.GrillState) return "เวลาย่างเนื้อไม่สามารถขี่ม้า";
  if (p.WorkKind || p.BuildKind || p.FeatherKind) return "สภาวะปัจจุบันไม่สามารถขี่ม้า";
  return nullptr;
}
}  // namespace

// On the four RideMaps either category may be ridden without a skill. Elsewhere the local player
// needs the one for the category: category 9 on map 12010 looks for skill 14023. A category other
// than the two leaves skill at 0, which fails, as does a missing Player.
bool THuman::MayRide(uint16_t mapNo, uint8_t category) {
  for (const uint16_t m : RideMaps)
    if (m == mapNo) return true;
  uint16_t skill = 0;
  if (category == HorseCategory) skill = HorseRiding;
  if (category == BeastCategory) skill = BeastRiding;
  return skill != 0 && Player && Player->IndexOfSkill(skill) != 0;
}

// The checks that just drop the click come before RideRefusal, whose reasons are shown to the
// player, so a click on something that can't be ridden here stays silent.
void THuman::AskRide(int32_t slot, THuman* player) {
  auto* p = dynamic_cast<TPlayer*>(player);
  // The cast gives null both for a null pointer and for a character that isn't a TPlayer, so
  // either one ends here.
  if (!p || (NpcCategory != HorseCategory && NpcCategory != BeastCategory)) return;
  if (!MayRide(p->MapNo, NpcCategory)) return;
  if (CityManage && CityManage->FindCity(p->MapNo, CampWarCityKind) != 0) return;
  const auto* follower = dynamic_cast<const TFollowNpc*>(this);
  if (follower && follower->Ridden) return;
  if (const char* refusal = RideRefusal(*p, *this)) {
    if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(refusal), MountRefusalMs);
    return;
  }
  if (Hx_RidingMenu) Hx_RidingMenu->AskRide(uint8_t(slot), *this);
}

// An id that no follower bears returns before anything is changed. Otherwise the player, the
// follower and the Horse are set together: RidingMount lets Dismount run, and Ridden is how
// RiddenFollowerSlot finds the mount again.
void TBasePlayer::RideFollower(uint32_t mountId, uint32_t speedNpcId) {
  const int32_t slot = FollowerIndexOfId(int32_t(mountId));
  if (slot == 0) return;
  SetAction(ActRide);
  RidingMount = 1;
  TFollowNpc& mount = *Followers[size_t(slot)];
  mount.Ridden = 1;
  mount.SetAction(ActStand);
  mount.MountedBy = Id;
  // Assigning frees a Horse left from an earlier ride.
  Horse = std::make_unique<THorse>();
  Horse->FollowerSlot = uint8_t(slot);
  Horse->SetMount(mountId, speedNpcId);
}

void TBasePlayer::Dismount() {
  if (!RidingMount) return;
  // The slot is found by the follower's Present and Ridden flags, so this has to run while the
  // follower still stands in its slot; RemoveFollower therefore calls it before ReplaceFollower.
  if (const int32_t slot = RiddenFollowerSlot(); slot != 0) {
    RidingMount = 0;
    Followers[size_t(slot)]->Ridden = 0;
    if (Lv_CartToInnForm) Lv_CartToInnForm->Hide();
    if (Lv_CartForm) Lv_CartForm->Hide();
    Horse.reset();
  }
  SetAction(ActWalk);
}
