/*
 * Frees and resets the objects of one map's event tables. Roles, doors and mines hold only event
 * numbers, so their events are freed through the table slots, and an event in turn takes the
 * fights its results name. Clear empties every slot and count at once without following those
 * links, and MakeBlanks puts the blank elements 0 back afterwards.
 */
#include "world/events/event_objects.h"

#include <algorithm>

#include "platform/codepage.h"
#include "platform/dialogs.h"

void TEventTables::FreeEventIds(const uint8_t* ids, uint16_t count) {
  // Ids start at element 1, so the array needs count + 1 elements.
  for (uint16_t i = 1; i <= count; ++i) FreeEvent(ids[i]);
  // With EventCount 5, an owner of 3 events leaves 2; a second owner of 3 gets the message and the
  // count stays 2.
  if (EventCount >= count)
    EventCount = uint16_t(EventCount - count);
  else
    ShowMessage(cp950("事件個數錯誤"), CP_BIG5);
}

void TEventTables::FreeRoleEvents(const TRole& role) {
  // The reader keeps a role's count within its 31 ids.
  FreeEventIds(role.EventIds.data(), std::min<uint16_t>(role.EventCount, 31));
}

void TEventTables::FreeOwnedEvents(const TZone& zone) {
  FreeEventIds(zone.EventIds.data(), std::min<uint16_t>(zone.EventCount, 30));
}

void TEventTables::FreeDoorEvents(const TDoor& door) {
  if (DoorCount != 0) FreeOwnedEvents(door);
}

void TEventTables::FreeMineEvents(const TMine& mine) {
  FreeOwnedEvents(mine);
}

void TEventTables::FreeEvent(size_t id) {
  if (id >= Events.size() || !Events[id]) return;
  // The slot is emptied first, so that nothing reached from the event's
  // results can come back to it.
  const std::unique_ptr<TEvent> event = std::move(Events[id]);
  // The whole array is scanned, blank element 0 included, so empty slots are normal here.
  for (const std::unique_ptr<TCondition>& condition : event->Conditions) {
    if (!condition || condition->B4 == 0) continue;
    for (const std::unique_ptr<TResult>& result : condition->Results)
      if (result && result->Kind == 3) FreeFight(result->Ref);
  }
}

void TEventTables::FreeFight(size_t number) {
  // The test keeps the unsigned count from wrapping to 65535.
  if (FightCount != 0) --FightCount;
  if (number < Fights.size()) Fights[number].reset();
}

void TEventTables::ClearRecords() {
  EntryPoints.fill(TEntryPoint{});
  PairRecords.fill(TPairRecord{});
}

void TEventTables::Clear() {
  for (auto& r : Roles) r.reset();
  for (auto& e : Events) e.reset();
  for (auto& d : Doors) d.reset();
  for (auto& m : Mines) m.reset();
  for (auto& f : Fights) f.reset();
  for (auto& s : Surfaces) s.reset();
  for (auto& g : Goods) g.reset();
  ClearRecords();
  RoleCount = 0;
  EventCount = DoorCount = EntryPointCount = PairRecordCount = MineCount = FightCount = 0;
  SurfaceCount = GoodsCount = EventMap = HeaderWord = 0;
}

// The blanks are nested, so a lookup with 0 finds an object at each level, down to result 0 of
// condition 0 of event 0. EntryPoints and PairRecords hold plain values and need none.
void TEventTables::MakeBlanks() {
  Roles[0] = std::make_unique<TRole>();
  Doors[0] = std::make_unique<TDoor>();
  Mines[0] = std::make_unique<TMine>();
  Goods[0] = std::make_unique<TGoods>();
  Surfaces[0] = std::make_unique<TSurface>();
  Events[0] = std::make_unique<TEvent>();
  Events[0]->Conditions[0] = std::make_unique<TCondition>();
  Events[0]->Conditions[0]->Results[0] = std::make_unique<TResult>();
  Fights[0] = std::make_unique<TFight>();
  Fights[0]->SideA[0] = std::make_unique<TEnemy>();
  Fights[0]->SideB[0] = std::make_unique<TEnemy>();
  Fights[0]->FightEvents[0] = std::make_unique<TFightEvent>();
  Fights[0]->FightEvents[0]->WinConditions[0] = std::make_unique<TWinCondition>();
}
