// A click on a character, by the kind the manager decoded from its picking
// id, and the waypoints drawn for testing.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/identity_window.h"
#include "core/main_window.h"
#include "core/wire_transport.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "platform/display.h"
#include "social/city_manage.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/human.h"
#include "world/events/event_manage.h"
#include "world/map/map.h"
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
