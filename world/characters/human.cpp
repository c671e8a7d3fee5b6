// A character's record, construction, poses and directions, and the NPC
// table's record that fills it.
#include "world/characters/human.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/body_reader.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "hud/skill_form.h"
#include "media/figure_layer_frames.h"
#include "media/light.h"
#include "media/picture_store.h"
#include "platform/clock.h"
#include "world/characters/gar.h"
#include "world/characters/horse.h"
#include "world/characters/hum_manage.h"
#include "world/npc_table.h"

THuman* InfoHuman = nullptr;

int32_t RoundEven(double x) {
  return int32_t(std::nearbyint(x));
}

namespace {
// The store answers each name once, and the characters made at start-up ask for the bar pictures
// before any pack is registered: a bar picture that only a pack holds is loaded from the packs
// explicitly, once, by the first character made after them.
int32_t HumanBarPicture(const std::string& name) {
  const int32_t loaded = PicDB->GetIndex(name);
  if (loaded >= 0) return loaded;
  std::vector<uint8_t> member;
  try {
    if (!PicDB->BitmapPacks.Search(name, member)) return -1;
  } catch (const EReaderError&) {
    return -1;
  }
  PicDB->FindInPacks(name, PackKindBitmap, 0);
  return PicDB->GetIndex(name);
}
}  // namespace

THuman::THuman(int32_t pickId) : PickId(pickId) {
  if (PicDB) {
    HpBarPicture = HumanBarPicture("icon_HP2");
    RailPicture = HumanBarPicture("icon_rail2");
  }
  for (size_t slot = 0; slot < Equipment.size(); ++slot) Equipment[slot].SlotNo = uint8_t(slot);
  const uint32_t now = GetTickCount();
  MoveTime = now;
  TimedStampA = now;
  TimedStampB = now;
}

// The skill window may be pointed at any character; it must not keep one that is gone.
THuman::~THuman() {
  if (Px_SkillForm && Px_SkillForm->ShownCharacter == this) Px_SkillForm->ShownCharacter = nullptr;
}

uint8_t THuman::PoseGroup(uint8_t pose) {
  if (pose > 62) return 0;
  if (pose >= 59) return 59;
  if (pose == 58) return 58;
  if (pose >= 50) return 50;
  if (pose >= 46) return 46;
  if (pose >= 26) return uint8_t(pose & ~1);
  if (pose >= 18) return 18;
  if (pose >= 16) return 16;
  return pose >= 8 ? 8 : 0;
}

uint8_t THuman::PoseDirection(uint8_t pose) {
  return pose > 62 ? 0 : uint8_t(pose - PoseGroup(pose));
}

uint8_t THuman::CurrentPose(uint8_t action) const {
  if (OneShot) return Pose;
  return uint8_t(PoseDirection(Pose) + action);
}

uint8_t THuman::DefaultAction() const {
  if (RidingMount && Ground != 2) return ActRide;
  return Idle ? ActStand : ActWalk;
}

uint8_t THuman::DirectionTo(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
  const double dx = double(x2) - x1;
  const double dy = double(y2) - y1;
  const double r = std::fabs(dy) / (std::fabs(dx) + 0.001);
  if (r > 0.25 && r < 2) {
    if (x2 < x1 && y2 > y1) return 3;
    if (x2 < x1 && y2 < y1) return 1;
    if (x2 > x1 && y2 > y1) return 5;
    if (x2 > x1 && y2 < y1) return 7;
  } else if (r <= 0.25) {
    if (x2 > x1) return 6;
    if (x2 < x1) return 2;
  } else {
    if (y2 > y1) return 4;
    if (y2 < y1) return 0;
  }
  return Pose;
}

uint8_t THuman::FaceTarget() {
  Pose = DirectionTo(X, Y, TargetX, TargetY);
  return Pose;
}

namespace {
uint16_t Word(const TNpcRecordBytes& r, size_t at) {
  return uint16_t(r[at] | r[at + 1] << 8);
}
int32_t Long(const TNpcRecordBytes& r, size_t at) {
  return int32_t(uint32_t(r[at]) | uint32_t(r[at + 1]) << 8 | uint32_t(r[at + 2]) << 16 |
                 uint32_t(r[at + 3]) << 24);
}
}  // namespace

void THuman::LoadNpcRecord(uint16_t npcId, bool keepHp) {
  if (!FNpc) return;
  const uint16_t no = FNpc->IndexOfId(npcId);
  if (no == 0) return;
  TNpcRecordBytes r{};
  FNpc->GetRecord(npcId, r);
  Present = true;
  Id = Word(r, 16);
  NpcRecordNo = no;
  SetName(FNpc->RecordName(no));
  NpcCategory = r[15];
  LookByte = uint8_t(Word(r, 20) % 1000);
  HeadNo = 0;
  LookNo = uint16_t(Word(r, 18) % 1000);
  Element = r[65];
  if (!keepHp) {
    MaxHp = uint16_t(Long(r, 42));
    Hp = MaxHp;
  }
  WeaponNo = WeaponFigureCode(r[39], r[40]);
  CartKind = r[87];
  for (int32_t group = 1; group <= 4; ++group)
    THumManage::SeparatePatt(Dyes, Long(r, 22 + 4 * size_t(group - 1)), group, 255);
}
