#pragma once
// TUb_SkyWarpMenu: sky teleport menu, opened by using its item from the bag; the teleport menu's
// destinations without the mechanism box's running time (global Ub_SkyWarpMenu, made by the
// start-up loader).
#include "games/warp_menu.h"

class TUb_SkyWarpMenu : public TUb_WarpMenu {
 public:
  TUb_SkyWarpMenu();

  TPx_FixedButton* EscButton = nullptr;  // child

  void SelectDest(uint16_t record) override;
  void RevWarp(const std::string& data) override;
  void SendWarp() override;
};

extern TUb_SkyWarpMenu* Ub_SkyWarpMenu;
