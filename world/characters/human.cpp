// A character's record, construction, poses and directions, and the NPC
// table's record that fills it.
#include "world/characters/human.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "core/protocol.h"
#include "core/wire_transport.h"
#include "hud/skill_form.h"
#include "media/light.h"
#include "media/picture_store.h"
#include "platform/clock.h"
#include "world/characters/gar.h"
#include "world/characters/horse.h"
#include "world/characters/hum_manage.h"
#include "world/npc_table.h"
#include "world/player/player.h"

THuman* InfoHuman = nullptr;

int32_t RoundEven(double x) {
  return int32_t(std::nearbyint(x));
}

THuman::THuman(int32_t pickId) : PickId(pickId) {
  if (PicDB) {
    HpBarPicture = PicDB->GetIndex("icon_HP2");
    RailPicture = PicDB->GetIndex("icon_rail2");
  }
  for (size_t slot = 0; slot < Equipment.size(); ++slot) Equipment[slot].SlotNo = uint8_t(slot);
  const uint32_t now = GetTickCount();
  MoveTime = now;
  TimedStampA = now;
  TimedStampB = now;
}

// The skill window may be pointed at any character; it must not keep one that is gone.
THuman::~THuman() {
  if (Px_SkillForm && Px_SkillForm->Human == this) Px_SkillForm->Human = nullptr;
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
bool EightWay(uint8_t action) {
  return action == 0 || action == 8 || action == 18 || action == 50;
}

// The direction part of the new pose when the action changes from one group
// to another with a different number of directions.
uint8_t CarriedDirection(uint8_t from, uint8_t to, uint8_t p) {
  for (const auto& [four, other] : {std::pair<uint8_t, uint8_t>{46, 59}, {59, 46}}) {
    if (from == four) {
      if (to == other) return p;
      return EightWay(to) ? uint8_t(2 * p) : uint8_t(p / 2);
    }
    if (to == four) {
      if (from == other) return p;
      return EightWay(from) ? uint8_t(p / 2) : uint8_t(2 * p);
    }
  }
  if (EightWay(from) == EightWay(to)) return p;
  if (EightWay(from)) return p >= 4 ? 1 : 0;
  return p == 1 ? 5 : 1;
}
}  // namespace

void THuman::SetAction(uint8_t action) {
  uint8_t a = action;
  const bool localFights = Player && Player->FightState != 0;
  if (RidingMount && !localFights) a = ActRide;
  if (RidingChariot && ChariotSeat && ChariotSeat->Kind == 2 && BodyType > 0) a = ActRide;
  if ((EffectState == 7 || EffectState == 8) && Action == ActFall) return;
  if (NpcCategory == 12) {
    if (a == 34 || a == 42) {
      if (Pose == 0 || Pose == 1) Pose = uint8_t(Pose + 2);
    } else if (Pose == 2 || Pose == 3) {
      Pose = uint8_t(Pose - 2);
    }
    return;
  }
  if (a != 58 && EmotionNo == 125) EmotionNo = 0;
  if ((Action == 46 && a == 46) || (Action == 59 && a == 59)) return;
  uint8_t d = CarriedDirection(Action, a, PoseDirection(Pose));
  if (Action == ActFall) HeldFrame = 255;
  if (a == ActFall) FrameCount = 0;
  if (a == 58) d = 0;
  Action = a;
  Pose = uint8_t(a + d);
}

void THuman::EndAction() {
  if (!OneShot) return;
  OneShot = 0;
  SetAction(ActWalk);
  if (Kind == 1 && FConnect) FConnect->Send(32, 3);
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
