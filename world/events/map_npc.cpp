/*
 * Moves, marks, hides and draws the event NPCs of a map. UpdateMove picks the next waypoint when
 * the current one is reached or the delay is over and leaves the step itself to THuman, while Draw
 * also ends the timed hiding and showing and drives the prize animation. Both therefore have to be
 * called regularly for these states to advance. The occupied mark is found from the current X and
 * Y, so it must be cleared before they change and set after. While a prize runs, the player's
 * EventNpcBusy is 1.
 */
#include "world/events/map_npc.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/time_helpers.h"
#include "items/item_table.h"
#include "media/light.h"
#include "media/picture_store.h"
#include "media/sound.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/random.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/map/map.h"
#include "world/player/player.h"

std::array<TMapNpc*, MapNpcCount> MapNpcs{};

// The wide parameter lets a number from the server be tested before it is narrowed to an index; -1
// and 101 both give null.
TMapNpc* MapNpcAt(int64_t number) {
  if (number < 0 || number >= int64_t(MapNpcs.size())) return nullptr;
  return MapNpcs[size_t(number)];
}

namespace {
constexpr uint16_t PlainWalkRadius = 65535;
constexpr int32_t PlainWalkNpc = 44077;
constexpr int32_t WanderFirst = 2;
constexpr int32_t WanderLast = 30;
constexpr uint32_t PrizeWaitMs = 5000;
constexpr uint32_t PrizeTextMs = 1300;
constexpr uint16_t FirstSetPrize = 46131;
constexpr uint16_t LastSetPrize = 46136;

void StartEffect(std::unique_ptr<TLight>& light, int32_t number, uint32_t interval, int32_t x,
                 int32_t y) {
  // An existing light is started anew and not replaced, so one object serves all the stages of a
  // prize.
  if (!light) light = std::make_unique<TLight>();
  light->Start(number, interval, 1, 1, 1, 0, x, y, 255, false, 0, x, y, 0, 0);
}

bool EffectSoundPlaying() {
  if (!Sound) return false;
  for (int c = FirstEffectChannel; c <= LastEffectChannel; ++c)
    if (Sound->Channels[size_t(c)] && Sound->Channels[size_t(c)]->Playing()) return true;
  return false;
}

void PlaySound(const char* name) {
  PlayEffect(AppPath + name);
}
}  // namespace

TMapNpc::TMapNpc(int32_t pickId) : TBaseNpc(pickId) {
  Kind = 3;
}

TMapNpc::~TMapNpc() = default;

void TMapNpc::LoadNpcRecord(uint16_t npcId, bool keepHp) {
  THuman::LoadNpcRecord(npcId, keepHp);
  static const char* const Elements[] = {"Earth", "Water", "Fire", "Wind"};
  // Reset first, so that an NPC loaded with another record does not keep its former sign. Element
  // 1 gives "Earth" and 4 gives "Wind"; other values give no sign.
  ElementPicture = -1;
  if (CartKind == 2 && Element >= 1 && Element <= 4 && PicDB)
    ElementPicture = PicDB->GetIndex(Elements[Element - 1]);
}

void TMapNpc::SetCellMark() {
  if (HasArea || !Map) return;
  // Only the occupied bit is changed and the cell's other bits stay. A null cell means there is
  // nothing to mark.
  if (uint8_t* cell = Map->CellRefAt(X, Y)) *cell |= CellOccupied;
}

void TMapNpc::ClearCellMark() {
  if (HasArea || !Map) return;
  if (uint8_t* cell = Map->CellRefAt(X, Y)) *cell &= uint8_t(~CellOccupied);
}

void TMapNpc::SetTarget(int32_t x, int32_t y) {
  TargetX = x;
  TargetY = y;
  Idle = false;
  GoalCellX = x / MapCellSize;
  GoalCellY = y / MapCellSize;
  PlanPath();
}

void TMapNpc::MoveTo(int32_t x, int32_t y) {
  WaypointCount = 2;
  WaypointIndex = 0;
  Waypoints[2] = {x, y};
  // Done while X and Y still name the cell being left; UpdateMove marks the new cell on arrival.
  if (MoveKind == 1 && !Hidden()) ClearCellMark();
}

void TMapNpc::JumpTo(int32_t x, int32_t y) {
  const bool marks = MoveKind == 1 && !Hidden();
  if (marks) ClearCellMark();
  X = x;
  Y = y;
  TargetX = x;
  TargetY = y;
  if (marks) SetCellMark();
}

// VanishState 1 is shown, 2 hidden, 3 shown for a time and 4 hidden for a time. Draw makes the
// timed changes, 4 to 1 and 3 to 2.
void TMapNpc::StartVanish(uint32_t ms) {
  VanishState = 4;
  VanishStart = Now();
  VanishDuration = ms;
  ClearCellMark();
}

void TMapNpc::StartShow(uint32_t ms) {
  VanishState = 3;
  VanishStart = Now();
  VanishDuration = ms;
  SetCellMark();
}

void TMapNpc::EndVanish() {
  VanishState = 1;
  if (MoveKind == 1) SetCellMark();
}

void TMapNpc::EndShow() {
  VanishState = 2;
  if (MoveKind == 1) ClearCellMark();
}

void TMapNpc::Wander() {
  for (int32_t i = WanderFirst; i <= WanderLast; ++i)
    Waypoints[size_t(i)] = {WanderLeft + Random(WanderWidth), WanderTop + Random(WanderHeight)};
}

// With five waypoints, 1 and 5 change places, then 2 and 4, and 3 stays. The count is capped so
// that the swaps stay within the array.
void TMapNpc::ReversePath() {
  const int32_t n = std::min(WaypointCount, MaxWaypoints);
  for (int32_t k = 1; k <= n / 2; ++k)
    std::swap(Waypoints[size_t(k)], Waypoints[size_t(n + 1 - k)]);
}

void TMapNpc::UpdateMove() {
  // Tested before Stopped, so Stop does not hold an NPC of the plain waypoint walk.
  if (ZoneRadius == PlainWalkRadius || Id == PlainWalkNpc) {
    NextWaypoint();
    THuman::UpdateMove();
    return;
  }
  if (Stopped) {
    StepX = 0;
    StepY = 0;
    // Renewed while stopped, so that after Resume a wandering or path-walking NPC waits its full
    // StepDelay first.
    LegStart = Now();
    MoveTime = GetTickCount();
    Idle = true;
    return;
  }
  // At the end of the path a standing NPC marks its cell, a wanderer gets new points and a
  // back-and-forth walker turns round. Setting the index to 0 starts the path again; with another
  // PathMode the NPC stays at the end.
  if (WaypointIndex == WaypointCount && X == TargetX && Y == TargetY) {
    if (MoveKind == 1 && !Hidden()) {
      SetCellMark();
    } else if (MoveKind == 3) {
      Wander();
      WaypointIndex = 0;
    } else if (MoveKind == 4 && PathMode == 2) {
      ReversePath();
      WaypointIndex = 0;
    }
  }
  // A standing NPC that was sent somewhere sets off without waiting for StepDelay.
  if (WaypointCount > WaypointIndex && (MoveKind == 1 || TimePassed(StepDelay, LegStart))) {
    NextWaypoint();
    LegStart = Now();
  }
  THuman::UpdateMove();
}

void TMapNpc::Draw() {
  if (VanishState == 4) {
    // Leaves before the light and the prize as well, so a prize animation pauses during a timed
    // vanish; in state 2 it goes on without the figure.
    if (!TimePassed(VanishDuration, VanishStart)) return;
    EndVanish();
  }
  if (VanishState == 3 && TimePassed(VanishDuration, VanishStart)) EndShow();
  if (VanishState != 2) {
    DrawFigure(1, 1, 255, 0);
    // The sign moves left with the name's length: a name of 10 puts it 66 pixels left of ScreenX.
    if (CartKind == 2 && ElementPicture >= 0 && PicDB)
      PicDB->DrawColorKey(ElementPicture, ScreenX - 4 * int32_t(Name.size()) - 26,
                          ScreenY - FigureHeight - 17);
  }
  DrawNpcLight();
  DrawPrize();
}

void TMapNpc::DrawNpcLight() {
  if (!Player || !Player->GrillState || Id < 38056 || Id > 38058) return;
  if (!NpcLight) StartEffect(NpcLight, 10514, 150, ScreenX, ScreenY);
  NpcLight->X = ScreenX;
  NpcLight->Y = ScreenY;
  NpcLight->Update();
  NpcLight->Draw(true);
}

void TMapNpc::StartPrize(uint16_t value, uint16_t item) {
  // Without this, the new item would overwrite the pending one and the player would lose it.
  if (PrizePhase != 0 && PrizeItem != 0) HandOverPrize();
  PrizePhase = 1;
  PrizeValue = value;
  PrizeItem = item;
  // A tick count, to be compared with TicksPassed; the vanish times come from Now() and go with
  // TimePassed.
  PrizeTime = GetTickCount();
  if (Player) Player->EventNpcBusy = 1;
}

void TMapNpc::HandOverPrize() {
  if (Player) Player->AddBagItem(PrizeItem, 1);
  const std::string text = cp874("ได้รับ ") + (FItem ? FItem->GetName(PrizeItem) : std::string());
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(text, PrizeTextMs);
  if (TalkMsgForm) TalkMsgForm->AddTalk(0, text, 0);
  PlaySound("sound\\WA0014.wav");
}

void TMapNpc::DrawPrize() {
  if (PrizePhase == 0) return;
  switch (PrizePhase) {
    case 1:
      StartEffect(PrizeLight, 10552, 150, ScreenX - 13, ScreenY - 63);
      PlaySound("sound\\WA0092.wav");
      PlaySound("sound\\WA0093.wav");
      PrizePhase = 2;
      break;
    case 2:
      PrizeLight->X = ScreenX - 13;
      PrizeLight->Y = ScreenY - 63;
      // The sound is repeated for as long as the wait lasts, but only once the effect channels are
      // silent.
      if (!EffectSoundPlaying()) PlaySound("sound\\WA0093.wav");
      if (TicksPassed(PrizeWaitMs, PrizeTime)) {
        // Items of this range have a light each: 46131 gets 10553 and 46136 gets 10558. Other
        // items get a random one.
        if (PrizeItem >= FirstSetPrize && PrizeItem <= LastSetPrize)
          StartEffect(PrizeLight, 10553 + (PrizeItem - FirstSetPrize), 200, ScreenX - 48,
                      ScreenY + 3);
        else
          StartEffect(PrizeLight, 10553 + Random(4), 150, ScreenX - 48, ScreenY + 3);
        PrizePhase = 3;
        PrizeLightEnded = false;
      }
      break;
    default:
      PrizeLight->X = ScreenX - 48;
      PrizeLight->Y = ScreenY + 3;
      if (PrizeLight->Active == 0 || PrizeLightEnded) {
        HandOverPrize();
        PrizePhase = 0;
        PrizeItem = 0;
        PrizeLight.reset();
        if (Player) Player->EventNpcBusy = 0;
        // The light was just freed, so the update and draw below the switch must not be reached.
        return;
      }
      break;
  }
  PrizeLight->Update();
  // The end of the last light is only noted here; the next call hands the prize over. Before phase
  // 3 an ended light does not count.
  PrizeLightEnded = !PrizeLight->Draw(true) && PrizePhase == 3;
}
