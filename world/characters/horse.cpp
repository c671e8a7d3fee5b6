// The mount record: what a rider's follower looks like as a mount, and its
// drawing under the rider.
#include "world/characters/horse.h"

#include "media/palette_blit.h"
#include "media/role_show.h"
#include "world/characters/base_player.h"
#include "world/characters/follow_npc.h"
#include "world/npc_table.h"
#include "world/player/player.h"

namespace {
constexpr size_t MountFigureAt = 18;
constexpr size_t MountLookAt = 39;
}  // namespace

void THorse::SetMount(uint32_t npcId, uint32_t speedNpcId) {
  NpcId = npcId;
  SpeedNpcId = speedNpcId;
  Figure = 0;
  LookByte = 0;
  if (!FNpc || npcId > 0xFFFF || FNpc->IndexOfId(uint16_t(npcId)) == 0) return;
  TNpcRecordBytes record{};
  FNpc->GetRecord(uint16_t(npcId), record);
  Figure = uint32_t(record[MountFigureAt] | record[MountFigureAt + 1] << 8);
  LookByte = record[MountLookAt];
}

void THorse::DrawMount(THuman& rider) const {
  auto* owner = dynamic_cast<TBasePlayer*>(&rider);
  if (!owner || FollowerSlot < 1 || FollowerSlot > 4 || !RoleShow001) return;
  TFollowNpc* mount = owner->Followers[FollowerSlot].get();
  if (!mount) return;
  if (mount->NpcCategory == 9) {
    mount->ScreenX = rider.ScreenX;
    mount->ScreenY = rider.ScreenY;
  } else if (mount->NpcCategory == 22) {
    // The riding seat of these mounts sits lower in the scenes that draw figures larger.
    const bool scene = Player && Player->SceneMode != 0;
    mount->ScreenX = rider.ScreenX;
    mount->ScreenY = rider.ScreenY + (scene ? 20 : 12);
  }
  mount->Pose = rider.Pose;
  const uint8_t pose = mount->CurrentPose(rider.Idle ? ActStand : ActWalk);
  RoleShow001->Draw(int32_t(Figure), pose, mount->FrameCount, mount->Frame, *mount, true, 255,
                    pbKeyed, 255, 0, false);
}
