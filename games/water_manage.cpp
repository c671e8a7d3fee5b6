/*
 * Runs the ship side of the lake battle on the client: shots, loss numbers, wrecks, floating
 * items, the target mark, status bars and boat skills. Draw is the frame step; it advances the
 * objects in a fixed order and clears the sea when the map is not a sea map. The Rev methods take
 * server messages and change the player, the NPCs and the shot slots that the next frame works on.
 * Shots, SailorNumbers and ArmourNumbers share one slot number, counted from 1, with 0 for none.
 * Shots and wrecks keep map positions and become screen points by taking off the view.
 */
#include "games/water_manage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/body_reader.h"
#include "core/protocol.h"
#include "core/time_helpers.h"
#include "fight/boat_skill_table.h"
#include "hud/input_bar.h"
#include "hud/main_status.h"
#include "items/gd_thing.h"
#include "items/gd_thing_manage.h"
#include "media/picture_store.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/random.h"
#include "ui/gr_basic.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/events/map_npc.h"
#include "world/map/map.h"
#include "world/map/map_frame.h"
#include "world/npc_table.h"
#include "world/player/player.h"

TWaterManage* WaterManage = nullptr;

namespace {
constexpr uint8_t HeadMapRole = 1;
constexpr uint8_t SeaMapRole = 2;

// True for the head map and the sea maps. The extra map, role 3, does not count, and Draw runs
// shots and wrecks on role 2 alone.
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

// Figures 1473 to 1477 give classes 2 to 6, for example 1475 gives 4; every other figure is class
// 1, so the result always fits the hull tables.
int32_t SizeClassOf(uint32_t figure) {
  return figure >= 1473 && figure <= 1477 ? int32_t(figure - 1471) : 1;
}

// How far the hull's centre lies from the player's Y, positive towards larger y. Class 2 on
// heading 0 gives 10, on heading 1 gives 5; classes 4 to 6 share the default rule.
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
  // The step in x that covers the distance along the slope: 20 at slope 0.75 is 20 / 1.25 = 16.
  // From (100, 100) towards larger x that gives x 116, and y follows from the rounded x as 112, so
  // both coordinates belong to the same point of the line.
  const double dx = distance / std::sqrt(1 + slope * slope);
  const int32_t x = RoundEven(largerX ? p.X + dx : p.X - dx);
  return {x, RoundEven((x - p.X) * slope + p.Y)};
}

double SlopeTo(const THullPoint& corner, int32_t x, int32_t y) {
  // The coordinates are whole numbers, so the added 0.001 can never be cancelled, and a point
  // straight above or below the corner gives a very steep slope instead of a division by zero.
  return (double(corner.Y) - y) / (double(corner.X) - x + 0.001);
}

// Every light at sea is started in place with these values; "L<number>" names a numbered one.
struct TSeaLight {
  uint32_t Interval;
  uint8_t First, Last, Count;
  uint8_t Mode;  // 1 stays where it is put, 2 stays and ends after its last frame
  uint8_t Alpha;
  bool Loop;
  uint16_t Lift;
};
constexpr TSeaLight BoatIconLight{50, 1, 4, 4, 1, 255, true, 0};
constexpr TSeaLight TargetMarkLight{80, 1, 8, 8, 1, 30, true, 50};
constexpr TSeaLight ItemLight{150, 1, 5, 5, 1, 255, true, 25};
constexpr TSeaLight PickMarkLight{80, 1, 8, 8, 1, 30, true, 23};
constexpr TSeaLight WreckLight{200, 1, 4, 4, 2, 255, false, 80};
constexpr TSeaLight EffectLight{50, 1, 7, 7, 2, 30, false, 50};
constexpr double SeaLightSpeed = 0.36;
constexpr int32_t BoatIconX = 715, BoatIconY = 523;
constexpr uint32_t BoatTurnMs = 1000;
constexpr size_t NpcShipKindByte = 62;

// This form takes the frames and the lift apart from v for callers that replace them; the frame
// count, interval and mode still come from v. The shorter form below passes v's own.
void StartSeaLight(TLight& light, const std::string& picture, const TSeaLight& v, int32_t x,
                   int32_t y, uint8_t first, uint8_t last, uint16_t lift) {
  light.StartByName(picture, v.Interval, first, last, v.Count, v.Mode, x, y, v.Alpha, v.Loop, lift,
                    0, 0, SeaLightSpeed, 1);
}
void StartSeaLight(TLight& light, const std::string& picture, const TSeaLight& v, int32_t x,
                   int32_t y) {
  StartSeaLight(light, picture, v, x, y, v.First, v.Last, v.Lift);
}

std::string SeaLightName(int32_t number) {
  return "L" + std::to_string(number);
}

// The sea's lights are drawn with the world, into the frame buffer that is copied over the back
// surface at the end of the world's layers: a light drawn onto the back surface before that copy
// would never be seen.
constexpr bool SeaLightsInFrameBuffer = true;

// A light's steps each frame: its motion, then its frame drawn and advanced.
void StepAndDraw(TLight& light) {
  light.Update();
  light.Draw(SeaLightsInFrameBuffer);
}

int32_t ViewX() {
  return Map ? Map->ViewX : 0;
}
int32_t ViewY() {
  return Map ? Map->ViewY : 0;
}

const TGdThing* ItemInSlot(size_t slot) {
  const TGdThing* thing = GdThings[slot].get();
  return thing && thing->Present ? thing : nullptr;
}

// The light of a floating item by its id; an id without one of its own takes "L0".
std::string ItemLightName(uint32_t itemId) {
  switch (itemId) {
    case 31118:
      return "L10674";
    case 31119:
      return "L10672";
    case 31120:
      return "L10673";
    default:
      return "L0";
  }
}

// The mini-map comes to a battlefield's map on the maps the world's mini-map runs on: those of
// the local player's scene mode 2.
bool SeaMiniMapAllowed() {
  return Player && Player->InMiniMapMode();
}

// The screen point of the local player's target, the event NPCs but of figure 477 moved 5
// pixels right; false when there is none.
bool TargetPoint(const TPlayer& p, int32_t& x, int32_t& y, const TMapNpc*& npc) {
  // Stays null for the kinds 1 and 2, which tells SetPlayerMark that the target is a player and
  // not an NPC.
  npc = nullptr;
  switch (p.WaterTargetKind) {
    case 1:
      x = p.ScreenX;
      y = p.ScreenY;
      return true;
    case 2: {
      const int32_t slot = p.WaterTargetIndex;
      const TPlayers* other =
          slot > 0 && size_t(slot) < Players.size() ? Players[size_t(slot)] : nullptr;
      if (!other) return false;
      x = other->ScreenX;
      y = other->ScreenY;
      return true;
    }
    case 3:
      npc = MapNpcAt(p.WaterTargetIndex);
      if (!npc) return false;
      x = npc->ScreenX + (npc->LookNo != 477 ? 5 : 0);
      y = npc->ScreenY;
      return true;
    default:
      return false;
  }
}
// A water-war target or shot end that is still there: the local player always, a player while
// its slot is filled, an event NPC once its timed change is over.
bool ShotEndExists(const TShotEnd& end) {
  switch (end.Kind) {
    case 1:
      return true;
    case 2:
      return end.Index > 0 && size_t(end.Index) < Players.size() &&
             Players[size_t(end.Index)] != nullptr;
    case 3: {
      const TMapNpc* npc = MapNpcAt(end.Index);
      return npc && TimePassed(npc->VanishDuration, npc->VanishStart);
    }
    default:
      return false;
  }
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
  // Must come before the next line: ClearSea frees BoatIcon, and this call makes it again.
  RunBoatIcon();
  StepAndDraw(*BoatIcon);
  // The order matters: RunShots starts flights and numbers, and the next two calls place and draw
  // them in the same frame. A number freed by RunNumbers lets RunShots free its slot on the next
  // frame.
  RunShots();
  RunShotLights();
  RunNumbers();
  // Marks go before lights. A mark without a light is dropped, so a new item gets its mark here
  // and its light in the next call, and both are there when the following frame checks.
  UpdateItemMarks();
  UpdateItemLights();
  UpdateWrecks();
  DrawWrecks();
  FreeFinishedEffects();
  DrawEffects();
}

// Chooses the picture and frames that RunBoatIcon starts. Turn 1 is right and 2 is left, with
// frames 1 to 4 and a new time stamp; any other value shows frame 1 alone and keeps the side of
// the picture now in the icon, read from its last letter. Ship kind 3 with turn 2 gives Boat03L,
// and a later turn 0 keeps it once the icon has taken it. A ship kind outside 1..6 is set to 1 in
// the player too, so the index below stays in range.
void TWaterManage::SetBoatPicture(uint8_t turn) {
  static const std::array<const char*, 6> right{"Boat01R", "Boat02R", "Boat03R",
                                                "Boat04R", "Boat05R", "Boat06R"};
  static const std::array<const char*, 6> left{"Boat01L", "Boat02L", "Boat03L",
                                               "Boat04L", "Boat05L", "Boat06L"};
  BoatFirstFrame = 1;
  BoatLastFrame = 4;
  uint8_t kind = 1;
  if (Player) {
    if (Player->ShipKind < 1 || Player->ShipKind > 6) Player->ShipKind = 1;
    kind = Player->ShipKind;
  }
  if (!BoatIcon) BoatIcon = std::make_unique<TLight>();
  bool rightSide = true;
  if (turn == 1 || turn == 2) {
    rightSide = turn == 1;
    BoatStamp = Now();
  } else {
    BoatLastFrame = 1;
    const std::string& now = BoatIcon->PictureName;
    rightSide = now.empty() || now.back() == 'R';
  }
  BoatPicture = (rightSide ? right : left)[kind - 1u];
}

void TWaterManage::RunBoatIcon() {
  if (!BoatIcon) BoatIcon = std::make_unique<TLight>();
  TLight& icon = *BoatIcon;
  const bool changed = icon.PictureName != BoatPicture;
  // A repeated turn to the same side leaves the picture name unchanged, so a still icon is
  // recognised by its single frame. BoatStamp is not renewed here: from one second after a turn
  // the light is started again on every call.
  const bool turnDue = BoatFirstFrame != BoatLastFrame && icon.FirstFrame == icon.LastFrame;
  if (changed || turnDue || MillisecondsSince(BoatStamp) >= BoatTurnMs)
    StartSeaLight(icon, BoatPicture, BoatIconLight, BoatIconX, BoatIconY, BoatFirstFrame,
                  BoatLastFrame, BoatIconLight.Lift);
}

bool TWaterManage::TargetExists() const {
  return Player && ShotEndExists({Player->WaterTargetKind, Player->WaterTargetIndex});
}

void TWaterManage::SetPlayerMark() {
  if (!Player) return;
  const TPlayer& p = *Player;
  // TargetExists is true for kinds 1 to 3 alone, so the light made here is present at each start
  // below.
  if (p.WaterTargetKind >= 1 && p.WaterTargetKind <= 3 && !TargetMark)
    TargetMark = std::make_unique<TLight>();
  int32_t x = 0, y = 0;
  const TMapNpc* npc = nullptr;
  if (!TargetExists() || !TargetPoint(p, x, y, npc)) {
    TargetMark.reset();
    return;
  }
  // A player as target gets the light's own lift of 50. NPCs of kind 17 and 35 get the same
  // picture lifted by 80, other NPCs a different picture.
  if (!npc) {
    StartSeaLight(*TargetMark, "L10591", TargetMarkLight, x, y);
  } else if (npc->Kind == 17 || npc->Kind == 35) {
    StartSeaLight(*TargetMark, "L10591", TargetMarkLight, x, y, TargetMarkLight.First,
                  TargetMarkLight.Last, 80);
  } else {
    StartSeaLight(*TargetMark, "L10592", TargetMarkLight, x + 10, y, TargetMarkLight.First,
                  TargetMarkLight.Last, 60);
  }
}

void TWaterManage::UpdatePlayerMark() {
  if (!Player) return;
  int32_t x = 0, y = 0;
  const TMapNpc* npc = nullptr;
  // The mark goes in the frame in which its target does. This method moves and draws an existing
  // mark but does not make one; that is left to SetPlayerMark.
  if (!TargetExists() || !TargetPoint(*Player, x, y, npc)) {
    TargetMark.reset();
    return;
  }
  if (!TargetMark) return;
  TargetMark->X = x;
  TargetMark->Y = y;
  StepAndDraw(*TargetMark);
}

void TWaterManage::DrawTargetMark() {
  if (TargetMark) TargetMark->Draw(SeaLightsInFrameBuffer);
}

void TWaterManage::AnimateThingMarks() {
  for (size_t i = 1; i <= ItemSlots; ++i) {
    const TGdThing* thing = ItemInSlot(i);
    if (!thing || !ItemMarks[i]) continue;
    ItemMarks[i]->X = thing->ScreenX;
    ItemMarks[i]->Y = thing->ScreenY;
    StepAndDraw(*ItemMarks[i]);
  }
}

void TWaterManage::AnimateThingLights() {
  // Only the draw is left to do: UpdateItemLights places the lights and runs their Update.
  for (size_t i = 1; i <= ItemSlots; ++i)
    if (ItemLights[i]) ItemLights[i]->Draw(SeaLightsInFrameBuffer);
}

void TWaterManage::UpdateItemMarks() {
  const int32_t own = Player ? Player->Id : 0;
  for (size_t i = 1; i <= ItemSlots; ++i) {
    std::unique_ptr<TLight>& mark = ItemMarks[i];
    const TGdThing* thing = ItemInSlot(i);
    if (!thing || !thing->CanBePickedBy(own) || (mark && !ItemLights[i])) {
      mark.reset();
      continue;
    }
    if (mark) continue;
    mark = std::make_unique<TLight>();
    StartSeaLight(*mark, "L10695", PickMarkLight, thing->ScreenX, thing->ScreenY);
  }
}

void TWaterManage::UpdateItemLights() {
  for (size_t i = 1; i <= ItemSlots; ++i) {
    std::unique_ptr<TLight>& light = ItemLights[i];
    TGdThing* thing = GdThings[i].get();
    if (!thing || !thing->Present) {
      light.reset();
      continue;
    }
    // At sea the item floats as its light alone.
    thing->PictureIndex = -1;
    if (!light) {
      light = std::make_unique<TLight>();
      StartSeaLight(*light, ItemLightName(thing->ItemId), ItemLight, thing->ScreenX,
                    thing->ScreenY);
    }
    light->X = thing->ScreenX;
    light->Y = thing->ScreenY;
    light->Update();
  }
}

void TWaterManage::AddWreck(uint16_t npcSlot) {
  size_t free = 0;
  // Finds the first free slot from 1; with all of them taken no wreck is added.
  for (size_t i = 1; i <= WreckSlots && free == 0; ++i)
    if (!Wrecks[i]) free = i;
  if (free == 0 || !FNpc) return;
  const TMapNpc* npc = MapNpcAt(npcSlot);
  if (!npc || !npc->Present) return;
  if (npc->ScreenX < 0 || npc->ScreenX > 800 || npc->ScreenY < 0 || npc->ScreenY > 600) return;
  const size_t record = npc->NpcRecordNo;
  if (record == 0 || record >= FNpc->Records.size()) return;
  const uint8_t kind = FNpc->Records[record].Bytes[NpcShipKindByte];
  if (kind < 1 || kind > 6) return;
  // Headings 0 to 3 take the first picture of a pair, 4 to 7 the second. Each kind has two numbers
  // from 10682 on: kind 3 with heading 5 gives 10682 + 4 + 1 = 10687.
  const int32_t side = (npc->RestPose & 7) <= 3 ? 0 : 1;
  auto wreck = std::make_unique<TWreck>();
  // The map position is kept because the light itself holds screen coordinates; UpdateWrecks works
  // them out again as the view moves.
  wreck->MapX = npc->X;
  wreck->MapY = npc->Y;
  StartSeaLight(*wreck, SeaLightName(10682 + 2 * (kind - 1) + side), WreckLight, npc->X - ViewX(),
                npc->Y - ViewY());
  Wrecks[free] = std::move(wreck);
}

int32_t TWaterManage::WreckCount() const {
  return int32_t(std::count_if(Wrecks.begin(), Wrecks.end(), [](const auto& w) { return !!w; }));
}

void TWaterManage::UpdateWrecks() {
  for (std::unique_ptr<TWreck>& wreck : Wrecks) {
    if (!wreck) continue;
    if (wreck->Active == 0) {
      wreck.reset();
      continue;
    }
    wreck->X = wreck->MapX - ViewX();
    wreck->Y = wreck->MapY - ViewY();
  }
}

void TWaterManage::DrawWrecks() {
  for (std::unique_ptr<TWreck>& wreck : Wrecks)
    if (wreck) StepAndDraw(*wreck);
}

void TWaterManage::AddEffect(int32_t x, int32_t y) {
  for (size_t i = 1; i <= EffectSlots; ++i) {
    if (Effects[i]) continue;
    Effects[i] = std::make_unique<TLight>();
    StartSeaLight(*Effects[i], "L10694", EffectLight, x, y);
    return;
  }
}

int32_t TWaterManage::EffectCount() const {
  return int32_t(std::count_if(Effects.begin(), Effects.end(), [](const auto& e) { return !!e; }));
}

void TWaterManage::FreeFinishedEffects() {
  for (std::unique_ptr<TLight>& effect : Effects)
    if (effect && effect->Active == 0) effect.reset();
}

void TWaterManage::DrawEffects() {
  for (std::unique_ptr<TLight>& effect : Effects)
    if (effect) StepAndDraw(*effect);
}

void TWaterManage::ClearSea() {
  for (size_t i = 1; i <= ShotSlots; ++i) FreeShot(i);
  ShotCount = 0;
  // Reported losses not yet given to a shot are dropped too, so that they cannot be charged to a
  // shot on the next map.
  PendingSailorLoss = PendingArmourLoss = PendingArmsCost = 0;
  BoatIcon.reset();
  TargetMark.reset();
  for (std::unique_ptr<TWreck>& wreck : Wrecks) wreck.reset();
  for (std::unique_ptr<TLight>& effect : Effects) effect.reset();
}

void TWaterManage::UpdateSeaLayout() {
  if (!Player) return;
  const TPlayer& p = *Player;
  const uint8_t role = p.MapMode;
  // Status mode 2 is the ship layout. Checking it first means the bars are changed only when the
  // layout is the wrong one for the map, so a repeated call on the same map does not set them
  // again.
  const bool shipLayout = Px_MainStatus && Px_MainStatus->StatusMode == 2;
  auto toLand = [] {
    if (Px_MainStatus) Px_MainStatus->SetInFight(false);
    if (Px_InputBar) {
      Px_InputBar->SetBarSize(0);
      Px_InputBar->SlideStep = 8;
    }
  };
  if (role != 0) {
    if (px_MapFrame && !px_MapFrame->Visible && SeaMiniMapAllowed()) {
      px_MapFrame->Left = 600;
      px_MapFrame->Top = 60;
      px_MapFrame->SetMap(Map);
      px_MapFrame->Show();
    }
    if (OnBattlefieldShip(role) && !shipLayout) {
      if (Px_MainStatus) Px_MainStatus->SetInFight(false);
      if (Px_InputBar) {
        Px_InputBar->SetBarSize(2);
        Px_InputBar->SlideStep = 1;
        Px_InputBar->FightButtonsShown = true;
      }
    } else if (role == 3 && shipLayout) {
      toLand();
    }
    return;
  }
  if (p.InMiniMapMode()) return;
  if (px_MapFrame) {
    px_MapFrame->ShowSmall();
    px_MapFrame->Hide();
  }
  if (shipLayout) toLand();
}

void TWaterManage::DrawShipStatus(int32_t x, int32_t y, int32_t sailors, int32_t armour,
                                  int32_t arms, int32_t jewel, int32_t sailorMax, int32_t armourMax,
                                  int32_t armsMax, int32_t jewelMax) const {
  if (!Player || !OnBattlefieldShip(Player->MapMode) || !PicDB) return;
  static const std::array<const char*, 4> bars{"icon_HP1", "Icon_Yellow", "icon_SP1", "icon_EXP1"};
  static const std::array<const char*, 4> icons{"Icon_Sailor", "Icon_Armor", "Icon_Arms",
                                                "Icon_Jewel"};
  static const std::array<const char*, 4> labels{"Sailor", "Armor", "Arms", "Jewel"};
  const std::array<int32_t, 4> shown{sailors, armour, arms, jewel};
  const std::array<int32_t, 4> most{sailorMax, armourMax, armsMax, jewelMax};
  constexpr uint16_t White = 65535;
  for (size_t k = 0; k < 4; ++k) {
    // A stat without a maximum has no row, which also keeps the division below from zero; its
    // place stays empty because the row goes by k.
    if (most[k] == 0) continue;
    const int32_t row = y + 23 * int32_t(k);
    PicDB->Draw(PictureNamed("icon_Rail1"), x + 52, row, true);
    // The bar's width out of 100 pixels: 30 of 40 gives 75. A value above its maximum fills the
    // bar at 100, while the text still shows the real numbers.
    const int32_t width = std::min(shown[k], most[k]) * 100 / most[k];
    PicDB->DrawRect(PictureNamed(bars[k]), x + 55, row + 3, TRect{0, 0, width, 10}, true);
    PicDB->Draw(PictureNamed(icons[k]), x + 54, row - 5, true);
    DrawWidgetText(x, row, White, 0, 48, 12, labels[k]);
    char value[32];
    std::snprintf(value, sizeof value, "%11s",
                  (std::to_string(shown[k]) + "/" + std::to_string(most[k])).c_str());
    DrawWidgetText(x + 64, row, White, 0, 100, 12, value);
  }
}

void TWaterManage::EnterMap() {
  if (!Player) return;
  TPlayer& p = *Player;
  if (p.CurrentShip == 0) p.ResetShipSlots();
  // MapMode must already be that of the new map: it decides AtSea here and the bars in
  // UpdateSeaLayout.
  if (p.MapMode != 0) {
    p.AtSea = 1;
    p.ShipStopped = 1;
  } else {
    p.AtSea = 0;
  }
  UpdateSeaLayout();
  ClearSea();
  // The target index was chosen on the map just left and could stand for something else here.
  p.WaterTargetKind = 0;
  p.WaterTargetIndex = 0;
  if (Px_MainStatus) Px_MainStatus->MirrorShortcutSlots();
}

void TWaterManage::RevShipList(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  constexpr size_t PairSize = 6;
  // Stops at less than a whole pair, so of 14 bytes two pairs are read and 2 bytes left. Both
  // fields are read before the lookup; skipping the ship of an unknown id would shift the pairs
  // after it.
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

// Tells whether a map point lies on the local player's hull. Headings 0 and 4 use an upright box,
// 2 and 6 a lying one, and the odd headings a slanted shape built from two slopes. Class 1 on
// heading 0 at (100, 200) has half sizes 16 and 8 and covers x 92 to 108 and y 184 to 216, edges
// included.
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
    // The table holds a length and a beam slope for each odd heading: h / 2 * 2 turns 1, 3, 5 and
    // 7 into 0, 2, 4 and 6.
    const double length = slopes[h / 2 * 2], beam = slopes[h / 2 * 2 + 1];
    const THullPoint centre{cx, cy};
    // p1 and p2 are the two ends of the centre line, half a length from the centre; each corner
    // lies half a beam to one side of them. c[0] and c[1] share the end p1, so the line between
    // them runs along the beam.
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
  if (!Player || !FBoatSkill || skillId == 0 || FBoatSkill->IndexOf(skillId) == 0) return false;
  const int32_t slot = Player->ShipSkillSlotOf(skillId);
  if (slot == 0) return false;
  // The cooldown is multiplied from seconds to milliseconds, so 5 means 5000. Gunpowder equal to
  // the skill's need is enough. Id 0, an id not in the table and a skill in none of the ship's
  // slots have been refused above.
  return TimePassed(FBoatSkill->GetCooldown(skillId) * 1000u,
                    Player->ShipSkills[size_t(slot)].UsedAt) &&
         FBoatSkill->GetAmmunition(skillId) <= Player->ArmsNow;
}

bool TWaterManage::TargetIsAllied() const {
  if (!Player || Player->WaterTargetKind != PickEventNpc) return false;
  const TMapNpc* npc = MapNpcAt(Player->WaterTargetIndex);
  return npc && (npc->Kind == 17 || npc->Kind == 35);
}

bool TWaterManage::BoatSkillInRange(uint16_t skillId) const {
  if (!Player || !FBoatSkill) return false;
  const TPlayer& p = *Player;
  int32_t x = 0, y = 0;
  if (p.WaterTargetKind == 2) {
    const int32_t slot = p.WaterTargetIndex;
    const TPlayers* other =
        slot > 0 && size_t(slot) < Players.size() ? Players[size_t(slot)] : nullptr;
    if (!other) return false;
    x = other->X;
    y = other->Y;
  } else {
    const TMapNpc* npc = MapNpcAt(p.WaterTargetIndex);
    if (!npc) return false;
    x = npc->X;
    y = npc->Y;
  }
  const double dx = double(x) - p.X, dy = double(y) - p.Y;
  const int64_t d = std::llround(std::sqrt(dx * dx + dy * dy));
  // Each step of range is worth 24 map units, with 50 added: range 5 reaches 170. A target 120
  // across and 160 down lies 200 away and is out of reach.
  return d <= int64_t(FBoatSkill->GetRange(skillId)) * 24 + 50;
}

// Asks the server to fire a skill at the current target, a player or an event NPC. Send gets only
// the two codes, so the skill and target must be in ShipSkillShot before the call; the target and
// skill id are cleared right after it, so they do not stay behind.
void TWaterManage::UseBoatSkill(uint16_t skillId) {
  if (!Player) return;
  TPlayer& p = *Player;
  TPlayer::TShipSkillShot& shot = p.ShipSkillShot;
  if (p.WaterTargetIndex == 0) {
    shot.SkillId = 0;
    return;
  }
  if (p.WaterTargetKind == 2) {
    const int32_t slot = p.WaterTargetIndex;
    const TPlayers* other =
        slot > 0 && size_t(slot) < Players.size() ? Players[size_t(slot)] : nullptr;
    if (!other) return;
    shot.TargetKind = 2;
    // A player is named by id and not by the slot in this client's table; an NPC below is named by
    // its slot.
    shot.Target = other->Id;
  } else if (p.WaterTargetKind == 3) {
    shot.TargetKind = 3;
    shot.Target = p.WaterTargetIndex;
  } else {
    return;
  }
  shot.SkillId = skillId;
  if (FConnect) FConnect->Send(64, 1);
  shot.Target = 0;
  shot.SkillId = 0;
}

namespace {
bool SeaOnScreen(int32_t x, int32_t y) {
  return x >= 1 && x <= 799 && y >= 1 && y <= 599;
}
bool SeaNpcOnScreen(int32_t slot) {
  const TMapNpc* npc = MapNpcAt(slot);
  return npc && SeaOnScreen(npc->ScreenX, npc->ScreenY);
}
bool SeaIsLocal(int32_t id) {
  return Player && id == Player->Id;
}
bool SeaPlayerOnScreen(int32_t id) {
  if (SeaIsLocal(id)) return SeaOnScreen(Player->ScreenX, Player->ScreenY);
  const TPlayers* other = PlayerInTable(id);
  return other && SeaOnScreen(other->ScreenX, other->ScreenY);
}
// Turns a player id into a shot end. An id that is not in the table gives slot 0, which
// ShotEndExists refuses, so RunShots frees that shot when its turn comes.
TShotEnd SeaPlayerEnd(int32_t id) {
  if (SeaIsLocal(id)) return {1, 0};
  return {2, HumManage ? HumManage->IndexOfId(id) : 0};
}
bool SeaEndIsLocal(const TShotEnd& end) {
  return end.Kind == 1 && end.Index == 0;
}
constexpr TSeaLight ShotFlightLight{150, 1, 0, 0, 4, 255, false, 0};
// A light standing off the screen's top-left is neither drawn nor advanced, so a splash there
// would never play out and its shot would keep the slot until the view came to it: nobody sees
// it, and the shot ends as though it had played.
bool SeaSplashUnseen(const TSeaWarfare& shot) {
  return shot.X <= 0 && shot.Y <= 0;
}
constexpr double ShotFlightSpeed = 0.26;
constexpr double NumberSpeed = 0.2;
}  // namespace

// Takes a shot in two messages. Kind 1 reports the losses and the gunpowder cost, which are only
// stored; kind 2 names attacker, target, skill and outcome and uses them. Kind 1 has to come
// first, or the shot is charged with older values.
void TWaterManage::RevShot(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const uint8_t kind = in.U8();
  const uint8_t combination = in.U8();
  if (kind == 1) {
    PendingSailorLoss = in.U16();
    PendingArmourLoss = in.U16();
    PendingArmsCost = in.U16();
    return;
  }
  if (kind != 2 || !Player) return;
  TPlayer& p = *Player;
  const int32_t attacker = in.I32();
  const int32_t target = in.I32();
  bool visible = false;
  // Combination 1 is NPC against NPC, 2 NPC against player, 3 player against NPC and 4 player
  // against player. A shot with neither end on the screen is skipped whole, unless the local
  // player takes part, whose figures have to change in any case.
  switch (combination) {
    case 1:
      visible = SeaNpcOnScreen(attacker) || SeaNpcOnScreen(target);
      break;
    case 2:
      visible = SeaIsLocal(target) || SeaNpcOnScreen(attacker) || SeaPlayerOnScreen(target);
      break;
    case 3:
      visible = SeaIsLocal(attacker) || SeaPlayerOnScreen(attacker) || SeaNpcOnScreen(target);
      break;
    case 4:
      visible = SeaIsLocal(attacker) || SeaIsLocal(target) || SeaPlayerOnScreen(attacker) ||
                SeaPlayerOnScreen(target);
      break;
    default:
      break;
  }
  if (!visible) return;
  const uint16_t skillId = in.U16();
  const uint8_t hitMode = in.U8();
  const bool npcAttacks = combination == 1 || combination == 2;
  const bool npcTarget = combination == 1 || combination == 3;
  const TShotEnd source = npcAttacks ? TShotEnd{3, attacker} : SeaPlayerEnd(attacker);
  const TShotEnd aimed = npcTarget ? TShotEnd{3, target} : SeaPlayerEnd(target);

  if ((combination == 3 || combination == 4) && SeaIsLocal(attacker)) {
    // The server charges what it reported; the gunpowder never wraps below nothing.
    p.ArmsNow = uint16_t(std::max(0, int32_t(p.ArmsNow) - PendingArmsCost));
    for (size_t i = 1; i <= 4; ++i) {
      if (p.ShipSkills[i].SkillId != skillId) continue;
      // Starts the cooldown: BoatSkillReady measures from UsedAt, and UpdateSkillCooldowns clears
      // Busy when the time is over.
      p.ShipSkills[i].UsedAt = Now();
      p.ShipSkills[i].Busy = 1;
    }
    if (Px_MainStatus) Px_MainStatus->MirrorShortcutSlots();
  }
  if ((combination == 2 || combination == 4) && SeaIsLocal(target)) {
    p.SailorNow = uint16_t(std::max(0, int32_t(p.SailorNow) - PendingSailorLoss));
    p.ArmorNow = uint16_t(std::max(0, int32_t(p.ArmorNow) - PendingArmourLoss));
  }
  if (npcTarget) {
    if (TMapNpc* npc = MapNpcAt(target)) {
      npc->Hp = uint16_t(std::max(0, int32_t(npc->Hp) - PendingSailorLoss));
      if (!TimePassed(npc->VanishDuration, npc->VanishStart)) return;
    }
  }

  // The losses above are already applied, so a full slot table costs only the picture of the shot.
  const size_t firstSlot = FreeShotSlot();
  if (firstSlot == 0) return;
  auto makeShot = [&] {
    auto shot = std::make_unique<TSeaWarfare>();
    shot->Stage = 1;
    shot->Source = source;
    shot->Target = aimed;
    shot->SetSkill(skillId);
    return shot;
  };
  // Stored before the extras look for a slot, since FreeShotSlot goes by the filled entries and
  // would return this one again.
  Shots[firstSlot] = makeShot();
  TSeaWarfare& first = *Shots[firstSlot];
  std::vector<TSeaWarfare*> extras;
  int32_t hits = 0;
  for (uint32_t k = 1; k <= first.ExtraShots; ++k) {
    const size_t slot = FreeShotSlot();
    if (slot == 0) continue;
    Shots[slot] = makeShot();
    TSeaWarfare& extra = *Shots[slot];
    extra.Hit = hitMode == 1 && Random(2) == 1 ? 1 : 0;
    hits += extra.Hit;
    extra.Created = Now();
    // Later shots of the volley wait longer: the second extra starts after 300 ms plus a random
    // part.
    extra.Delay = uint32_t(Random(150)) + 150 * k;
    ++ShotCount;
    extras.push_back(&extra);
  }
  if (hitMode == 1) {
    // At least one shot of a hit must land: when no extra did, the first always does. This also
    // keeps hits above 0 for the divisions below.
    first.Hit = hits == 0 || Random(2) == 1 ? 1 : 0;
    hits += first.Hit;
    TSeaWarfare* last = nullptr;
    std::vector<TSeaWarfare*> order{&first};
    order.insert(order.end(), extras.begin(), extras.end());
    for (TSeaWarfare* shot : order) {
      if (shot->Hit != 1) continue;
      shot->SailorShare = PendingSailorLoss / hits;
      shot->ArmourShare = PendingArmourLoss / hits;
      last = shot;
    }
    if (last) {
      // The last landing shot takes the remainder, so that the shares add up to the reported loss:
      // 100 over 3 hits gives 33, 33 and 34.
      last->SailorShare += PendingSailorLoss % hits;
      last->ArmourShare += PendingArmourLoss % hits;
    }
    PendingSailorLoss = PendingArmourLoss = 0;
  } else {
    first.Hit = 0;
  }
  ++ShotCount;
}

size_t TWaterManage::FreeShotSlot() const {
  for (size_t i = 1; i <= ShotSlots; ++i)
    if (!Shots[i]) return i;
  return 0;
}

// Frees the shot with the two numbers of its slot. ShotCount falls only for a filled slot, so
// ClearSea can go over all of them.
void TWaterManage::FreeShot(size_t slot) {
  if (slot == 0 || slot > ShotSlots) return;
  if (Shots[slot] && ShotCount > 0) --ShotCount;
  Shots[slot].reset();
  SailorNumbers[slot].reset();
  ArmourNumbers[slot].reset();
}

// Moves each shot through its stages: 1 aims and starts the flight, 2 waits for the flight to end
// and shows the result, 3 waits until the splash or the numbers are done and frees the slot. A
// shot whose delay is still running is left alone; after that, one whose attacker or target is
// gone is dropped at any stage, with its numbers.
void TWaterManage::RunShots() {
  const TSeaLight& fly = ShotFlightLight;
  for (size_t i = 1; i <= ShotSlots; ++i) {
    if (!Shots[i]) continue;
    TSeaWarfare& shot = *Shots[i];
    if (shot.Delay != 0 && !TimePassed(shot.Delay, shot.Created)) continue;
    if (!ShotEndExists(shot.Source) || !ShotEndExists(shot.Target)) {
      FreeShot(i);
      continue;
    }
    switch (shot.Stage) {
      case 1: {
        shot.Aim();
        const uint8_t d = uint8_t((Player ? Player->DirectionTo(shot.SourcePos.X, shot.SourcePos.Y,
                                                                shot.TargetPos.X, shot.TargetPos.Y)
                                          : 0) %
                                  8);
        const int32_t toX = shot.TargetPos.X + (shot.Hit == 1 ? 0 : shot.Scatter.X);
        const int32_t toY = shot.TargetPos.Y + (shot.Hit == 1 ? 0 : shot.Scatter.Y);
        shot.StartByName(SeaLightName(shot.DirPictures[d]), fly.Interval, 1, shot.FlightFrames,
                         shot.FlightFrames, fly.Mode, shot.SourcePos.X, shot.SourcePos.Y, fly.Alpha,
                         fly.Loop, fly.Lift, toX, toY, ShotFlightSpeed, 1);
        shot.Stage = 2;
        break;
      }
      case 2: {
        if (shot.Active != 0) break;
        const TPoint at = shot.TargetPos;
        if (shot.Hit == 1) {
          // Kept as a map point 100 above the target, where the numbers rise to; RunNumbers takes
          // the view off again, so they follow the scrolling.
          shot.WorldPoint = {at.X + ViewX(), at.Y + ViewY() - 100};
          // Loss numbers are shown only when the local player fired or was hit. A hit between
          // others has none and frees its slot on the next frame.
          if (SeaEndIsLocal(shot.Source) || SeaEndIsLocal(shot.Target)) {
            if (shot.SailorShare != 0) {
              SailorNumbers[i] = std::make_unique<TNumber>();
              SailorNumbers[i]->Start(std::to_string(shot.SailorShare), 3, at.X, at.Y, at.X,
                                      at.Y - 100, NumberSpeed, 4);
            }
            if (shot.ArmourShare != 0) {
              ArmourNumbers[i] = std::make_unique<TNumber>();
              ArmourNumbers[i]->Start(std::to_string(shot.ArmourShare), 3, at.X, at.Y + 20, at.X,
                                      at.Y - 80, NumberSpeed, 12);
            }
          }
        } else {
          // A miss splashes where it came down.
          shot.WorldPoint = {at.X + shot.Scatter.X + Random(31) - 30 + ViewX(),
                             at.Y + shot.Scatter.Y + Random(31) - 30 + ViewY()};
          const uint8_t alpha = shot.ImpactPicture == 10601 ? 30 : 255;
          shot.StartByName(SeaLightName(shot.ImpactPicture), 100, 1, 4, 4, 2,
                           shot.WorldPoint.X - ViewX(), shot.WorldPoint.Y - ViewY(), alpha, true, 0,
                           0, 0, SeaLightSpeed, 1);
        }
        shot.Stage = 3;
        break;
      }
      case 3:
        // A hit starts no new light, so it waits here for its numbers; a miss has no numbers and
        // waits for its splash.
        if ((shot.Active == 0 || SeaSplashUnseen(shot)) && !SailorNumbers[i] && !ArmourNumbers[i])
          FreeShot(i);
        break;
      default:
        FreeShot(i);
        break;
    }
  }
}

void TWaterManage::RunShotLights() {
  int32_t handled = 0;
  for (size_t i = 1; i <= ShotSlots && handled < ShotCount; ++i) {
    if (!Shots[i]) continue;
    ++handled;
    TSeaWarfare& shot = *Shots[i];
    const int32_t x = shot.WorldPoint.X - ViewX(), y = shot.WorldPoint.Y - ViewY();
    // A light in mode 3 or 4 gets its end point moved with the view, and an axis within 10 pixels
    // of it is set onto it. A standing light, mode 1 or 2, is placed there outright.
    if (shot.Mode == 3 || shot.Mode == 4) {
      shot.TargetX = x;
      shot.TargetY = y;
      if (std::abs(shot.X - x) < 11) shot.X = x;
      if (std::abs(shot.Y - y) < 11) shot.Y = y;
    } else if (shot.Mode == 1 || shot.Mode == 2) {
      shot.X = x;
      shot.Y = y;
    }
    if (shot.Active == 0) continue;
    StepAndDraw(shot);
  }
}

void TWaterManage::RunNumbers() {
  for (size_t i = 1; i <= ShotSlots; ++i) {
    for (auto* numbers : {&SailorNumbers, &ArmourNumbers}) {
      std::unique_ptr<TNumber>& number = (*numbers)[i];
      if (!number) continue;
      if (Shots[i]) {
        number->EndX = Shots[i]->WorldPoint.X - ViewX();
        number->EndY = Shots[i]->WorldPoint.Y - ViewY();
      }
      if (std::abs(number->X - number->EndX) < 6) number->X = number->EndX;
      if (std::abs(number->Y - number->EndY) < 6) number->Y = number->EndY;
      number->Update();
      number->Draw();
      if (number->Finished != 0) number.reset();
    }
  }
}

void TWaterManage::UpdateSkillCooldowns() {
  if (!Player) return;
  TPlayer& p = *Player;
  for (size_t i = 1; i <= 4; ++i) {
    if (Px_MainStatus) Px_MainStatus->MirrorShortcutSlots();
    TPlayer::TShipSkillSlot& slot = p.ShipSkills[i];
    // Only Busy is cleared here; whether a skill may be used is decided by BoatSkillReady from
    // UsedAt.
    if (slot.Busy == 1 && FBoatSkill &&
        TimePassed(FBoatSkill->GetCooldown(slot.SkillId) * 1000u, slot.UsedAt))
      slot.Busy = 0;
  }
}
