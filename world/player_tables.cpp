/*
 * Looks up and maintains the slot tables of the characters the client knows. Slot 0 is left out of
 * every search, so an index of 0 can mean "not found". In the first table the search stops at
 * HighestSlot, which must therefore be refreshed after slots are filled.
 */
#include "world/humans.h"
#include "world/player.h"

int32_t THumManage::IndexOfId(int32_t id) const {
  const int32_t last =
      HighestSlot < int32_t(Players.size()) ? HighestSlot : int32_t(Players.size()) - 1;
  for (int32_t k = 1; k <= last; ++k)
    if (Players[size_t(k)] && Players[size_t(k)]->Id == id) return k;
  return 0;
}

void THumManage::UpdateHighestSlot() {
  HighestSlot = 0;
  for (int32_t k = int32_t(Players.size()) - 1; k >= 1; --k)
    if (Players[size_t(k)]) {
      HighestSlot = k;
      return;
    }
}

int32_t TWHumManage::IndexOfId(int32_t id) const {
  for (size_t i = 1; i < WorldPlayers.size(); ++i)
    if (WorldPlayers[i] && WorldPlayers[i]->Id == id) return int32_t(i);
  return 0;
}

void TWHumManage::RemoveEntry(int32_t id) {
  const int32_t i = IndexOfId(id);
  // Index 0 means the id is unknown, and the entry in slot 0 must not be freed for it.
  if (i == 0) return;
  WorldPlayers.Free(size_t(i));
}

TWorldPlayer* TWHumManage::MakeEntry(int32_t index) {
  return index < 0 ? nullptr : WorldPlayers.Make(size_t(index));
}

void TWHumManage::FreeCache() {
  WorldPlayers.FreeFrom(0);
}
