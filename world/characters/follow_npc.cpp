// A follower on the map: its place behind its owner, its walk there and its
// drawing with the child icon.
#include "world/characters/follow_npc.h"

#include <algorithm>
#include <mutex>
#include <new>

#include "hud/option_form.h"
#include "media/picture_store.h"
#include "platform/clock.h"
#include "world/characters/base_player.h"
#include "world/npc_table.h"
#include "world/player/player.h"

// Present only in the address sanitizer's builds, where the heap keeps the
// followers: one used after it went is then still caught.
extern "C" void __asan_poison_memory_region(void const volatile* block, size_t size)
    __attribute__((weak));

namespace {
constexpr uint8_t ChildCategory = 53;
// A second-generation warrior keeps skills of its own.
constexpr uint8_t KeepsOwnSkills = 4;
// The NPC record's three skills, and the extra skill a follower may learn besides them.
constexpr size_t FollowerRecordSkillsAt = 66;
constexpr size_t FollowerExtraSkillAt = 85;
constexpr int32_t ChildIconRise = 17;

// The memory of freed followers, each block holding the next: enough for
// the followers of a tick's worth of players coming into view many times
// over; beyond it a block goes back to the heap.
struct TFreeFollower {
  TFreeFollower* Next;
};
constexpr size_t KeptFollowerBlocks = 1024;
// Followers come and go on the frame thread; the lock costs little and keeps
// the list whole whichever thread frees one.
std::mutex FreeFollowersLock;
TFreeFollower* FreeFollowers = nullptr;
size_t FreeFollowerBlocks = 0;

bool KeepFollowerBlocks() {
  return __asan_poison_memory_region == nullptr;
}
}  // namespace

void* TFollowNpc::operator new(size_t size) {
  if (size == sizeof(TFollowNpc) && KeepFollowerBlocks()) {
    const std::lock_guard<std::mutex> hold(FreeFollowersLock);
    if (TFreeFollower* block = FreeFollowers) {
      FreeFollowers = block->Next;
      --FreeFollowerBlocks;
      return block;
    }
  }
  return ::operator new(size);
}

void TFollowNpc::operator delete(void* block, size_t size) noexcept {
  if (!block) return;
  if (size == sizeof(TFollowNpc) && KeepFollowerBlocks()) {
    const std::lock_guard<std::mutex> hold(FreeFollowersLock);
    if (FreeFollowerBlocks < KeptFollowerBlocks) {
      FreeFollowers = new (block) TFreeFollower{FreeFollowers};
      ++FreeFollowerBlocks;
      return;
    }
  }
  ::operator delete(block);
}

void TFollowNpc::PlaceAtOwner() {
  const auto* owner = dynamic_cast<const TBasePlayer*>(Owner);
  if (!owner) return;
  const TWaypoint& point = owner->Trail[std::min<size_t>(Order, owner->Trail.size() - 1)];
  X = TargetX = point.X;
  Y = TargetY = point.Y;
  Waypoints[2] = point;
  SetSpeed(owner->Speed);
  MoveTime = GetTickCount();
  Pose = DirectionTo(point.X, point.Y, owner->X, owner->Y);
  if (owner->TeamState != 0) Visible = 0;
}

void TFollowNpc::UpdateMove() {
  if (WaypointIndex != WaypointCount && !(Player && Player->MapMode == 2)) {
    NextWaypoint();
    if (WaypointIndex != WaypointCount) {
      Idle = false;
      Pose = DirectionTo(X, Y, TargetX, TargetY);
    }
  }
  THuman::UpdateMove();
}

void TFollowNpc::Draw() {
  if (HiddenWithOwner()) return;
  DrawRisingText();
  const auto* owner = dynamic_cast<const TBasePlayer*>(Owner);
  if (owner && owner->Hidden) return;
  if (Ground == 2 || !Visible || Ridden) return;
  DrawFigure(1, 1, 255, 0);
  DrawChildIcon();
}

void TFollowNpc::DrawChildIcon() {
  if (NpcCategory != ChildCategory || !PicDB) return;
  if (Player && IsRaceMap(Player->MapNo)) return;
  const uint8_t info = Hx_OptionForm ? Hx_OptionForm->infoDisplayB : 1;
  // The icon stands left of the name where the name is written.
  const bool named = (info >= 1 && info <= 3) || MouseOver;
  const int32_t d = named ? 4 * int32_t(Name.size()) + 26 : 13;
  int32_t y = (Jumping ? JumpY : ScreenY) - FigureHeight - ChildIconRise;
  if (Player && Player->FightState == 0 && Player->SceneMode == 0)
    y = ScreenY - FigureHeight / 2 - ChildIconRise;
  PicDB->DrawColorKey(PicDB->GetIndex("icon_Child"), ScreenX - d, y);
}

uint16_t TFollowNpc::IndexOfSkill(uint16_t skillId) const {
  if (SkillSource == KeepsOwnSkills) {
    for (uint16_t i = 1; i < OwnSkills.size(); ++i)
      if (OwnSkills[i].Id == skillId) return i;
    return 0;
  }
  if (!FNpc) return 0;
  const uint16_t record = FNpc->IndexOfId(NpcNumberOf());
  if (record == 0 || record >= FNpc->Records.size()) return 0;
  const TNpcRecordBytes& r = FNpc->Records[record].Bytes;
  for (uint16_t k = 1; k <= 3; ++k)
    if (NpcRecordWord(r, FollowerRecordSkillsAt + 2 * size_t(k - 1)) == skillId) return k;
  if (ExtraSkill != 0 && NpcRecordWord(r, FollowerExtraSkillAt) == skillId) return 4;
  return 0;
}
