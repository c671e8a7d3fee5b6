// The seat of a chariot's rider: the chariot following and drawn under its rider, the rider's
// action at rest, and the seat offsets of rider, chariot and party members.
#include "world/characters/gar.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "media/role_show.h"
#include "world/characters/gar_npc.h"
#include "world/characters/human.h"
#include "world/map/map.h"

namespace {
// The marker lies far outside the table's real offsets, which run from -110 to 140, so it can't be
// mistaken for one. 0 would not do, since it means "exactly at the reference".
constexpr int16_t Keep = INT16_MIN;  // the coordinate is left as it is

struct TSeatOffset {
  int16_t X = Keep;
  int16_t Y = Keep;
};
using TSeatRow = std::array<TSeatOffset, 8>;

// One entry serves two kinds; where a seat belongs to a single kind, KindA and KindB are equal.
struct TSeatEntry {
  uint8_t KindA;
  uint8_t KindB;
  uint8_t Seat;
  TSeatRow Offsets;
};

constexpr TSeatRow Same(TSeatOffset o) {
  return {o, o, o, o, o, o, o, o};
}
// Only the two directions in which a siege engine or camp can stand.
constexpr TSeatRow Sideways(TSeatOffset at3, TSeatOffset at5) {
  // The six other directions hold Keep on both axes, so SeatShift leaves the occupant's screen
  // point alone there.
  return {TSeatOffset{}, {}, {}, at3, {}, at5, {}, {}};
}

// By chariot kind (KindA or KindB), seat and the occupant's direction 0..7.
constexpr std::array<TSeatEntry, 26> SeatTable{{
    {2, 3, 0, Same({Keep, 15})},
    {2, 2, 1, {{{60, 0}, {50, -30}, {0, -50}, {-50, -40}, {-60, 0}, {-50, 30}, {0, 50}, {40, 40}}}},
    {2, 2, 2, {{{-60, 0}, {-40, 40}, {0, 50}, {60, 30}, {60, 0}, {50, -40}, {0, -50}, {-50, -30}}}},
    {2,
     2,
     3,
     {{{50, -60}, {-10, -50}, {-60, -40}, {-70, 20}, {-50, 60}, {10, 60}, {60, 40}, {70, -10}}}},
    {2,
     2,
     4,
     {{{-50, -60}, {-60, -10}, {-60, 40}, {-10, 70}, {50, 60}, {60, 20}, {60, -40}, {10, -50}}}},
    {3, 3, 1, {{{50, 40}, {60, 0}, {50, -40}, {0, -50}, {-50, -40}, {-80, 0}, {-50, 40}, {0, 50}}}},
    {3, 3, 2, {{{-50, 40}, {0, 50}, {50, 40}, {80, 0}, {50, -40}, {0, -50}, {-50, -40}, {-60, 0}}}},
    {3, 3, 3, {{{50, -40}, {0, -50}, {-50, -40}, {-60, 0}, {-50, 40}, {0, 50}, {50, 40}, {60, 0}}}},
    {3, 3, 4, {{{-50, -40}, {-60, 0}, {-50, 40}, {0, 50}, {50, 40}, {60, 0}, {50, -40}, {0, -50}}}},
    {3, 3, 5, {{{}, {}, {10, Keep}, {15, Keep}, {Keep, -2}, {-15, Keep}, {-10, Keep}, {}}}},
    {4, 5, 5, {{{-60, 0}, {-20, 20}, {0, 30}, {20, 20}, {60, 0}, {20, -20}, {0, -30}, {-20, -20}}}},
    {6, 7, 0, Same({Keep, 140})},
    {6,
     6,
     1,
     {{{50, 40}, {80, 0}, {50, -40}, {0, -50}, {-50, -40}, {-80, 0}, {-50, 40}, {60, 50}}}},
    {6,
     6,
     2,
     {{{-50, 40}, {60, 50}, {50, 40}, {80, 0}, {50, -40}, {0, -50}, {-50, -40}, {-80, 0}}}},
    {6,
     6,
     3,
     {{{50, -40}, {0, -50}, {-50, -40}, {-80, 0}, {-50, 40}, {60, 50}, {50, 40}, {80, 0}}}},
    {6,
     6,
     4,
     {{{-50, -40}, {-80, 0}, {-50, 40}, {60, 50}, {50, 40}, {80, 0}, {50, -40}, {0, -50}}}},
    {8, 8, 0, Same({30, -30})},
    {8, 8, 1, Same({-30, -30})},
    {8, 8, 2, Same({60, 20})},
    {8, 8, 3, Same({0, 30})},
    {8, 8, 4, Same({-40, 20})},
    {10, 11, 0, Sideways({30, -30}, {-30, -30})},
    {10, 11, 1, Sideways({-10, -40}, {-70, -10})},
    {10, 11, 2, Sideways({70, -10}, {10, -40})},
    {10, 11, 3, Sideways({-50, -60}, {-110, 20})},
    {10, 11, 4, Sideways({110, 20}, {50, -60})},
}};

// The direction is checked first because it indexes the eight offsets. Kind 5 with seat 5 finds
// its row through KindB; a pair without a row gives null.
const TSeatOffset* SeatOffset(uint8_t kind, uint8_t seat, uint8_t direction) {
  if (direction > 7) return nullptr;
  for (const TSeatEntry& e : SeatTable)
    if ((e.KindA == kind || e.KindB == kind) && e.Seat == seat) return &e.Offsets[direction];
  return nullptr;
}

}  // namespace

// The offset is subtracted in phase 1 and added in phase 2. For kind 2, seat 1, direction 0 the
// offset is 60, 0: a reference at ScreenX 400 puts the occupant at 340, then at 460. When occupant
// and reference are the same character, 400 becomes 340 and then 400 again.
void SeatShift(THuman& occupant, uint8_t chariotKind, uint8_t seat, const THuman& reference,
               uint8_t phase) {
  if (phase != 1 && phase != 2) return;
  // The direction is the occupant's, not the reference's. It must not change between the two
  // phases of a shift and its return, or a different offset is added back.
  const TSeatOffset* o = SeatOffset(chariotKind, seat, THuman::PoseDirection(occupant.Pose));
  if (!o) return;
  const int32_t sign = phase == 1 ? 1 : -1;
  // The axes are tested separately, since a seat such as kind 2, seat 0 shifts only Y.
  if (o->X != Keep) occupant.ScreenX = reference.ScreenX - sign * o->X;
  if (o->Y != Keep) occupant.ScreenY = reference.ScreenY - sign * o->Y;
}

// The list holds figure numbers, not chariot kinds, and is not derived from ChariotKind, so a new
// moving figure has to be entered here by hand.
bool IsMovingChariotFigure(int32_t npcNo) {
  static constexpr std::array<int32_t, 11> Figures{24,  159, 161, 162, 163, 164,
                                                   446, 471, 651, 652, 656};
  return std::find(Figures.begin(), Figures.end(), npcNo) != Figures.end();
}

// The entry is looked up afresh on each call and no pointer is kept, so a chariot freed during the
// ride shows up as null.
TGarNpc* TGar::Chariot() const {
  return NpcHumans[NpcIndex];
}

void TGar::ChariotFollowsRider(const THuman& rider) const {
  TGarNpc* chariot = Chariot();
  if (!rider.RidingChariot || !chariot) return;
  chariot->ScreenX = rider.ScreenX;
  chariot->ScreenY = rider.ScreenY;
  // The world position is worked back from the screen point, so it includes any seat shift the
  // rider has at that moment. With the view at 1000 and ScreenX 400, X becomes 1400.
  chariot->X = MapViewX() + chariot->ScreenX;
  chariot->Y = MapViewY() + chariot->ScreenY;
  // Target and position are made equal so that the chariot has no walk of its own left to finish.
  chariot->TargetX = chariot->X;
  chariot->TargetY = chariot->Y;
}

void TGar::DrawChariot(THuman& rider) const {
  TGarNpc* chariot = Chariot();
  if (!chariot) return;
  // The direction passes from rider to chariot for kinds that move, and from chariot to rider for
  // the rest. Only the direction is replaced; each keeps its own pose group.
  if (TGarNpc::MovesWithRider(ChariotKind)) {
    chariot->Pose = uint8_t(THuman::PoseGroup(chariot->Pose) + THuman::PoseDirection(rider.Pose));
  } else {
    // The camp's pose is set before the rider's, which takes its direction from it.
    if (ChariotKind == ChariotCamp) chariot->Pose = CityIndex == 5 ? 13 : 11;
    rider.Pose = uint8_t(THuman::PoseGroup(rider.Pose) + THuman::PoseDirection(chariot->Pose));
  }
  // The poses above are settled even when there is nothing to draw with.
  if (!RoleShow001) return;
  const uint8_t pose =
      uint8_t((rider.Idle ? ActStand : ActWalk) + THuman::PoseDirection(chariot->Pose));
  RoleShow001->Draw(1000 + chariot->LookNo, pose, chariot->FrameCount, chariot->Frame, *chariot,
                    true, 255, 1, 255, 0, false);
}

uint8_t TGar::RideAction(const THuman& rider, uint8_t chariotKind) {
  switch (chariotKind) {
    case 1:
    case 2:
    case 9:
      return rider.BodyType != 0 ? ActRide : ActStand;
    case 4:
    case 5:
      // Kinds 4 and 5 keep whatever action the rider already has; the rest get a fixed one.
      return rider.Action;
    default:
      return ActStand;
  }
}
