// The local player on a siege map: the siege lines it may walk and throw across, by its side,
// the main gate and its zone, and giving up its chariot.
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "social/city_manage.h"
#include "world/characters/gar_npc.h"
#include "world/characters/overlay_text.h"
#include "world/player/player.h"
#include "world/rights.h"

namespace {
constexpr uint16_t DefenderPassItem = 23199;
constexpr size_t MainGate = 2;

// Without FCtrl no point is beyond a line. The defenders' tests then pass and the attackers' fail,
// as one side negates this result.
bool Beyond(int32_t x, int32_t y, uint8_t line, uint8_t city) {
  return FCtrl && FCtrl->TestLineSide(x, y, line, city) == 1;
}

// A gate that is absent counts as down, just like one with no Hp.
bool GateDown() {
  const TGarNpc* gate = NpcHumans[MainGate];
  return !gate || gate->Hp == 0;
}
}  // namespace

bool TPlayer::CanWalkTo(int32_t x, int32_t y) const {
  const uint8_t rights = RightClassOfId(Id);
  if ((rights >= 5 && rights <= 8) || CampWarCity == 0) return true;
  const uint8_t city = CampWarCity;
  const bool down = GateDown();
  if (WarSideOf(OrganNo) == 1) {
    if (Equipment[6].ItemId == DefenderPassItem) return true;
    return !Beyond(x, y, down ? 1 : 2, city);
  }
  if (down) return Beyond(x, y, 3, city);
  if (ChariotByte == 0) return Beyond(x, y, 2, city);
  if (ChariotByte == 1) return !Beyond(x, y, 2, city) && Beyond(x, y, 3, city);
  return true;
}

// Tests the player's own place, not the throw's goal. A city without data is handled like one
// whose WarOn is 0.
bool TPlayer::CanThrowHere() const {
  if (CampWarCity == 0) return true;
  const uint8_t city = CampWarCity;
  if (WarSideOf(OrganNo) != 1) return Beyond(X, Y, 1, city);
  const uint8_t running = CityManage && CityManage->City(city) ? CityManage->City(city)->WarOn : 0;
  if (running == 0) return !Beyond(X, Y, 2, city);
  if (running == 1) return !Beyond(X, Y, 3, city);
  return false;
}

void TPlayer::AskLeaveChariot() {
  ChariotRequestPending = 2;
  if (FConnect) FConnect->Send(41, 2);
}
