#include "games/water_manage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/body_reader.h"
#include "fight/boat_skill_table.h"
#include "hud/main_status.h"
#include "platform/clock.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/events/map_npc.h"
#include "world/map/map_frame.h"
#include "world/player/player.h"

TWaterManage* WaterManage = nullptr;

namespace {
constexpr uint8_t HeadMapRole = 1;
constexpr uint8_t SeaMapRole = 2;

bool OnBattlefieldShip(uint8_t role) {
  return role == HeadMapRole || role == SeaMapRole;
}

// The other player of an id in the player table, null when it is not there.
TPlayers* PlayerInTable(int32_t id) {
  const int32_t slot = HumManage ? HumManage->IndexOfId(id) : 0;
  return slot > 0 ? Players[size_t(slot)] : nullptr;
}

// The hull's length and beam along a heading, by the ship's size class 1..6.
struct THullSize {
  int32_t Length;
  int32_t Beam;
};
struct THullClass {
  THullSize Vertical, Horizontal, Diagonal;
};
constexpr std::array<THullClass, 6> HullClasses{{
    {{32, 16}, {60, 12}, {40, 16}},
    {{38, 22}, {66, 14}, {44, 18}},
    {{40, 26}, {75, 20}, {50, 20}},
    {{58, 30}, {78, 20}, {58, 26}},
    {{70, 46}, {94, 30}, {70, 46}},
    {{70, 46}, {94, 30}, {70, 46}},
}};

// The slopes of a diagonal hull's length and beam, by size class, for the headings 1, 3, 5 and 7
// in turn, taken at single precision.
constexpr std::array<std::array<float, 8>, 6> DiagonalSlopes{{
    {4.f / 11, -2.f / 3, -17.f / 29, 5.f / 11, 17.f / 29, -5.f / 11, -4.f / 11, 2.f / 3},
    {25.f / 57, -1.f / 2, -25.f / 47, 7.f / 13, 13.f / 23, -5.f / 14, -23.f / 59, 7.f / 10},
    {3.f / 7, -2.f / 5, -31.f / 53, 9.f / 17, 1.f / 2, -7.f / 16, -25.f / 61, 3.f / 7},
    {5.f / 12, -1.f / 2, -29.f / 59, 9.f / 19, 29.f / 60, -10.f / 19, -12.f / 31, 8.f / 17},
    {24.f / 65, -1.f / 2, -8.f / 15, 4.f / 9, 32.f / 55, -11.f / 28, -8.f / 21, 8.f / 13},
    {37.f / 96, -15.f / 29, -42.f / 89, 16.f / 35, 42.f / 89, -1.f / 2, -38.f / 97, 17.f / 31},
}};

int32_t SizeClassOf(uint32_t figure) {
  return figure >= 1473 && figure <= 1477 ? int32_t(figure - 1471) : 1;
}

int32_t CentreShift(int32_t sizeClass, uint8_t heading) {
  const bool vertical = heading == 0 || heading == 4;
  switch (sizeClass) {
    case 1:
      return heading == 3 || heading == 5 ? -5 : 0;
    case 2:
      return heading == 1 || heading == 7 ? 5 : 10;
    case 3:
      return heading == 3 || heading == 5 ? 5 : 0;
    default:
      return vertical ? 0 : 5;
  }
}

struct THullPoint {
  int32_t X, Y;
};

// The point a distance from p along a slope, on the side of smaller or of larger x.
THullPoint AlongSlope(const THullPoint& p, int32_t distance, double slope, bool largerX) {
  const double dx = distance / std::sqrt(1 + slope * slope);
  const int32_t x = RoundEven(largerX ? p.X + dx : p.X - dx);
  return {x, RoundEven((x - p.X) * slope + p.Y)};
}

double SlopeTo(const THullPoint& corner, int32_t x, int32_t y) {
  return (double(corner.Y) - y) / (double(corner.X) - x + 0.001);
}
}  // namespace

void TWaterManage::Draw() {
  if (!Player) return;
  TPlayer& p = *Player;
  if (p.MapMode != 0 && p.MapMode != SeaMapRole) {
    p.SailorShown = p.SailorNow;
    p.ArmorShown = p.ArmorNow;
    p.ArmsShown = p.ArmsNow;
    p.JewelShown = p.JewelNow;
  }
  if (p.AtSea == 0) return;
  if (px_MapFrame && px_MapFrame->Visible) px_MapFrame->DrawSmallMap();
  p.CheckTarget();
  if (OnBattlefieldShip(p.MapMode)) UpdateSkillCooldowns();
  if (p.MapMode != SeaMapRole) {
    ClearSea();
    return;
  }
  p.ChaseShip();
  RunBoatIcon();
  RunShots();
  UpdateItemMarks();
  UpdateItemLights();
  UpdateWrecks();
  DrawWrecks();
  DrawEffects();
}

void TWaterManage::ClearSea() {
  GainEffects.clear();
}

void TWaterManage::EnterMap() {
  if (!Player) return;
  TPlayer& p = *Player;
  if (p.CurrentShip == 0) p.ResetShipSlots();
  if (p.MapMode != 0) {
    p.AtSea = 1;
    p.ShipStopped = 1;
  } else {
    p.AtSea = 0;
  }
  UpdateSeaLayout();
  ClearSea();
  p.WaterTargetKind = 0;
  p.WaterTargetIndex = 0;
  if (Px_MainStatus) Px_MainStatus->MirrorShortcutSlots();
}

void TWaterManage::RevShipList(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  constexpr size_t PairSize = 6;
  while (in.Remaining() >= PairSize) {
    const int32_t id = in.I32();
    const uint16_t ship = in.U16();
    if (TPlayers* player = PlayerInTable(id)) player->SetShip(ship);
  }
}

void TWaterManage::RevOtherShip(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const int32_t id = in.I32();
  const uint16_t ship = in.U16();
  if (TPlayers* player = PlayerInTable(id)) player->SetShip(ship);
}

void TWaterManage::RevOwnShip(const std::string& data) {
  if (!Player) return;
  TPlayer& p = *Player;
  TBodyReader in = TBodyReader::Message(data, 1);
  const uint16_t ship = in.U16();
  const uint8_t slot = in.U8();
  if (ship == 0) {
    p.ResetShipSlots();
    return;
  }
  p.SetShip(ship);
  p.CurrentShip = slot;
  p.AtSea = OnBattlefieldShip(p.MapMode) ? 1 : 0;
  UpdateSeaLayout();
}

bool TWaterManage::PointInHull(int32_t x, int32_t y) const {
  if (!Player) return false;
  const uint8_t h = Player->RestPose & 7;
  const int32_t sizeClass = SizeClassOf(Player->ShipFigure);
  const THullClass& size = HullClasses[size_t(sizeClass - 1)];
  const bool vertical = h == 0 || h == 4;
  const bool horizontal = h == 2 || h == 6;
  const THullSize& hull = vertical ? size.Vertical : horizontal ? size.Horizontal : size.Diagonal;
  const int32_t cx = Player->X;
  const int32_t cy = Player->Y + CentreShift(sizeClass, h);
  const int32_t a = RoundEven(hull.Length / 2.0);
  const int32_t b = RoundEven(hull.Beam / 2.0);

  std::array<THullPoint, 4> c{};
  if (vertical) {
    c = {{{cx - b, cy + a}, {cx - b, cy - a}, {cx + b, cy - a}, {cx + b, cy + a}}};
  } else if (horizontal) {
    c = {{{cx - a, cy + b}, {cx - a, cy - b}, {cx + a, cy - b}, {cx + a, cy + b}}};
  } else {
    const auto& slopes = DiagonalSlopes[size_t(sizeClass - 1)];
    const double length = slopes[h / 2 * 2], beam = slopes[h / 2 * 2 + 1];
    const THullPoint centre{cx, cy};
    const THullPoint p1 = AlongSlope(centre, a, length, false);
    const THullPoint p2 = AlongSlope(centre, a, length, true);
    c = {{AlongSlope(p1, b, beam, false), AlongSlope(p1, b, beam, true),
          AlongSlope(p2, b, beam, true), AlongSlope(p2, b, beam, false)}};
  }

  const auto [minX, maxX] = std::minmax({c[0].X, c[1].X, c[2].X, c[3].X});
  const auto [minY, maxY] = std::minmax({c[0].Y, c[1].Y, c[2].Y, c[3].Y});
  if (x < minX || x > maxX || y < minY || y > maxY) return false;
  if (vertical || horizontal) return true;

  // Inside the bounding box, a diagonal hull is tested against its sides through two opposite
  // corners.
  if (c[0].X == c[1].X) return false;
  const double side = (double(c[0].Y) - c[1].Y) / (double(c[0].X) - c[1].X);
  if (side == 0) return false;
  const double across = -1 / side;
  if (h == 1 || h == 5) {
    const double s1 = SlopeTo(c[0], x, y), s2 = SlopeTo(c[2], x, y);
    return s1 > side && s1 < across && s2 > side && s2 < across;
  }
  const double s1 = SlopeTo(c[1], x, y), s2 = SlopeTo(c[3], x, y);
  return s1 < side && s1 > across && s2 < side && s2 > across;
}

bool TWaterManage::BoatSkillReady(uint16_t skillId) const {
  if (!Player || !FBoatSkill || skillId == 0) return false;
  const int32_t slot = Player->ShipSkillSlotOf(skillId);
  if (slot == 0) return false;
  constexpr double MsPerDay = 86400000.0;
  const double sinceMs = (Now() - Player->ShipSkills[size_t(slot)].UsedAt) * MsPerDay;
  return sinceMs >= FBoatSkill->GetCooldown(skillId) * 1000.0 &&
         FBoatSkill->GetAmmunition(skillId) <= Player->ArmsNow;
}

bool TWaterManage::TargetIsAllied() const {
  if (!Player || Player->WaterTargetKind != PickEventNpc) return false;
  const TMapNpc* npc = MapNpcAt(Player->WaterTargetIndex);
  return npc && (npc->Kind == 17 || npc->Kind == 35);
}
