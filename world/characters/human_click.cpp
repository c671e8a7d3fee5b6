// A click on a character, by the kind the manager decoded from its picking
// id, and the waypoints drawn for testing.
#include <cstdlib>

#include "core/identity_window.h"
#include "core/main_window.h"
#include "core/wire_transport.h"
#include "platform/codepage.h"
#include "social/city_manage.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/human.h"
#include "world/events/event_manage.h"
#include "world/player/player.h"
#include "world/rights.h"

namespace {
constexpr int32_t NearDistance = 150;
constexpr int32_t NearDistanceWide = 250;  // on map 10991
constexpr int32_t TooFarMs = 1500;

// A click on an event NPC: near ones talk, far ones are walked to when the
// city knows them.
void ClickEventNpc(THuman& npc) {
  TPlayer& p = *Player;
  const uint8_t rights = RightClassOfId(p.Id);
  if (rights >= 5 && rights <= 8) return;
  const int32_t reach = p.MapNo == 10991 ? NearDistanceWide : NearDistance;
  const bool near = std::abs(npc.X - p.X) <= reach && std::abs(npc.Y - p.Y) <= reach;
  if (!near) {
    if (CityManage && CityManage->FindCity(uint16_t(npc.Id), 9) != 0)
      p.WalkTo();
    else if (Px_MsgPanel)
      Px_MsgPanel->ShowMessage(cp874("ระยะห่างไกลเกินไป"), TooFarMs);
    return;
  }
  if (MouseMode == 0 && p.Idle && EventManage) EventManage->MouseDown();
}
}  // namespace

// Not built yet: the actions of the other kinds (the shortcut bar's use on self and on a general,
// the offers to party, fight, trade, friend, staff and organisation requests by mouse mode, riding
// a follower, chariots, object characters and the cart window); a click on them only selects.
void THuman::Click() {
  Selected = 1;
  if (!Player || !HumManage) return;
  if (Px_Undeviating && Px_Undeviating->Visible) return;
  TPlayer& p = *Player;
  const THumManage& m = *HumManage;
  if (p.LakeBattleRole == 2) {
    if (m.ClickKind == PickSelf || m.ClickIndex != 0) {
      p.WaterTargetIndex = m.ClickIndex;
      p.WaterTargetKind = m.ClickKind;
    }
    return;
  }
  if (m.ClickKind == PickEventNpc) ClickEventNpc(*this);
}

void THuman::DrawOverlay() {
  DrawPath();
}

// Not built yet: the waypoint numbers and lines; nothing is drawn while the path display is on.
void THuman::DrawPath() const {}
