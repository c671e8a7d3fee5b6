// What a mount or a ship adds to a character's walking speed, and the frame interval of a
// walking mount.
#include <algorithm>
#include <array>
#include <cstdint>

#include "world/characters/follow_npc.h"
#include "world/characters/horse.h"
#include "world/characters/human.h"
#include "world/npc_table.h"
#include "world/player/player.h"

namespace {
// Turns the look of a mount or ship into a small signed fraction for walking speed.
// MountSpeedBonus chooses whose look counts (a ship, the character's own horse or the horse of a
// follower's owner) and FigureSpeedBonus gives the fraction, from the look byte if there is one
// and otherwise from the figure number. Nothing is stored, so each call reflects the present
// state. MountFrameInterval stands apart but shares the two class lists.
constexpr uint8_t SeaBattle = 2;
constexpr size_t SailValueAt = 60;

template <size_t N>
bool OneOf(uint32_t value, const std::array<uint16_t, N>& values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}
bool InRange(uint32_t value, uint32_t first, uint32_t last) {
  return value >= first && value <= last;
}

// The two classes of mounts by their look byte or category: the quick ones and the slow ones.
constexpr std::array<uint16_t, 12> QuickClasses = {1, 2, 4, 5, 6, 7, 8, 10, 15, 16, 17, 20};
constexpr std::array<uint16_t, 8> SlowClasses = {3, 9, 11, 12, 13, 14, 18, 19};

bool IsFastFigure(uint32_t f) {
  return InRange(f, 1091, 1094) || f == 1102 || f == 1118 || InRange(f, 1122, 1124) || f == 1128 ||
         f == 1129 || InRange(f, 1131, 1133);
}
bool IsLevelledFigure(uint32_t f) {
  constexpr std::array<uint16_t, 12> Single = {1001, 1010, 1399, 1452, 1515, 1584,
                                               1640, 1650, 1653, 1657, 1658, 1660};
  return OneOf(f, Single) || InRange(f, 1642, 1644) || f == 1669 || f == 1670;
}
bool IsShipFigure(uint32_t f) {
  return InRange(f, 1472, 1477);
}

// Joins bytes 60 and 61 of the record, low byte first: 0x2C and 0x01 give 300. Without the NPC
// table the value is 0.
uint16_t SailValue(uint16_t npcId) {
  if (!FNpc) return 0;
  TNpcRecordBytes record{};
  FNpc->GetRecord(npcId, record);
  return uint16_t(record[SailValueAt] | record[SailValueAt + 1] << 8);
}

double HorseBonus(const THuman& rider, const THorse& horse) {
  const uint32_t npc = horse.SpeedNpcId != 0 ? horse.SpeedNpcId : horse.NpcId;
  return rider.FigureSpeedBonus(horse.Figure, int8_t(horse.LookByte), uint16_t(npc));
}
}  // namespace

double THuman::FigureSpeedBonus(uint32_t figure, int8_t lookByte, uint16_t npcId) const {
  // A look byte other than 0 decides alone and the figure is then ignored. It is signed: 200
  // arrives as -56, widens to 4294967240, is in neither class and gives 0.
  if (lookByte != 0) {
    const uint32_t b = uint32_t(int32_t(lookByte));
    if (OneOf(b, QuickClasses)) return -0.02;
    if (OneOf(b, SlowClasses)) return -0.08;
    return 0;
  }
  if (IsFastFigure(figure)) return 0.02;
  if (IsLevelledFigure(figure)) {
    // Level 5 gives 0.04 and level 25 gives 0.054; without the table level 0 gives 0.0365.
    const int32_t level = FNpc ? FNpc->GetLevel(npcId) : 0;
    return 0.04 + 0.0007 * (level - 5);
  }
  // Each point of difference counts 0.0182: with SailLevel 3 and a value of 2 the result is
  // 0.0382.
  if (IsShipFigure(figure))
    return 0.02 - 0.0007 * 26 * (double(SailValue(npcId)) - double(SailLevel));
  return 0;
}

double THuman::MountSpeedBonus() const {
  if (Player && Player->MapMode == SeaBattle && FightState == 0) {
    if (Kind == 3) return FigureSpeedBonus(1000 + LookNo, 0, uint16_t(Id));
    return FigureSpeedBonus(ShipFigure, int8_t(ShipSpeedClass), ShipNpcId);
  }
  if (RidingMount && Horse && FightState == 0) return HorseBonus(*this, *Horse);
  // A follower takes the bonus of its owner's horse, worked out with the owner as rider.
  if (Kind == 4)
    if (const auto* follower = dynamic_cast<const TFollowNpc*>(this))
      if (const THuman* owner = follower->Owner; owner && owner->RidingMount && owner->Horse)
        return HorseBonus(*owner, *owner->Horse);
  return 0;
}

uint32_t THuman::MountFrameInterval(uint16_t lookNo, uint8_t category) {
  // Look numbers are tested before the category, so look 91 gives 40 whatever its category.
  if (lookNo == 0) return 100;
  if (lookNo == 10) return 50;
  if (InRange(lookNo, 91, 94) || lookNo == 102 || lookNo == 118 || InRange(lookNo, 122, 124) ||
      lookNo == 128 || lookNo == 129 || InRange(lookNo, 131, 133))
    return 40;
  if (OneOf(category, QuickClasses)) return 200;
  if (OneOf(category, SlowClasses)) return 300;
  return 100;
}
