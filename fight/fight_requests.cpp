// The fight requests from the world: PK, watching and joining players' fights, fights against
// map NPCs, NPC characters and object characters, each refused on the client where the place or
// the target forbids it; and whether the automatic fight may run here.
#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "core/cross_server.h"
#include "core/frame_globals.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "fight/fight_manage.h"
#include "hud/option_form.h"
#include "items/scene_set_table.h"
#include "platform/codepage.h"
#include "social/city_manage.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/foreign_npc.h"
#include "world/characters/gar_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/events/map_npc.h"
#include "world/player/player.h"
#include "world/rights.h"

namespace {
constexpr uint16_t NoAutoFightMaps[] = {10991, 49909};
constexpr uint16_t NoGeneralPkMaps[] = {10991, 12406, 12407, 12418, 12419,
                                        49801, 49802, 49803, 49909};
constexpr uint8_t SiegeCityMode = 3;
constexpr uint8_t GuardedCityMode = 10;
// Measured on each axis by itself, so a target 150 across and 150 down is still within reach.
constexpr int32_t RequestReach = 150;
constexpr uint8_t WatchingMode = 4;
constexpr uint8_t TeamMember = 2;
constexpr uint8_t PrayerAction = 59;
constexpr uint8_t RequestStandAction = 8;
constexpr uint8_t WatchTowerPost = 2;

// Returns true whether or not the panel exists, so that callers can write "condition &&
// RefuseRequest(...)" and leave in the same statement.
bool RefuseRequest(const char* text, int32_t ms) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(text), ms);
  return true;
}
// Reads Player without a test, as do the helpers below up to StandFromPrayer, so callers must have
// made sure of it first.
bool OnRequestMap(std::initializer_list<uint16_t> maps) {
  for (uint16_t m : maps)
    if (Player->MapNo == m) return true;
  return false;
}
template <size_t N>
bool OnRequestMap(const uint16_t (&maps)[N]) {
  for (uint16_t m : maps)
    if (Player->MapNo == m) return true;
  return false;
}
uint8_t CityOf(uint8_t mode) {
  return CityManage ? CityManage->FindCity(Player->MapNo, mode) : 0;
}
bool TargetTooFar(const THuman& target) {
  return std::abs(target.X - Player->X) > RequestReach ||
         std::abs(target.Y - Player->Y) > RequestReach;
}
bool SkyGod(const THuman& target) {
  const uint8_t r = RightClassOfId(target.Id);
  return r >= 5 && r <= 8;
}
bool GuardsWatchTower() {
  return Player->GuardPostKind == WatchTowerPost;
}
// The mask picks which ban of the scene is asked for: the PK requests pass 1 and joining a
// player's fight passes 4.
bool PkSceneForbidden(uint8_t mask) {
  return FSceneSet && FSceneSet->IsForbidden(Player->MapNo, mask);
}
void StandFromPrayer() {
  if (Player->Action == PrayerAction) Player->DoAction(RequestStandAction);
}
// The player of the clicked index; null when none stands there.
TPlayers* ClickedPlayer() {
  // A non-null result also proves that Player and HumManage exist, and several requests rely on
  // that instead of testing again. A negative click index reads slot 0.
  if (!Player || !HumManage) return nullptr;
  return Players[size_t(std::max(HumManage->ClickIndex, 0))];
}
TMapNpc* ClickedMapNpc() {
  return Player && HumManage ? MapNpcAt(HumManage->ClickIndex) : nullptr;
}
// The id a PK goes against: the team leader for a member of another team; false (with the text)
// for a member of the own team.
bool PkTargetId(const TBasePlayer& target, int32_t& id) {
  if (target.TeamState == TeamMember) {
    // RefuseRequest returns true, so this shows the text and returns false. The id is left unset,
    // and callers must not use it then.
    if (target.LeaderId == Player->Id) return !RefuseRequest("ไม่สามารถ pk สมาชิกกลุ่มตนเอง", 1000);
    id = target.LeaderId;
  } else {
    id = target.Id;
  }
  return true;
}
// Any team state other than 0 leads to the leader's id, while PkTargetId does so just for state 2.
int32_t LeaderOrSelf(const TBasePlayer& target) {
  return target.TeamState != 0 ? target.LeaderId : target.Id;
}
// Whether a point lies in the preparation zone of its side of siege city c: side 1 on the near
// side of boundary 3, side 2 on the far side of boundary 1; side 0 has none.
bool InPreparationZone(int32_t x, int32_t y, uint8_t c, uint8_t side) {
  if (side == 0 || !FCtrl) return false;
  return side == 1 ? FCtrl->TestLineSide(x, y, 3, c) == 0 : FCtrl->TestLineSide(x, y, 1, c) == 1;
}
// The first tests of a PK on a siege or event map: a target that only watches, a sky god, the own
// team; the id the PK goes against.
bool SiegePkTarget(const TPlayers& t, int32_t& id) {
  if (t.FightState == WatchingMode && RefuseRequest("ฝ่ายตรงข้ามอยู่ระหว่างชมการต่อสู้,ไม่สามารถ PK", 1500))
    return false;
  if (SkyGod(t) && RefuseRequest("ไม่สามารถ Pk เทพสวรรค์", 1000)) return false;
  return PkTargetId(t, id);
}
// Passes nothing but the sub code. The target is kept in RequestId, RequestIndex and RequestKind,
// so a caller has to fill the ones its request needs before calling this.
void Send(uint8_t subCode) {
  if (FConnect) FConnect->Send(11, subCode);
}
}  // namespace

// A cross-server refuses even before there is a player; after that a missing player counts as
// allowed, since no map can be tested.
bool TFightManage::AutoFightAllowedHere() const {
  if (IsCrossServerNumber(ServerNo)) return false;
  if (!Player) return true;
  if (Player->EventFightMode != 0) return false;
  for (uint16_t map : NoAutoFightMaps)
    if (Player->MapNo == map) return false;
  return !(CityManage && CityManage->FindCity(Player->MapNo, SiegeCityMode) != 0);
}

// The tests run in order and the first that applies shows its text and ends the request, so their
// order decides what the player reads. The request fields are written after the last test, and a
// refusal leaves the earlier target in place.
void TFightManage::RequestPKGeneral() {
  if (MouseMode != 1) return;
  TMapNpc* npc = ClickedMapNpc();
  if (!npc) return;
  const char* general = "สถานที่นี้ห้าม PK ขุนพล";
  if (OnRequestMap(NoGeneralPkMaps) && RefuseRequest(general, 1200)) return;
  if (IsCrossServerNumber(ServerNo) && RefuseRequest(general, 1200)) return;
  if (OnRequestMap({10994}) && RefuseRequest(general, 1200)) return;
  if (Player->IsCultivationMap() && RefuseRequest("ฉากบำเพ็ญพรตห้าม PK", 1200)) return;
  if (Player->IsNoPkMap() && RefuseRequest("ห้าม PK", 1200)) return;
  if (CityOf(GuardedCityMode) != 0 && RefuseRequest(general, 1500)) return;
  if (Player->PkFlag != 0 && RefuseRequest(general, 1500)) return;
  if (OnRequestMap({12180, 12911}) && RefuseRequest(general, 1500)) return;
  if (PkSceneForbidden(1) && RefuseRequest(general, 1500)) return;
  // Comes after the refusals, so that a refused request does not interrupt a prayer.
  StandFromPrayer();
  RequestId = npc->Id;
  RequestIndex = uint16_t(HumManage->ClickIndex);
  RequestKind = 3;
  Send(2);
}

// Handles PK outside events and siege cities. In those places it returns without a text, because
// RequestEventPK and RequestSiegePK answer the same click.
void TFightManage::RequestPK() {
  if (MouseMode != 1) return;
  TPlayers* t = ClickedPlayer();
  if (!t || Player->EventFightMode != 0 || CityOf(SiegeCityMode) != 0) return;
  const char* player = "สถานที่นี้ห้าม PK ผู้เล่น";
  if (Player->PkFlag != 0 && RefuseRequest(player, 1200)) return;
  // Cleared before the remaining tests, so a refusal from here on leaves no earlier target behind.
  RequestId = 0;
  RequestIndex = 0;
  if (TargetTooFar(*t) && RefuseRequest("ระยะห่างไกลเกินไป", 1500)) return;
  if (t->FightState == WatchingMode && RefuseRequest("ฝ่ายตรงข้ามอยู่ระหว่างชมการต่อสู้,ไม่สามารถ PK", 1500))
    return;
  if (SkyGod(*t) && RefuseRequest("ไม่สามารถ Pk เทพสวรรค์", 1000)) return;
  // Without the option form the switch is not known and does not refuse.
  if (Hx_OptionForm && Hx_OptionForm->ServerSwitch1 == 0 &&
      RefuseRequest("สวิทช์ PK ปิดอยู่ ไม่สามารถ PK ผู้เล่น", 1000))
    return;
  if (t->StallOpen != 0 && RefuseRequest("ไม่สามารถ PK ผู้ตั้งแผง", 1000)) return;
  if ((OnRequestMap({10991, 49909, 10994}) || IsCrossServerNumber(ServerNo) ||
       Player->IsNoPkMap()) &&
      RefuseRequest(player, 1200))
    return;
  if (Player->IsCultivationMap() && RefuseRequest("ฉากบำเพ็ญพรตห้าม PK", 1200)) return;
  if (CityOf(GuardedCityMode) != 0 && RefuseRequest(player, 1500)) return;
  if (OnRequestMap({12180, 12911}) && RefuseRequest(player, 1500)) return;
  if (PkSceneForbidden(1) && RefuseRequest(player, 1500)) return;
  int32_t id = 0;
  if (!PkTargetId(*t, id)) return;
  RequestId = id;
  StandFromPrayer();
  // A team member may carry a leader id of 0, and nothing is sent for it.
  if (RequestId == 0) return;
  RequestKind = 2;
  Send(2);
}

// Watching needs a target that is in a fight but, unlike joining, no nearness. For a team member
// the leader's id is sent.
void TFightManage::RequestWatch() {
  if (MouseMode != 3) return;
  TPlayers* t = ClickedPlayer();
  if (!t || t->FightState == 0) return;
  if (GuardsWatchTower() && RefuseRequest("เฝ้ารักษาอยู่ที่หอระวังภัย ไม่สามารถชมการต่อสู้", 2000)) return;
  RequestId = LeaderOrSelf(*t);
  RequestIndex = 0;
  RequestKind = 4;
  Send(2);
}

void TFightManage::RequestJoin() {
  if (MouseMode != 4) return;
  TPlayers* t = ClickedPlayer();
  if (!t || t->FightState == 0) return;
  if (TargetTooFar(*t) && RefuseRequest("ระยะห่างไกลเกินไป", 1500)) return;
  RequestId = LeaderOrSelf(*t);
  const char* place = "สถานที่นี้ห้ามเข้าร่วมต่อสู้";
  if (OnRequestMap({10991, 49909}) && RefuseRequest(place, 1200)) return;
  if (IsCrossServerNumber(ServerNo) && RefuseRequest(place, 1200)) return;
  // On a siege map a player still inside the preparation zone of its own side may not join. A
  // result of 0 from CityOf means no siege city, and the zone is then not tested.
  if (const uint8_t c = CityOf(SiegeCityMode);
      c != 0 && CityManage &&
      InPreparationZone(Player->X, Player->Y, c, CityManage->SideOf(Player->OrganNo)) &&
      RefuseRequest("อยู่ในเขตเตรียมตัว,ไม่สามารถเข้าร่วมต่อสู้ ", 2000))
    return;
  if (GuardsWatchTower() && RefuseRequest("เฝ้ารักษาหอระวังภัย ไม่สามารถเข้าร่วมต่อสู้", 2000)) return;
  if (PkSceneForbidden(4) && RefuseRequest(place, 1200)) return;
  StandFromPrayer();
  RequestIndex = 0;
  RequestKind = 5;
  Send(2);
}

// Uses sub code 3 and leaves RequestKind as it was. The index is sent along with the id because
// map NPCs are looked up by index.
void TFightManage::RequestJoinMapNpc() {
  if (MouseMode != 4) return;
  TMapNpc* npc = ClickedMapNpc();
  if (!npc || npc->FightState == 0) return;
  RequestId = npc->Id;
  RequestIndex = uint16_t(HumManage->ClickIndex);
  Send(3);
}

// Answers a plain click, mouse mode 0, while the siege flag is set. A target on the own side or
// out of reach is passed over without a text, since such a click need not have been meant as an
// attack.
void TFightManage::RequestPKPlayer() {
  if (MouseMode != 0 || !Player || Player->SiegeFlag == 0) return;
  TPlayers* t = ClickedPlayer();
  if (!t) return;
  int32_t id = 0;
  if (!SiegePkTarget(*t, id)) return;
  RequestId = id;
  if (!CityManage || CityManage->SideOf(t->OrganNo) == CityManage->SideOf(Player->OrganNo) ||
      TargetTooFar(*t))
    return;
  RequestKind = 9;
  RequestIndex = 0;
  if (RequestId != 0) Send(8);
}

void TFightManage::RequestSiegePK() {
  if (MouseMode != 1 || !Player) return;
  const uint8_t c = CityOf(SiegeCityMode);
  TPlayers* t = ClickedPlayer();
  if (c == 0 || !t) return;
  int32_t id = 0;
  if (!SiegePkTarget(*t, id)) return;
  RequestId = id;
  if (TargetTooFar(*t) && RefuseRequest("ระยะห่างไกลเกินไป", 1500)) return;
  const uint8_t own = CityManage ? CityManage->SideOf(Player->OrganNo) : 0;
  const uint8_t other = CityManage ? CityManage->SideOf(t->OrganNo) : 0;
  // Opposite sides fight as kind 9 and equal sides as kind 14. The preparation zones are tested
  // for equal sides alone, first for the target and then for the own player. If both sides are 0
  // there is no zone, and the request goes out as kind 14.
  if (own != other) {
    RequestKind = 9;
  } else {
    RequestKind = 14;
    if (InPreparationZone(t->X, t->Y, c, own) &&
        RefuseRequest("ไม่สามารถ PK ผู้เล่นที่อยู่ในเขตเตรียมตัว", 2000))
      return;
    if (InPreparationZone(Player->X, Player->Y, c, own) &&
        RefuseRequest("อยู่ในเขตเตรียมตัว,ไม่สามารถ PK", 2000))
      return;
  }
  RequestIndex = 0;
  if (RequestId != 0) Send(8);
}

// Needs event mode 2; other nonzero modes send nothing, as RequestPK turns them away too. Both the
// plain and the PK mouse mode work here, and a target out of reach is ignored without a text.
void TFightManage::RequestEventPK() {
  if (!Player || Player->EventFightMode != 2 || (MouseMode != 0 && MouseMode != 1)) return;
  TPlayers* t = ClickedPlayer();
  if (!t) return;
  if (SkyGod(*t) && RefuseRequest("ไม่สามารถ Pk เทพสวรรค์", 1000)) return;
  int32_t id = 0;
  if (!PkTargetId(*t, id)) return;
  RequestId = id;
  if (TargetTooFar(*t)) return;
  if (RequestId == 0) return;
  RequestKind = 21;
  RequestIndex = 0;
  Send(10);
}

// Starts a fight with the NPC as kind 10. Distance is tested here, while the join and watch
// requests below go out from any distance.
void TFightManage::RequestFightNpc(int32_t index) {
  const TGarNpc* npc = Player ? NpcHumans[size_t(std::max(index, 0))] : nullptr;
  if (!npc || TargetTooFar(*npc)) return;
  RequestKind = 10;
  RequestId = npc->Id;
  RequestIndex = uint16_t(index);
  Send(8);
}

// The join flag chooses the refusal text and nothing else; what the server is asked for lies in
// the kind. The callers use 11 to join and 12 to watch an NPC's fight, 19 to join and 18 to watch
// an object's. The fields are written after the guard test, so a refusal keeps the earlier
// request.
void TFightManage::RequestCharacterFight(uint8_t kind, int32_t id, int32_t index, bool join) {
  if (GuardsWatchTower()) {
    RefuseRequest(
        join ? "เฝ้ารักษาหอระวังภัย ไม่สามารถเข้าร่วมต่อสู้" : "เฝ้ารักษาอยู่ที่หอระวังภัย ไม่สามารถชมการต่อสู้", 2000);
    return;
  }
  RequestKind = kind;
  RequestId = id;
  RequestIndex = uint16_t(index);
  Send(8);
}

void TFightManage::RequestJoinNpcFight(int32_t index) {
  if (const TGarNpc* npc = Player ? NpcHumans[size_t(std::max(index, 0))] : nullptr)
    RequestCharacterFight(11, npc->Id, index, true);
}
void TFightManage::RequestWatchNpcFight(int32_t index) {
  if (const TGarNpc* npc = Player ? NpcHumans[size_t(std::max(index, 0))] : nullptr)
    RequestCharacterFight(12, npc->Id, index, false);
}
void TFightManage::RequestJoinObjectFight(int32_t index) {
  if (const TForeignNpc* o = Player ? ObjectHumans[size_t(std::max(index, 0))] : nullptr)
    RequestCharacterFight(19, o->Id, index, true);
}
void TFightManage::RequestWatchObjectFight(int32_t index) {
  if (const TForeignNpc* o = Player ? ObjectHumans[size_t(std::max(index, 0))] : nullptr)
    RequestCharacterFight(18, o->Id, index, false);
}
