/*
 * Lays out a 140 by 140 pop-up in its constructor: two buttons side by side near the top, and a
 * closing one centred at left (140 - 64) / 2 = 38, top 107.
 */
#include "hud/icq_system.h"

#include "hud/menu_actions.h"
#include "ui/window_parts.h"

TVu_ICQSystem* Vu_ICQSystem = nullptr;

namespace {
constexpr int32_t IcqPopupSide = 140, IcqButtonW = 64, IcqButtonH = 28;
}

TVu_ICQSystem::TVu_ICQSystem() {
  SetupMenuPopup(*this, "Vu_ICQSystem", IcqPopupSide, IcqPopupSide);
  Buttons[0] = ModuleButton(*this, "ICQ", 5, 30, IcqButtonW, IcqButtonH, 70, 25, nullptr);
  Buttons[1] = ModuleButton(*this, "加入友", 74, 30, IcqButtonW, IcqButtonH, 70, 25, nullptr);
  Buttons[2] =
      ModuleButton(*this, "離開", (IcqPopupSide - IcqButtonW) / 2, IcqPopupSide - IcqButtonH - 5,
                   IcqButtonW, IcqButtonH, 70, 25, [this] { CloseClick(); });
}
