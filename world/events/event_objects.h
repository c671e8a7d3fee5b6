#pragma once
// The objects of a map's event description (roles, doors, mines, surfaces,
// entry points, events with their conditions and results, fights) and the
// tables that hold them, as Data\Eve.Emg's blobs describe them. The tables
// own every object through their slots: a slot emptied frees its object
// once, however many roles, doors or mines name it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct TResult {
  uint16_t ResultId = 0;
  uint8_t Param = 0;
  uint8_t Kind = 0;  // 0..6; 3 names a fight in Fights by Ref
  uint8_t Sub = 0;
  uint16_t Target = 0;
  uint8_t Op = 0;
  int32_t Value = 0;
  uint16_t Ref = 0;
};

struct TLogic {
  uint8_t B1 = 0;
  uint8_t B2 = 0;
  uint16_t W1 = 0;
  uint8_t B3 = 0;
  int32_t L1 = 0;
  uint8_t B4 = 0;
};

struct TWinCondition : TLogic {
  uint16_t W2 = 0;
  uint8_t B5 = 0;
};

struct TCondition : TLogic {
  uint8_t B6 = 0;
  std::array<uint8_t, 8> Data{};
  uint8_t B7 = 0;
  std::array<std::unique_ptr<TResult>, 31> Results;  // 1..ResultCount used
  uint8_t ResultCount = 0;
  uint16_t W2 = 0;
};

struct TEventHeader {
  uint16_t Id = 0;
  std::string Name;  // at most 8 characters
};

struct TEvent : TEventHeader {
  int32_t L1 = 0;
  std::array<std::unique_ptr<TCondition>, 31> Conditions;  // 1..ConditionCount used
  uint8_t ConditionCount = 0;
};

struct TFightEvent : TEventHeader {
  std::array<std::unique_ptr<TWinCondition>, 31> WinConditions;  // 1..WinCount used
  uint8_t WinCount = 0;
};

struct TPerson {
  uint16_t Id = 0;
  uint16_t NpcId = 0;  // the NPC table's id
};

struct TEnemy : TPerson {
  uint8_t B1 = 0;
  uint8_t B2 = 0;
};

// A rectangle in map pixels; Width 0 is none.
struct TArea {
  int32_t Top = 0;
  int32_t Left = 0;
  int32_t Width = 0;
  int32_t Height = 0;
};

struct TPathPoint {
  int32_t X = 0;
  int32_t Y = 0;
};

// One character of the map (an event NPC).
struct TRole : TPerson {
  std::array<uint8_t, 32> EventIds{};  // 1..EventCount: its events in Events
  uint16_t EventCount = 0;
  std::array<uint8_t, 51> ExtraIds{};  // 1..ExtraCount
  uint8_t ExtraCount = 0;
  int32_t L1 = 0, L2 = 0, L3 = 0, L4 = 0, L5 = 0, L6 = 0;
  int32_t X = 0;  // map pixels
  int32_t Y = 0;
  uint8_t StartHidden = 0;
  uint8_t StartState = 0;
  uint16_t HorseId = 0;
  uint8_t B1 = 0;
  uint8_t Seated = 0;
  std::array<TPathPoint, 256> Path{};  // 0..PathLast stored
  uint8_t PathLast = 0;
  uint8_t MoveKind = 0;  // 1 stands, 3 wanders, 4 walks along Path
  uint8_t PathMode = 0;
  uint8_t B2 = 0;
  uint8_t Direction = 0;
  uint16_t StepDelay = 0;  // ms
  uint8_t SpeedFactor = 0;
  TArea Area;
  TArea ChaseArea;
  uint8_t ChaseSpeed = 0;
  uint16_t ZoneRadius = 0;
  // Only a click close by starts a role with a zone.
  bool HasZone() const { return ZoneRadius != 0; }
  // The debug view: the zone as a blue frame over a purple cross-hatch,
  // through the map's view.
  void DrawFrame() const;
};

struct TSurfaceEntry {
  uint16_t Id = 0;
  uint8_t Source = 0;
  uint8_t Group = 0;
  uint8_t Flag = 0;
};

// The contents of one service window an event opens.
struct TSurface {
  std::array<TSurfaceEntry, 21> Entries{};  // 1..EntryCount
  uint8_t EntryCount = 0;
  uint16_t Number = 0;
  uint16_t W1 = 0;
  uint8_t B1 = 0;
  uint8_t KeptCount = 0;
  uint8_t WindowKind = 0;  // 0 question panel, 1 list window, 2 recruiting window
};

struct TFight {
  uint16_t Number = 0;
  uint8_t B1 = 0;
  uint8_t B2 = 0;
  uint8_t B3 = 0;
  std::array<std::unique_ptr<TEnemy>, 21> SideA;  // 1..SideACount used
  uint16_t SideACount = 0;
  std::array<std::unique_ptr<TEnemy>, 21> SideB;
  uint16_t SideBCount = 0;
  std::array<std::unique_ptr<TFightEvent>, 31> FightEvents;  // 1..FightEventCount used
  uint16_t FightEventCount = 0;
};

struct TGoods {
  uint8_t B1 = 0;
  uint16_t W1 = 0;
  int32_t L1 = 0;
  int32_t L2 = 0;
  uint16_t W2 = 0;
};

// A rectangle of cells; X, Y are 1-based cell numbers as read.
struct TZone {
  uint16_t Number = 0;
  uint16_t EventCount = 0;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Columns = 0;
  int32_t Rows = 0;
  std::array<uint8_t, 31> EventIds{};  // 1..EventCount: its events in Events
  // The debug view: an outline square for every cell, placed from the local
  // player's world and screen positions; Colour is a canvas colour.
  void DrawCells(uint32_t Colour) const;
};

struct TDoorMarker {
  uint8_t Kind = 0;  // 1 an animated door light, 2 the event marker
  uint16_t X = 0;    // map pixels
  uint16_t Y = 0;
};

struct TDoor : TZone {
  TDoorMarker Marker;
};

struct TMine : TZone {
  uint8_t B1 = 0;
};

// Where the player may arrive on the map; only ArrivalByte is used.
struct TEntryPoint {
  uint16_t W1 = 0;
  uint16_t W2 = 0;
  int32_t L1 = 0;
  int32_t L2 = 0;
  uint8_t ArrivalByte = 0;
  std::string Name;  // at most 20 characters
  uint16_t W3 = 0;
  uint8_t B1 = 0;
};

struct TPairRecord {
  uint16_t W1 = 0;
  uint8_t B1 = 0;
  uint8_t PairCount = 0;
  std::array<uint8_t, 32> ListA{};  // pairs 1..PairCount
  std::array<uint8_t, 31> ListB{};
  uint8_t B2 = 0;
};

// The capacities of the tables: the highest record number of each.
constexpr size_t RoleLimit = 100;
constexpr size_t EventLimit = 100;
constexpr size_t DoorLimit = 100;
constexpr size_t EntryPointLimit = 100;
constexpr size_t PairRecordLimit = 500;
constexpr size_t MineLimit = 100;
constexpr size_t FightLimit = 200;
constexpr size_t SurfaceLimit = 100;
constexpr size_t GoodsLimit = 100;

// The tables one blob fills, each with its blank element 0 once a blob has
// been read, and the freeing of what roles, doors and mines own.
class TEventTables {
 public:
  std::array<std::unique_ptr<TRole>, RoleLimit + 1> Roles;
  int32_t RoleCount = 0;
  std::array<std::unique_ptr<TEvent>, EventLimit + 1> Events;
  uint16_t EventCount = 0;
  std::array<std::unique_ptr<TDoor>, DoorLimit + 1> Doors;
  uint16_t DoorCount = 0;
  std::array<TEntryPoint, EntryPointLimit + 1> EntryPoints;
  uint16_t EntryPointCount = 0;
  std::array<TPairRecord, PairRecordLimit + 1> PairRecords;
  uint16_t PairRecordCount = 0;
  std::array<std::unique_ptr<TMine>, MineLimit + 1> Mines;
  uint16_t MineCount = 0;
  std::array<std::unique_ptr<TFight>, FightLimit + 1> Fights;
  uint16_t FightCount = 0;
  std::array<std::unique_ptr<TSurface>, SurfaceLimit + 1> Surfaces;
  uint16_t SurfaceCount = 0;
  std::array<std::unique_ptr<TGoods>, GoodsLimit + 1> Goods;
  uint16_t GoodsCount = 0;
  uint16_t EventMap = 0;    // the map whose blob was read
  uint16_t HeaderWord = 0;  // the blob's first value

  // Frees the events a role or a mine names and lowers EventCount by its
  // count; a door does so only while DoorCount is not 0. An event two of
  // them share is freed by the first; the count is lowered for each, and a
  // lowering below 0 is refused with "事件個數錯誤".
  void FreeRoleEvents(const TRole& role);
  void FreeDoorEvents(const TDoor& door);
  void FreeMineEvents(const TMine& mine);
  // Frees event `id` and empties its slot. A result of kind 3 of a
  // condition whose B4 is not 0 takes its fight with it, lowering
  // FightCount.
  void FreeEvent(size_t id);
  // Frees fight `number` and empties its slot, lowering FightCount when it
  // is not 0.
  void FreeFight(size_t number);
  // The debug view of the main window's test command: every door's and
  // mine's cells, every role's zone.
  void DrawDebugView() const;
  // Every EntryPoint and PairRecord set to zeros.
  void ClearRecords();
  // Every object freed and every count 0, as before the first blob.
  void Clear();
  // The blank element 0 of each object table, which a lookup with number 0
  // finds, made anew.
  void MakeBlanks();

 private:
  void FreeOwnedEvents(const TZone& zone);
  void FreeEventIds(const uint8_t* ids, uint16_t count);
};
