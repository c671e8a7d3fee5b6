// World presence: characters entering, walking, moving, changing map; character details and
// statistics.
#include <string>

#include "core/dispatch_cases.h"
#include "core/mouse_records.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "games/water_manage.h"
#include "hud/input_bar.h"
#include "hud/officer_view.h"
#include "platform/clock.h"
#include "social/ally_list_form.h"
#include "social/army_list.h"
#include "social/icq_list.h"
#include "social/membership.h"
#include "social/organ_manage.h"
#include "world/characters/follow_npc.h"
#include "world/characters/gar_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/human.h"
#include "world/characters/players.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/events/event_manage.h"
#include "world/map/map.h"
#include "world/map/map_frame.h"
#include "world/player/player.h"
#include "world/sky/cloud_manage.h"
#include "world/sky/effect_manage.h"

namespace {
// The local player enters its map: the first entry into the world, or a
// move to another map.
void EnterLocal(const std::string& data) {
  const TLookFields m = TWHumManage::ReadEnterMessage(data);
  TPlayer& p = *Player;
  p.TakeMapEntry(m);
  if (WaterManage) WaterManage->UpdateSeaLayout();
  if (EffectManage) EffectManage->SetMapWeather(m.MapNo);

  p.PlaceAt(m.X, m.Y);
  p.SetSceneMode();
  if (FCtrl) FCtrl->EnterMap();
  if (Map) Map->CenterOn(m.X, m.Y);
  p.PlaceAt(m.X, m.Y);
  p.SetCart(m.CartKind, m.CartVariant);
  p.JumpWithFollowers(m.X, m.Y);

  // Only the open maps of scene mode 0 (the multiples of 1000) lie under clouds.
  if (p.SceneMode == 0 && CloudManage) {
    CloudManage->Build();
    CloudManage->SetDirection(32);
    CloudManage->SetSpeed(3);
  }
}

// The lists that show where a friend, an army member or an ally is.
void RefreshListsOf(int32_t id) {
  if (IsFriend(id) && Vu_ICQList) Vu_ICQList->RefreshPage();
  if (IsArmyMember(id) && Px_ArmyList && Px_ArmyList->Visible) Px_ArmyList->Refresh();
  if (OrganManage && OrganManage->IsAllyLeader(uint32_t(id)) && Px_AllyListForm &&
      Px_AllyListForm->Visible)
    Px_AllyListForm->Refresh();
}

// Another player enters the map (code 3) or comes into view (code 4); the
// cache has taken its look already. Both bodies have the same layout.
void EnterOther(const std::string& data, int32_t id, bool enters) {
  TBodyReader in = BodyAt(data, 10);
  const uint16_t mapNo = in.U16();
  const uint16_t x = in.U16();
  const uint16_t y = in.U16();
  if (enters) RefreshListsOf(id);
  if (!Player || mapNo != Player->MapNo || !HumManage) return;

  TPlayers* entered = HumManage->EnterPlayer(id);
  if (!entered) return;
  TPlayers& h = *entered;
  h.PlaceAt(x, y);
  if (enters) h.SetSceneMode();
  h.SetCart(h.CartKind, h.CartVariant);
  h.JumpWithFollowers(x, y);
  h.ApplyStaffLook();
}

// Message 3: a character enters the map.
void RevEnterMap(const std::string& data) {
  const int32_t id = BodyAt(data, 1).I32();
  // The first character message after the login names the local player.
  if (FCtrl && FCtrl->LoggedIn == 0) {
    if (Player) Player->Id = Player->AccountNumber;
    FCtrl->LoggedIn = 1;
  }
  if (IsLocalPlayerId(id)) {
    EnterLocal(data);
    return;
  }
  // About another player, message 3 has the layout of message 4.
  if (WHumManage) WHumManage->AddFromMessage(data);
  EnterOther(data, id, true);
}

// Message 4: another player comes into view.
void RevComeIntoView(const std::string& data) {
  const int32_t id = BodyAt(data, 1).I32();
  if (WHumManage) WHumManage->AddFromMessage(data);
  EnterOther(data, id, false);
}

// Message 5/10: a player of the map rose a level.
void RevLevelUp(const std::string& data) {
  if (HumManage) HumManage->ReceiveLevelUp(BodyAt(data, 2).I32());
}

// Message 5/4: the world is ready to be drawn and clicked.
void RevWorldReady(const std::string&) {
  if (HumManage) HumManage->WorldReady = true;
  if (Player) Player->ActionStamp = GetTickCount();
  if (MouseInfo) MouseInfo->SetWorldCursor(0);
}

// Message 6/1: another player walks.
void RevWalk(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const int32_t id = in.I32();
  const uint8_t direction = in.U8();
  const uint16_t x = in.U16();
  const uint16_t y = in.U16();
  if (Player && !Player->TakesWalkOf(id)) return;
  if (!HumManage) return;
  TPlayers* h = HumManage->OnMap(id);
  if (!h) return;
  h->SetWalkTarget(x, y);
  h->RestPose = uint8_t(direction + 8);
  h->GoalCellX = x / 20;
  h->GoalCellY = y / 20;
  h->PlanPath();
  h->FaceTarget();
}

// Message 6/2: the server stops the local player.
void RevStopped(const std::string&) {
  if (Player) Player->StopWalk(1);
}

// Places a character of the player table after the cache gave it its fields.
void PlaceFromCache(int32_t id, int32_t x, int32_t y, bool clearWalk) {
  if (!HumManage) return;
  TPlayers* h = HumManage->OnMap(id);
  if (!h) return;
  if (WHumManage) WHumManage->FillHuman(id, h);
  if (clearWalk) {
    h->WaypointCount = 0;
    h->WaypointIndex = 0;
  }
  h->PlaceAt(x, y);
  h->SetSceneMode();
  h->SetCart(h->CartKind, h->CartVariant);
  h->JumpWithFollowers(x, y);
  h->ApplyStaffLook();
}

// Message 7: a character is placed on its map.
void RevPlace(const std::string& data) {
  TBodyReader in = BodyAt(data, 1);
  const int32_t id = in.I32();
  const uint16_t mapNo = in.U16();
  const uint16_t x = in.U16();
  const uint16_t y = in.U16();
  if (IsLocalPlayerId(id)) {
    TPlayer& p = *Player;
    p.WaypointCount = 0;
    p.WaypointIndex = 0;
    p.MapNo = mapNo;
    if (Map) Map->CenterOn(x, y);
    p.PlaceAt(x, y);
    p.JumpWithFollowers(x, y);
    return;
  }
  if (HumManage) HumManage->AddCachedPlayer(id);
  PlaceFromCache(id, x, y, true);
}

struct TStatChange {
  uint8_t Code;
  int32_t Amount;
  int32_t Second;
};

TStatChange ReadStatChange(TBodyReader& in) {
  TStatChange c;
  c.Code = in.U8();
  const uint8_t sign = in.U8();
  c.Amount = TFConnect::SignedAmount(sign, in.I32());
  c.Second = in.I32();
  return c;
}

// Message 8/1: a statistic of the local player.
void RevOwnStat(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const TStatChange c = ReadStatChange(in);
  if (Player) Player->ChangeOwnStat(c.Code, c.Amount, c.Second);
}

// Message 8/2: a statistic of one of the local player's followers.
void RevFollowerStat(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  if (in.U8() != 4) return;
  const uint16_t index = in.U16();
  const TStatChange c = ReadStatChange(in);
  if (Player) Player->ChangeFollowerStat(index, c.Code, c.Amount, c.Second);
}

// Message 8/3: a statistic of another player in the world-player cache.
void RevWorldPlayerStat(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const int32_t id = in.I32();
  const TStatChange c = ReadStatChange(in);
  if (!WHumManage) return;
  if (TWorldPlayer* w = WHumManage->GetById(id)) w->SetStat(c.Code, c.Amount);
}

// 8/4: a statistic of a war chariot.
void RevChariotStat(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint8_t index = in.U8();
  const uint8_t code = in.U8();
  const int32_t value = in.I32();
  if (HumManage && ChariotIndexKnown(index)) HumManage->ReceiveChariotStat(index, code, value);
}

// Message 12: a character changes map; the local player enters an event map.
void RevChangeMap(const std::string& data) {
  TBodyReader in = BodyAt(data, 1);
  const int32_t id = in.I32();
  const uint16_t mapNo = in.U16();
  const uint16_t x = in.U16();
  const uint16_t y = in.U16();
  const uint16_t sceneIndex = in.U16();
  if (IsLocalPlayerId(id)) {
    if (!FConnect) return;
    FConnect->PendingMapNo = mapNo;
    FConnect->PendingX = x;
    FConnect->PendingY = y;
    FConnect->PendingCharId = id;
    FConnect->PendingSceneIndex = sceneIndex;
    // Without the event engine nothing would ever release the hold.
    if (EventManage) {
      EventManage->EntryPending = 1;
      if (FCtrl) FCtrl->DispatchHold = 1;
    }
    if (HumManage) HumManage->WorldReady = false;
    FConnect->EnterPendingEventMap();
    return;
  }
  if (WHumManage) WHumManage->SetMap(id, mapNo);
  if (HumManage) {
    if (Player && mapNo == Player->MapNo)
      HumManage->AddCachedPlayer(id);
    else
      HumManage->RemovePlayer(id);
  }
  PlaceFromCache(id, x, y, false);
}

constexpr TSubCodeCase WorldSubCodes[] = {
    {5, 0, To<&HumManage, &THumManage::ReceiveEquipment>},
    {5, 1, To<&WHumManage, &TWHumManage::ApplyEquipChange>},
    {5, 2, To<&WHumManage, &TWHumManage::ApplyEquipChange>},
    {5, 3, To<&Player, &TPlayer::ReceiveFullStatus>},
    {5, 4, RevWorldReady},
    {5, 5, To<&HumManage, &THumManage::ReceiveTransform>},
    {5, 6, To<&Ym_OfficerView, &TYm_OfficerView::SetPostsFromServer>},
    {5, 8, To<&WHumManage, &TWHumManage::SetExtraByte>},
    {5, 9, To<&HumManage, &THumManage::ReceiveFollowerReload>},
    {5, 10, RevLevelUp},
    {6, 1, RevWalk},
    {6, 2, RevStopped},
    {8, 1, RevOwnStat},
    {8, 2, RevFollowerStat},
    {8, 3, RevWorldPlayerStat},
    {8, 4, RevChariotStat},
    {8, 5, To<&Player, &TPlayer::RevShipSlots>},
    {8, 6, To<&Player, &TPlayer::RevShipValue>},
    {8, 7, To<&Player, &TPlayer::RevShipStats>},
    {8, 8, To<&HumManage, &THumManage::ReceiveBlessingBowl>},
};
constexpr TCodeCase WorldCodes[] = {
    {3, RevEnterMap},
    {4, RevComeIntoView},
    {7, RevPlace},
    {12, RevChangeMap},
};
}  // namespace

TDispatchCases WorldCases() {
  return {WorldCodes, WorldSubCodes};
}
