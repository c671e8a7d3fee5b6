// A click on a character, by the kind the manager decoded from its picking
// id, and the waypoints drawn for testing.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/identity_window.h"
#include "core/main_window.h"
#include "core/wire_transport.h"
#include "fight/fight_manage.h"
#include "games/cart_select_form.h"
#include "hud/gm_form.h"
#include "hud/hot_key_form.h"
#include "items/trade_fnpc_manage.h"
#include "items/trade_manage.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "platform/display.h"
#include "social/city_manage.h"
#include "social/icq_list.h"
#include "social/organ_manage.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/human.h"
#include "world/characters/team_manage.h"
#include "world/events/event_manage.h"
#include "world/map/map.h"
#include "world/player/player.h"
#include "world/rights.h"

namespace {
constexpr int32_t NearDistance = 150;
constexpr int32_t NearDistanceWide = 250;  // on map 10991
constexpr int32_t HumanTooFarMs = 1500;

// A click on an event NPC: near ones talk, far ones are walked to when the
// city knows them.
void ClickEventNpc(THuman& npc) {
  TPlayer& p = *Player;
  const uint8_t rights = RightClassOfId(p.Id);
  if (rights >= 5 && rights <= 8) return;
  const int32_t reach = p.MapNo == 10991 ? NearDistanceWide : NearDistance;
  const bool near = std::abs(npc.X - p.X) <= reach && std::abs(npc.Y - p.Y) <= reach;
  if (near && FightManage) {
    FightManage->RequestPKGeneral();
    FightManage->RequestJoinMapNpc();
  }
  if (!near) {
    if (CityManage && CityManage->FindCity(uint16_t(npc.Id), 9) != 0)
      p.WalkTo();
    else if (Px_MsgPanel)
      Px_MsgPanel->ShowMessage(cp874("ระยะห่างไกลเกินไป"), HumanTooFarMs);
    return;
  }
  if (MouseMode == 0 && p.Idle && EventManage) EventManage->MouseDown();
}

// A fight request on the clicked player; each request tests the mouse mode itself.
void AskFight(void (TFightManage::*request)()) {
  if (FightManage) (FightManage->*request)();
}
void ActAsStaff(void (TVu_GMForm::*command)(int32_t), const THuman& target) {
  if (Vu_GMForm) (Vu_GMForm->*command)(target.Id);
}

// What a click on another player offers, by mouse mode, in the order the
// offers are made; one mode may offer more than one request.
struct TPlayerOffer {
  uint8_t Mode;
  void (*Act)(const THuman& target, int32_t slot);
};
constexpr TPlayerOffer PlayerOffers[] = {
    {2,
     [](const THuman& t, int32_t) {
       if (TeamManage) TeamManage->RequestJoin(t.Id);
     }},
    {16,
     [](const THuman& t, int32_t) {
       if (TeamManage) TeamManage->Invite(t.Id);
     }},
    {1, [](const THuman&, int32_t) { AskFight(&TFightManage::RequestPK); }},
    {4, [](const THuman&, int32_t) { AskFight(&TFightManage::RequestJoin); }},
    {15,
     [](const THuman& t, int32_t slot) {
       if (t.FightState == 0 && Px_HotKeyForm) Px_HotKeyForm->UseOnMapCharacter(slot);
     }},
    {3, [](const THuman&, int32_t) { AskFight(&TFightManage::RequestWatch); }},
    {9,
     [](const THuman&, int32_t) {
       if (TradeManage) TradeManage->RequestTrade();
     }},
    {10,
     [](const THuman&, int32_t) {
       if (TradeFNpcManage) TradeFNpcManage->RequestTrade();
     }},
    {5,
     [](const THuman&, int32_t) {
       if (Vu_ICQList) Vu_ICQList->AddCloseFriend();
     }},
    {6, [](const THuman& t, int32_t) { ActAsStaff(&TVu_GMForm::AskQuestion, t); }},
    {7, [](const THuman& t, int32_t) { ActAsStaff(&TVu_GMForm::MutePlayer, t); }},
    {8, [](const THuman& t, int32_t) { ActAsStaff(&TVu_GMForm::UnmutePlayer, t); }},
    {18,
     [](const THuman&, int32_t) {
       if (OrganManage) OrganManage->InviteMember();
     }},
    {0, [](const THuman&, int32_t) { AskFight(&TFightManage::RequestPKPlayer); }},
    {1, [](const THuman&, int32_t) { AskFight(&TFightManage::RequestSiegePK); }},
    {0, [](const THuman&, int32_t) { AskFight(&TFightManage::RequestEventPK); }},
    {1, [](const THuman&, int32_t) { AskFight(&TFightManage::RequestEventPK); }},
};

// Offers the click to the first `count` offers that act in the current mode.
void OfferPlayerClick(const THuman& target, int32_t slot, size_t count = std::size(PlayerOffers)) {
  for (size_t k = 0; k < count; ++k)
    if (PlayerOffers[k].Mode == MouseMode) PlayerOffers[k].Act(target, slot);
}
constexpr size_t PartyOffers = 2;  // the join request and the invitation come first

// A click on one of the local player's followers.
void ClickFollower(THuman& follower, int32_t slot) {
  if (follower.FightState == 0 && MouseMode == 15 && Px_HotKeyForm)
    Px_HotKeyForm->UseOnGeneral(slot);
  if (Player->FollowerIndexOfId(follower.Id) != 0) follower.AskRide(slot, Player);
}
}  // namespace

void THuman::Click() {
  Selected = 1;
  if (!Player || !HumManage) return;
  if (Px_Undeviating && Px_Undeviating->Visible) return;
  TPlayer& p = *Player;
  const THumManage& m = *HumManage;
  if (p.MapMode == 2) {
    if (m.ClickKind == PickPlayer) OfferPlayerClick(*this, m.ClickIndex, PartyOffers);
    if (m.ClickKind == PickSelf)
      SetWaterTargetSelf();
    else
      SetWaterTarget();
    return;
  }
  switch (m.ClickKind) {
    case PickSelf:
      if (Px_HotKeyForm) Px_HotKeyForm->UseOnSelf();
      break;
    case PickPlayer:
      OfferPlayerClick(*this, m.ClickIndex);
      break;
    case PickEventNpc:
      ClickEventNpc(*this);
      break;
    case PickFollower:
      ClickFollower(*this, m.ClickIndex);
      break;
    case PickNpc:
      ClickChariot();
      ClickNpcActions();
      break;
    case PickObject:
      ClickNpcActions();
      break;
    case PickCart:
      if (Lv_CartSelectForm) Lv_CartSelectForm->Show();
      break;
    default:
      break;
  }
}

namespace {
constexpr uint16_t PathColour = 65535;
constexpr int32_t PathNumberLift = 18;

// A straight line of pixels on a locked surface, clipped to it.
void PlotLine(uint16_t* bits, int32_t pitch, int32_t w, int32_t h, int32_t x0, int32_t y0,
              int32_t x1, int32_t y1) {
  const int32_t dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int32_t sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int32_t err = dx + dy;
  // The longest line on the screen's span of world points is a few
  // thousand steps; the bound keeps a lying waypoint from running on.
  for (int32_t steps = 0; steps < 20000; ++steps) {
    if (x0 >= 0 && y0 >= 0 && x0 < w && y0 < h)
      bits[size_t(y0) * size_t(pitch / 2) + size_t(x0)] = PathColour;
    if (x0 == x1 && y0 == y1) return;
    const int32_t e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}
}  // namespace

void THuman::DrawPath() const {
  if (!FCtrl || FCtrl->PathDisplay == 0 || WaypointCount < 1 || !Form1 || !Form1->DXDraw1) return;
  TDirectDrawSurface* back = Form1->DXDraw1->Surface();
  if (!back) return;
  const int32_t viewX = Map ? Map->ViewX : 0;
  const int32_t viewY = Map ? Map->ViewY : 0;
  const int32_t count = std::min(WaypointCount, MaxWaypoints);
  uint16_t* bits = nullptr;
  int32_t pitch = 0;
  if (back->Lock(bits, pitch)) {
    for (int32_t k = 1; k < count; ++k) {
      const TWaypoint& a = Waypoints[size_t(k)];
      const TWaypoint& b = Waypoints[size_t(k + 1)];
      PlotLine(bits, pitch, back->Width(), back->Height(), a.X - viewX, a.Y - viewY, b.X - viewX,
               b.Y - viewY);
    }
    back->Unlock();
  }
  if (!TextRenderer) return;
  for (int32_t k = 1; k <= count; ++k) {
    const TWaypoint& w = Waypoints[size_t(k)];
    TPoint end{};
    TextRenderer->TextOut(w.X - viewX, w.Y - viewY - PathNumberLift, 0, PathColour, 0, 800, 16,
                          std::to_string(k), back, 0, end);
  }
}
