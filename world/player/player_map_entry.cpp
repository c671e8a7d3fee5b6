// The local player's entry into a map, the roles of the map it stands on,
// and which walks of other characters the server may start on its screen.
#include <algorithm>
#include <cstddef>

#include "games/batter_manage.h"
#include "games/water_battle_manage.h"
#include "items/life_manage.h"
#include "social/city_manage.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/player/player.h"

namespace {
// The city field kind of the camp-war maps.
constexpr uint8_t CampWarMapKind = 3;
}  // namespace

void TPlayer::TakeMapEntry(const TLookFields& m) {
  Present = true;
  BodyType = m.BodyType;
  TimedFlagA = m.StatByteC;
  TimedFlagC = m.StatByteD;
  MapNo = m.MapNo;
  SetMapRoles();

  LookByte = m.LookByte;
  HeadNo = m.HeadNo;
  LookNo = m.LookNo;
  // The own entry keeps the look the server gave, for the end of a transformation.
  TWorldPlayer* own = WorldPlayers[0];
  if (own) {
    own->BodyType = BodyType;
    own->LookByte = LookByte;
    own->HeadNo = HeadNo;
    own->LookNo = LookNo;
  }
  ApplyStaffLook();

  TWHumManage::SplitLook(Dyes, m.Group1, m.Group5);
  if (own) own->Dyes = Dyes;
  for (const uint16_t itemId : m.Items) TWHumManage::PutInSlot(Equipment, itemId);

  ArenaTitle = m.ArenaTitle;
  ArenaRank = m.ArenaRank;
  ArenaWins = m.ArenaWins;
  Name = TWHumManage::ShownName(m.Name, m.HomeServer);
  CartKind = m.CartKind;
  CartVariant = m.CartVariant;
}

void TPlayer::SetMapRoles() {
  if (CityManage) CampWarCity = CityManage->FindCity(MapNo, CampWarMapKind);
  PkMode = TLifeManage::ArenaKind(MapNo);
  if (NzBatterManage) PkFlag = NzBatterManage->RoleOf(MapNo);
  if (Nz_WaterBattleManage) MapMode = Nz_WaterBattleManage->RoleOf(MapNo);
}

bool TPlayer::TakesWalkOf(int32_t id) {
  if (IsRaceMap(MapNo)) return false;
  // The leader's client walks its party's members itself, except on the sea maps.
  if (MapMode != 2 && TeamState == 1) {
    const size_t count = std::min<size_t>(MemberCount, Members.size() - 1);
    for (size_t m = 1; m <= count; ++m)
      if (Members[m].Id == id) return false;
  }
  if (OneShot && id == LeaderId) EndAction();
  return true;
}
