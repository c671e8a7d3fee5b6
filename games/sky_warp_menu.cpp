/*
 * Reuses the warp menu's Ask and RevWarpOf with selector 2, so that picking a destination, reading
 * the reply and sending the warp (68/2) all use this menu's own variant.
 */
#include "games/sky_warp_menu.h"

#include "core/protocol.h"
#include "platform/codepage.h"
#include "ui/window_parts.h"

TUb_SkyWarpMenu* Ub_SkyWarpMenu = nullptr;

TUb_SkyWarpMenu::TUb_SkyWarpMenu() {
  Name = "Ub_SkyWarpMenu";
  Top = 200;
  Left = 300;
  EscButton = MakeCloseButton(this, "btn_close", 20, 104, 70, 25, [this] { Hide(); });
  EscButton->SetHint(cp874("[ESC]"));
}

void TUb_SkyWarpMenu::SelectDest(uint16_t record) {
  Ask(2, record);
}

void TUb_SkyWarpMenu::RevWarp(const std::string& data) {
  RevWarpOf(2, data);
}

void TUb_SkyWarpMenu::SendWarp() {
  if (FConnect) FConnect->Send(68, 2);
}
