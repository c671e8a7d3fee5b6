// The local player's ship: leaving it, the chase, the steering and its commands, the forward
// probe, the pick-up of floating items, and the ship messages.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/body_reader.h"
#include "core/input_device.h"
#include "core/protocol.h"
#include "core/time_helpers.h"
#include "games/water_manage.h"
#include "hud/hot_key_form.h"
#include "hud/main_status.h"
#include "hud/ship_skill_tree_form.h"
#include "items/gd_thing.h"
#include "items/gd_thing_manage.h"
#include "items/thing_manage.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/random.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace {
// Places in WaterTargetValues: the chased player's id, 0 when there is no chase, then the map
// point to steer for.
constexpr size_t ChaseIdAt = 0;
constexpr size_t ChaseXAt = 1;
constexpr size_t ChaseYAt = 2;
constexpr int32_t ChaseNear = 50;   // the chase point is taken anew farther away, reached nearer
constexpr int32_t CruiseNear = 80;  // a cruise sets a new target only this close to the old one
constexpr uint32_t CruiseCheckMs = 500;
constexpr uint32_t PickupScanMs = 300;
constexpr int32_t ProbeStep = 20;
// This item is asked for even when the bag has no free slot.
constexpr uint16_t AlwaysPickedItem = 31119;
constexpr uint32_t BagFullMs = 1200;
constexpr uint8_t BlockedCell = 1;

// The hull slopes of the diagonal headings 1, 3, 5 and 7 by ship kind 1..6.
constexpr std::array<std::array<double, 4>, 6> HullSlopes{{
    {0.363636, 0.586207, 0.586207, 0.363636},
    {0.438596, 0.531915, 0.565217, 0.389831},
    {0.428571, 0.584906, 0.5, 0.409836},
    {0.416667, 0.491525, 0.483333, 0.387097},
    {0.369231, 0.533333, 0.581818, 0.380952},
    {0.385417, 0.47191, 0.47191, 0.391753},
}};

// The coordinates are subtracted as doubles, so the difference cannot overflow an integer.
int32_t RoundedDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return RoundEven(std::hypot(double(x2) - x1, double(y2) - y1));
}

int32_t ClampTarget(int32_t v) {
  return std::clamp<int32_t>(v, 0, 65535);
}

// Without a map the attribute is 0, which differs from BlockedCell, so a probe then runs its full
// distance.
uint8_t CellAttribute(int32_t x, int32_t y) {
  return Map ? Map->CellAt(x, y) : 0;
}

void SendRequest(uint8_t code, uint8_t subCode) {
  if (FConnect) FConnect->Send(code, subCode);
}
}  // namespace

// The hot key slots are compared with ShipSkills first; clearing the skills earlier would leave
// nothing to match, and the old ship's skills would stay on the status bar.
void TPlayer::ResetShipSlots() {
  for (uint8_t i = 1; i <= 4; ++i) {
    const uint16_t held = Px_HotKeyForm ? uint16_t(Px_HotKeyForm->ShipSlots[i].ItemId) : 0;
    if (held != 0 && held == ShipSkills[i].SkillId && Px_MainStatus)
      Px_MainStatus->EmptyShipSkillSlot(i);
  }
  ShipName.clear();
  ShipFigure = 0;
  ShipNpcId = 0;
  ShipSpeedClass = 0;
  WaterTargetKind = 0;
  WaterTargetIndex = 0;
  WaterTargetValues = {};
  CruiseTime = 0;
  TurnTime = 0;
  TurnInterval = 0;
  ShipKind = 0;
  SailLevel = 0;
  SailorMax = SailorNow = SailorShown = 0;
  ArmorMax = ArmorNow = ArmorShown = 0;
  ArmsMax = ArmsNow = ArmsShown = 0;
  JewelMax = JewelNow = JewelShown = 0;
  ShipSkills = {};
  ShipStopped = 1;
  ToggleChase();
}

// A running chase is ended and the ship stopped. Otherwise a chase starts if the picked target is
// a player still in its slot; it also releases the ship, since ShipCommand ignores a stopped one.
void TPlayer::ToggleChase() {
  int32_t& chaseId = WaterTargetValues[ChaseIdAt];
  if (chaseId != 0) {
    chaseId = 0;
    ShipStopped = 1;
    return;
  }
  if (WaterTargetIndex == 0 || WaterTargetKind != PickPlayer) return;
  const TPlayers* target = WaterTargetIndex > 0 ? Players[size_t(WaterTargetIndex)] : nullptr;
  if (!target) return;
  chaseId = target->Id;
  ShipStopped = 0;
}

// Turns keys or the chase into one of the ship commands, then faces the target and looks for
// floating items. The early returns skip those last two steps.
void TPlayer::ChaseShip() {
  if (FightState != 0) return;
  const TWalkKeys keys = Px_HInputDevice ? Px_HInputDevice->DirectionState() : TWalkKeys{};
  int32_t& chaseId = WaterTargetValues[ChaseIdAt];
  if (keys.any) {
    if (HumManage && HumManage->WaterDialogOpen()) return;
    // Steering by hand ends the chase, and the same key press then turns the ship in the branch
    // for keys below.
    if (keys.left || keys.right) chaseId = 0;
    if (keys.up) ShipStopped = 0;
    if (keys.down) {
      ShipCommand(3);
      return;
    }
  }
  if (chaseId != 0) {
    const int32_t slot = HumManage ? HumManage->IndexOfId(chaseId) : 0;
    const TPlayers* chased = slot > 0 ? Players[size_t(slot)] : nullptr;
    // The chased player is gone. The id is not 0 here, so ToggleChase takes its ending branch.
    if (!chased) {
      ToggleChase();
      return;
    }
    if (RoundedDistance(X, Y, chased->X, chased->Y) > ChaseNear) {
      // A point a little behind the chased ship's stern, by its heading.
      const uint8_t t = chased->RestPose & 7;
      // The chased ship's drawn place, turned from screen into map coordinates, is the base of the
      // point.
      const int32_t x = chased->ScreenX + (Map ? Map->ViewX : 0);
      const int32_t y = chased->ScreenY + (Map ? Map->ViewY : 0);
      int32_t cy = y;
      // Heading 0 sails towards smaller Y, so behind it means a larger Y. Headings 2 and 6 run
      // level, and their point is scattered around the ship's own height. X follows the same
      // pattern below, with 0 and 4 as the scattered cases.
      if (t == 0 || t == 1 || t == 7)
        cy = y + 5 + Random(15);
      else if (t >= 3 && t <= 5)
        cy = y - 5 - Random(15);
      else
        cy = y + 15 - Random(30);
      int32_t cx = x;
      if (t >= 1 && t <= 3)
        cx = x + 5 + Random(15);
      else if (t >= 5 && t <= 7)
        cx = x - 5 - Random(15);
      else
        cx = x + 15 - Random(30);
      WaterTargetValues[ChaseXAt] = cx;
      WaterTargetValues[ChaseYAt] = cy;
    }
    const int32_t px = WaterTargetValues[ChaseXAt], py = WaterTargetValues[ChaseYAt];
    if (RoundedDistance(X, Y, px, py) <= ChaseNear) {
      if (!ShipStopped) ShipCommand(3);
    } else {
      // Must come before the commands below, which do nothing while the ship is stopped.
      ShipStopped = 0;
      const int32_t d = DirectionTo(X, Y, px, py);
      // Command 1 adds 1 to the heading and command 2 takes 1 away. From 1 to 6 the difference is
      // 5, so command 2 goes 1, 0, 7, 6 in three turns instead of five.
      const int32_t h = RestPose & 7;
      // The shorter way round the compass.
      if (h < d)
        ShipCommand(d - h < 4 ? 1 : 2);
      else if (h == d)
        ShipCommand(0);
      else
        ShipCommand(h - d < 4 ? 2 : 1);
    }
    // A ship that has left the 800 by 600 screen is given up: the id is cleared and the own ship
    // stops.
    if (chased->ScreenX < 0 || chased->ScreenX > 800 || chased->ScreenY < 0 ||
        chased->ScreenY > 600) {
      chaseId = 0;
      ShipCommand(3);
    }
  } else if (!keys.any) {
    // With neither keys nor a chase the ship cruises on along its heading.
    ShipCommand(0);
  } else {
    if (keys.left) ShipCommand(1);
    if (keys.right) ShipCommand(2);
  }
  FaceTarget();
  // Items are looked for at most once per PickupScanMs, however often this method runs.
  if (TimePassed(PickupScanMs, PickupScanTime)) {
    PickupScan();
    PickupScanTime = Now();
  }
}

// Command 0 cruises ahead, 1 turns left, 2 turns right and 3 stops. A stopped ship ignores them
// all, including another stop, so ShipStopped has to be cleared first.
void TPlayer::ShipCommand(uint8_t command) {
  if (ShipStopped || command > 3) return;
  Idle = false;
  SetAction(0);
  uint8_t h = RestPose & 7;
  // A coordinate of 0 means that there is no new target on that axis; the old one is then kept.
  TPoint p{};
  switch (command) {
    case 0:
      if (TimePassed(CruiseCheckMs, CruiseTime)) {
        CruiseTime = Now();
        // More than CruiseNear from its target the ship still has way to go, so this check sets no
        // new one.
        if (RoundedDistance(X, Y, TargetX, TargetY) > CruiseNear) return;
        p = ForwardProbe(200, h, command);
      }
      break;
    case 1:
    case 2: {
      // Turns are held to one per TurnInterval; a TurnTime of 0 lets the first one through at
      // once.
      if (TurnTime != 0 && !TimePassed(TurnInterval, TurnTime)) return;
      // A turn sends two requests. The target is first set up to 50 ahead on the old heading, then
      // up to 200 ahead on the new one for the request at the end.
      const TPoint ahead = ForwardProbe(50, h, command);
      if (ahead.X != 0) TargetX = ClampTarget(ahead.X);
      if (ahead.Y != 0) TargetY = ClampTarget(ahead.Y);
      TurnTime = Now();
      // Adding 7 and masking is a step back that cannot go below 0: 0 becomes 7.
      h = command == 1 ? uint8_t((h + 1) & 7) : uint8_t((h + 7) & 7);
      RestPose = h;
      SendRequest(6, 1);
      Pose = RestPose;
      p = ForwardProbe(200, h, command);
      break;
    }
    // Only command 3 gets here, as larger values were refused at the top. The target becomes the
    // ship's own place, so no way is left to sail.
    default:
      ShipStopped = 1;
      TargetX = ClampTarget(X);
      TargetY = ClampTarget(Y);
      SendRequest(6, 2);
      return;
  }
  if (WaterManage) WaterManage->SetBoatPicture(command);
  if (p.X != 0) TargetX = ClampTarget(p.X);
  if (p.Y != 0) TargetY = ClampTarget(p.Y);
  SendRequest(6, 1);
}

// Walks ahead in steps and returns the last point before a blocked cell, or the end point if none
// is blocked. With the third step blocked on heading 0 the result lies 40 ahead. If the very first
// step is blocked, a cruise gets {0, 0}, which keeps its old target, while a turn gets the ship's
// own place.
TPoint TPlayer::ForwardProbe(int32_t distance, uint8_t heading, uint8_t command) const {
  heading &= 7;
  int32_t dx = 0, dy = 0;
  switch (heading) {
    case 0:
      dy = -ProbeStep;
      break;
    case 2:
      dx = -ProbeStep;
      break;
    case 4:
      dy = ProbeStep;
      break;
    case 6:
      dx = ProbeStep;
      break;
    default: {
      // A kind outside 1..6 uses the first row, which keeps the index inside the table.
      const size_t kind = ShipKind >= 1 && ShipKind <= 6 ? ShipKind - 1u : 0u;
      const double s = HullSlopes[kind][heading / 2];
      // The slope is height over width, so the step is widened until it rises by about ProbeStep:
      // kind 1 on heading 1 gives 20 / 0.363636 = 55 across and 20 up. A diagonal probe therefore
      // reaches farther than the distance asked for.
      const int32_t e = RoundEven(ProbeStep / s);
      const int32_t f = RoundEven(e * s);
      dx = heading == 1 || heading == 3 ? -e : e;
      dy = heading == 1 || heading == 7 ? -f : f;
    }
  }
  // Whole steps only: a distance of 50 gives 2 steps, or 40 ahead on a straight heading.
  const int32_t n = distance / ProbeStep;
  auto point = [&](int32_t k) { return TPoint{X + k * dx, Y + k * dy}; };
  if (n >= 1 && command == 0 && CellAttribute(point(1).X, point(1).Y) == BlockedCell) return {};
  for (int32_t k = 1; k <= n; ++k)
    if (CellAttribute(point(k).X, point(k).Y) == BlockedCell) return point(k - 1);
  return point(n);
}

// Asks for the items that the moving hull touches; a stopped ship picks up nothing.
void TPlayer::PickupScan() {
  if (ShipStopped || !GdThingManage || !WaterManage) return;
  const int32_t viewX = Map ? Map->ViewX : 0;
  const int32_t viewY = Map ? Map->ViewY : 0;
  for (size_t i = 1; i <= 255; ++i) {
    const TGdThing* thing = GdThings[i].get();
    if (!thing || !thing->Present) continue;
    const int32_t x = thing->Left + viewX, y = thing->Top + viewY;
    const std::array<TPoint, 4> corners{{{x, y},
                                         {x + thing->Width, y},
                                         {x, y + thing->Height},
                                         {x + thing->Width, y + thing->Height}}};
    // An item counts as touched when at least one of its four corners, in map coordinates, lies in
    // the hull.
    const bool touched = std::any_of(corners.begin(), corners.end(), [](const TPoint& c) {
      return WaterManage->PointInHull(c.X, c.Y);
    });
    // An item the player may not take yet does not keep the hull from the items after it.
    if (!touched || !thing->CanBePickedBy(Id)) continue;
    const bool room = ThingManage && ThingManage->FirstFreeBagSlot() != 0;
    if (thing->ItemId != AlwaysPickedItem && !room) {
      if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874("ที่ว่างช่องสิ่งของบนตัวท่านไม่เพียงพอนะ"), BagFullMs);
      // Ends the scan, so the notice about the full bag is given at most once per scan.
      return;
    }
    // The index is set just for the time of the request and is 0 again afterwards.
    WaterManage->PickupIndex = uint8_t(i);
    SendRequest(23, 57);
    WaterManage->PickupIndex = 0;
  }
}

// Entry 0 is skipped, as the slots count from 1. Without a ship the result is 0.
int32_t TPlayer::ShipSlotCount() const {
  if (ShipNpcId == 0) return 0;
  return int32_t(std::count_if(ShipSkills.begin() + 1, ShipSkills.end(),
                               [](const TShipSkillSlot& s) { return s.SkillId != 0; }));
}

// Returns 0 when the skill is in no slot. An id of 0 would find the first empty slot.
int32_t TPlayer::ShipSkillSlotOf(uint16_t skillId) const {
  for (int32_t i = 1; i <= 4; ++i)
    if (ShipSkills[size_t(i)].SkillId == skillId) return i;
  return 0;
}

int32_t TPlayer::FreeShipSlot() const {
  for (int32_t i = 1; i <= 5; ++i)
    if (Ships[size_t(i)].ItemId == 0) return i;
  return 0;
}

// The message holds four records of an id and a level, read in slot order. A record with id 0
// empties the skill slot but leaves the hot key form untouched.
void TPlayer::RevShipSlots(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  for (uint8_t i = 1; i <= 4; ++i) {
    ShipSkills[i].SkillId = in.U16();
    ShipSkills[i].Level = in.U8();
    if (ShipSkills[i].SkillId != 0 && Px_HotKeyForm)
      Px_HotKeyForm->SetSkillSlot(i, ShipSkills[i].SkillId, false);
  }
  if (ShipSkillTreeForm) ShipSkillTreeForm->FillSlots();
}

// Sets the current values; RevShipStats sets the maxima with the same numbers 1 to 4. An unknown
// gauge changes nothing.
void TPlayer::RevShipValue(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const uint8_t gauge = in.U8();
  const uint16_t value = in.U16();
  switch (gauge) {
    case 1:
      SailorNow = value;
      break;
    case 2:
      ArmorNow = value;
      break;
    case 3:
      ArmsNow = value;
      break;
    case 4:
      JewelNow = uint8_t(value & 0xFF);
      break;
    default:
      break;
  }
}

void TPlayer::RevShipStats(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const uint8_t kind = in.U8();
  const uint16_t value = in.U16();
  switch (kind) {
    case 1:
      SailorMax = value;
      break;
    case 2:
      ArmorMax = value;
      break;
    case 3:
      ArmsMax = value;
      break;
    case 4:
      // The maximum is fixed whatever value arrives, and 250 fits the single byte that
      // RevShipValue keeps.
      JewelMax = 250;
      break;
    case 5:
      SailLevel = value;
      break;
    default:
      break;
  }
}

namespace {
// Word j of an owned ship: 0 its item id, 1..4 its cargo; null outside ships 1..5 and words
// 0..4, which the server may send but the table does not hold.
uint16_t* ShipWord(TPlayer& p, uint8_t entry, uint8_t word) {
  if (entry < 1 || entry > 5 || word > 4) return nullptr;
  TPlayer::TShip& ship = p.Ships[entry];
  // Cargo counts from 0, so word 3 is Cargo[2].
  return word == 0 ? &ship.ItemId : &ship.Cargo[word - 1u];
}
}  // namespace

// A flag of 0 drops the message, as does a ship or word outside the table.
void TPlayer::RevSlotValue(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const uint8_t flag = in.U8();
  const uint8_t entry = in.U8();
  const uint8_t word = in.U8();
  const uint16_t value = in.U16();
  if (flag == 0) return;
  if (uint16_t* w = ShipWord(*this, entry, word)) *w = value;
}

// Word 0 clears the item id, which makes the place free for FreeShipSlot; the cargo words stay as
// they are.
void TPlayer::ClearSlotValue(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const uint8_t entry = in.U8();
  const uint8_t word = in.U8();
  if (uint16_t* w = ShipWord(*this, entry, word)) *w = 0;
}
