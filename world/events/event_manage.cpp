/*
 * Builds and tears down the characters, door lights and mines of the local player's map.
 * EnterEventMap moves the player, empties the old scene with ClearScene and fills the new one with
 * LoadScene, which reads the map's tables from the pack and turns their positions into world
 * pixels. The private array made_ owns the characters while the global MapNpcs holds plain
 * pointers to them, so MakeNpc and FreeNpc change both together. Positions are converted in place,
 * so LoadScene needs freshly read tables: a second pass would take pixels for cell numbers.
 */
#include "world/events/event_manage.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/door_lights.h"
#include "core/time_helpers.h"
#include "games/dragon_boat.h"
#include "platform/files.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/horse.h"
#include "world/characters/hum_manage.h"
#include "world/characters/human.h"
#include "world/events/map_npc.h"
#include "world/map/map.h"
#include "world/map/map_music.h"
#include "world/npc_table.h"
#include "world/player/player.h"

TEventManage* EventManage = nullptr;

namespace {
constexpr int32_t RolePickBase = 800;
constexpr uint16_t LowestEventMap = 10000;
constexpr uint32_t ArrivalNameMs = 3000;
constexpr uint8_t SeatedAction = 26;

int32_t OffsetX() {
  return Map ? Map->OffsetX : 0;
}
int32_t OffsetY() {
  return Map ? Map->OffsetY : 0;
}
// A cell of the map's grid in map cell numbers: 1-based columns and rows of
// the role's path and wander rectangle, to world pixels.
int32_t CellLeft(int32_t column) {
  // Column 1 starts at the map's origin, so column 3 lies two cell widths to its right.
  return (column - 1) * MapCellSize + OffsetX();
}
int32_t CellTop(int32_t row) {
  return (row - 1) * MapCellSize + OffsetY();
}

TDateTime At(uint16_t year, uint16_t month, uint16_t day, int hour) {
  TDateTime date = 0;
  EncodeDateChecked(year, month, day, date);
  // A TDateTime counts days, so the hour is added as a fraction: 13 gives about 0.54.
  return date + hour / 24.0;
}

bool Within(TDateTime now, TDateTime from, TDateTime to) {
  return now >= from && now <= to;
}

// The doors whose light shows only at some times or to some players.
bool DoorLightShown(uint16_t mapNo, uint16_t door) {
  if (mapNo == TTq_DragonBoat::LakeMap && door == TTq_DragonBoat::ArenaDoor &&
      !(Tq_DragonBoat && Tq_DragonBoat->ArenaOpen))
    return false;
  const bool noticed = Player && Player->EventNoticeFlag != 0;
  if (!noticed && ((mapNo == 12403 && door == 5) || (mapNo == 12405 && door == 2))) return false;
  const TDateTime now = Now();
  const bool christmas = Within(now, At(2006, 12, 22, 13), At(2006, 12, 25, 0));
  if (!christmas && ((mapNo == 12005 && door == 3) || (mapNo == 12421 && (door == 3 || door == 4))))
    return false;
  const bool valentine = Within(now, At(2005, 2, 14, 0), At(2005, 2, 15, 0));
  if (!valentine && mapNo == 12005 && door == 2) return false;
  return true;
}

// Roles that walk no path even when their role gives one.
bool StandsInsteadOfPath(uint16_t npcId) {
  constexpr uint8_t StandingKind = 52;
  if (npcId == 44007 || npcId == 44010 || npcId == 44011) return true;
  return FNpc && FNpc->GetKind(npcId) == StandingKind;
}

void MarkCell(int32_t x, int32_t y) {
  if (!Map) return;
  // The bit is OR-ed in, so the cell's other flags survive; a position without a cell is skipped.
  if (uint8_t* cell = Map->CellRefAt(x, y)) *cell |= CellOccupied;
}
}  // namespace

TEventManage::TEventManage() = default;

TEventManage::~TEventManage() {
  for (size_t i = 0; i < made_.size(); ++i) FreeNpc(i);
}

::TMapNpc* TEventManage::MakeNpc(size_t i, int32_t pickId) {
  // The old character must leave MapNpcs before it is replaced, or the global slot would point at
  // freed memory.
  FreeNpc(i);
  made_[i] = std::make_unique<::TMapNpc>(pickId);
  ::MapNpcs[i] = made_[i].get();
  return made_[i].get();
}

void TEventManage::FreeNpc(size_t i) {
  if (!made_[i]) return;
  // The global slot is cleared only while it still points at this character; an entry put there by
  // someone else stays.
  if (::MapNpcs[i] == made_[i].get()) ::MapNpcs[i] = nullptr;
  made_[i].reset();
}

void TEventManage::ReadPackIndex() {
  Pack.ReadPackIndex(GetCurrentDir() + "\\Data\\Eve.Emg");
}

::TMapNpc* TEventManage::RoleNpc(int64_t i) const {
  if (i < 0 || i > RoleCount) return nullptr;
  return MapNpcAt(i);
}

void TEventManage::EnterEventMap() {
  // Hover and click are dropped even when the map number then turns the entry down.
  if (HumManage) {
    HumManage->HoverValid = 0;
    HumManage->ClickValid = 0;
  }
  if (Entry.MapNo < LowestEventMap || !Player) return;
  TPlayer& p = *Player;
  // MapNo must be set before LoadScene, which picks the event blob by the player's map number.
  p.MapNo = Entry.MapNo;
  if (Map) Map->ChangeMap(Entry.MapNo, Entry.X, Entry.Y);
  p.X = p.TargetX = Entry.X;
  p.Y = p.TargetY = Entry.Y;
  p.CellX = p.GoalCellX = Entry.X / MapCellSize;
  p.CellY = p.GoalCellY = Entry.Y / MapCellSize;
  p.SetSceneMode();
  p.WaypointCount = 0;
  p.WaypointIndex = 0;
  p.EventStateA = 0;
  p.EventStateB = 0;
  p.StopAutoWalk();
  ClearScene();
  LoadScene();
  // The screen position is the world position less the view's corner, so it follows once the map
  // and position are set.
  p.ScreenX = p.X - MapViewX();
  p.ScreenY = p.Y - MapViewY();
  p.Idle = true;
  p.JumpWithFollowers(p.X, p.Y);
  if (p.MapNo >= 49911 && p.MapNo <= 49915) p.Pose = 10;
}

void TEventManage::LoadScene() {
  SavedPose = 0;
  const uint16_t mapNo = Player ? Player->MapNo : 0;
  // The pack is opened at the first map entry, and a missing one is told
  // then, once; a map entered without it has no events.
  if (!Pack.HasIndex() && !PackTried) {
    PackTried = true;
    ReadPackIndex();
  }
  if (Pack.HasIndex()) LoadEventFile(std::to_string(mapNo));
  // PlaceRole indexes Roles and made_ with this count, so a larger one from the blob must be cut
  // to RoleLimit first.
  RoleCount = std::clamp<int32_t>(RoleCount, 0, int32_t(RoleLimit));
  // Entry 0 belongs to no role; it gets pick id 800, and role i gets 800 + i.
  MakeNpc(0, RolePickBase);
  ChaserIndex = 0;
  FacingChanged = 0;
  SavedPose = 0;
  SpeakerIndex = 0;
  for (int32_t i = 1; i <= RoleCount; ++i) PlaceRole(i);
  AddDoorLights();
  for (size_t i = 1; i <= std::min<size_t>(MineCount, MineLimit); ++i) {
    if (!Mines[i]) continue;
    Mines[i]->X = CellLeft(Mines[i]->X);
    Mines[i]->Y = CellTop(Mines[i]->Y);
  }
}

void TEventManage::PlaceRole(int32_t i) {
  // Freeing comes before the empty-role test, so a role that is absent leaves no earlier character
  // in its slot.
  FreeNpc(size_t(i));
  if (!Roles[size_t(i)]) return;
  TRole& role = *Roles[size_t(i)];
  role.L3 = role.L4 = 7;
  // Both areas move from map to world pixels; a width of 0 or less means the area is not used.
  for (TArea* area : {&role.Area, &role.ChaseArea}) {
    if (area->Width <= 0) continue;
    area->Top += OffsetY();
    area->Left += OffsetX();
  }
  ::TMapNpc* npc = MakeNpc(size_t(i), RolePickBase + i);
  npc->LoadNpcRecord(role.NpcId, false);
  npc->SetSceneMode();
  npc->X = npc->TargetX = role.X + OffsetX();
  npc->Y = npc->TargetY = role.Y + OffsetY();
  npc->ScreenX = npc->X - MapViewX();
  npc->ScreenY = npc->Y - MapViewY();
  npc->Pose = role.HasZone() ? 4 : role.Direction;
  npc->SetAction(ActStand);
  npc->ZoneRadius = role.ZoneRadius;
  npc->WaypointCount = 0;
  // For other looks the record's speed is halved and scaled by SpeedFactor / 2.5: a speed of 0.2
  // with factor 5 stays 0.2, and with factor 2.5 it becomes 0.1.
  if (npc->LookNo >= 472 && npc->LookNo <= 477)
    npc->Speed = 0.16;
  else
    npc->Speed = npc->Speed * 0.5 * (role.SpeedFactor / 2.5);
  npc->MoveKind = role.MoveKind;
  npc->PathMode = role.PathMode;
  npc->StepDelay = role.StepDelay;
  // StartHidden wins over StartState. Role 38010 skips both while the player's EventSceneFlag is
  // set.
  if (!(role.NpcId == 38010 && Player && Player->EventSceneFlag != 0)) {
    if (role.StartHidden)
      npc->VanishState = 2;
    else if (role.StartState)
      npc->VanishState = 1;
  }
  if (role.NpcId == 38021) {
    npc->StatusMark = 172;
    npc->EffectA = 5;
  }
  // This has to follow the standing action set above, which it replaces.
  if (role.Seated) {
    npc->SetAction(SeatedAction);
    npc->Frame = 3;
  }
  if (role.HorseId != 0) {
    npc->RidingMount = 1;
    npc->Horse = std::make_unique<THorse>();
    npc->Horse->SetMount(role.HorseId, 0);
  }
  npc->HasArea = role.Area.Width > 0 || role.ChaseArea.Width > 0;
  switch (role.MoveKind) {
    case 1:
      // A role with an area, or one that starts hidden, does not block its cell.
      if (npc->HasArea || npc->VanishState == 2) break;
      npc->SetCellMark();
      // This role blocks ten cells: the three by three block around it and one more two cells
      // below its centre.
      if (role.NpcId == 15166) {
        for (int32_t dx = -1; dx <= 1; ++dx)
          for (int32_t dy = -1; dy <= 1; ++dy)
            MarkCell(npc->X + dx * MapCellSize, npc->Y + dy * MapCellSize);
        MarkCell(npc->X, npc->Y + 2 * MapCellSize);
      }
      break;
    case 3:
      // For a wandering role Path holds a rectangle, not steps: entry 0 is its size in cells and
      // entry 1 its top left cell. A size of 5 by 4 gives a width of five cells.
      npc->WanderLeft = CellLeft(role.Path[1].X);
      npc->WanderTop = CellTop(role.Path[1].Y);
      npc->WanderWidth = role.Path[0].X * MapCellSize;
      npc->WanderHeight = role.Path[0].Y * MapCellSize;
      npc->Wander();
      npc->WaypointCount = 30;
      break;
    case 4:
      for (int32_t j = 1; j <= role.PathLast; ++j) {
        // The first pass already settles this, so a standing role gets no waypoints and its
        // MoveKind becomes 1.
        if (StandsInsteadOfPath(role.NpcId)) {
          npc->MoveKind = 1;
          break;
        }
        // Waypoints are filled from index 1 to 30; path points beyond that are dropped and not
        // counted.
        if (j > 30) continue;
        npc->Waypoints[size_t(j)] = {CellLeft(role.Path[size_t(j)].X),
                                     CellTop(role.Path[size_t(j)].Y)};
        ++npc->WaypointCount;
      }
      break;
    default:
      break;
  }
}

void TEventManage::AddDoorLights() {
  if (Hx_Door) Hx_Door->Clear();
  const uint16_t mapNo = Player ? Player->MapNo : 0;
  for (size_t i = 1; i <= std::min<size_t>(DoorCount, DoorLimit); ++i) {
    if (!Doors[i]) continue;
    TDoor& door = *Doors[i];
    // The position is converted before the light tests below, so doors without a light get world
    // pixels too.
    door.X = CellLeft(door.X);
    door.Y = CellTop(door.Y);
    const std::optional<TPoint> at = DoorLightPlace(i);
    if (!at || !DoorLightShown(mapNo, uint16_t(i)) || !Hx_Door) continue;
    // A map number divisible by 1000, such as 12000, takes the small picture; 12403 takes the
    // other.
    const char* picture = mapNo % 1000 == 0 ? "SmallDoorLight" : "DoorLight";
    Hx_Door->AddLight(picture, at->X, at->Y, DoorLightLevel, DoorLightFrameMs, DoorLightFrames);
  }
}

std::optional<TPoint> TEventManage::DoorLightPlace(size_t n) const {
  if (n < 1 || n > std::min<size_t>(DoorCount, DoorLimit) || !Doors[n]) return std::nullopt;
  const TDoorMarker& m = Doors[n]->Marker;
  // A marker at 0, 0 counts as not set. Otherwise marker positions are already pixels, unlike the
  // door's cell numbers, and need only the origin: 300 with an offset of 40 gives 340.
  if (m.Kind != 1 || (m.X == 0 && m.Y == 0)) return std::nullopt;
  return TPoint{m.X + OffsetX(), m.Y + OffsetY()};
}

void TEventManage::ClearScene() {
  // Every character the scene made goes, whatever RoleCount now says.
  for (size_t i = 0; i < made_.size(); ++i) FreeNpc(i);
  Clear();
  // TriggerObject may point at a role or door of the old scene, so it must not outlive Clear.
  TriggerObject = nullptr;
  TalkNpc = 0;
  SpeechA.clear();
  SpeechB.clear();
}

void TEventManage::ShowPendingMessage() {
  if (!Entry.Name.empty()) {
    if (Px_MsgPanel) Px_MsgPanel->ShowMessage(Entry.Name, ArrivalNameMs);
    // The name is cleared even when there is no panel, so it is not shown late; the music is
    // chosen on each call, with or without a name.
    Entry.Name.clear();
  }
  ChooseMapMusic();
}
