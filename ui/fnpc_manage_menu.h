#pragma once
// THx_FNpcManageMenu: the list of the local player's followers (global
// Hx_FNpcManageMenu, made by the start-up loader); a click on one opens the
// instruction menu for that general.
#include <cstdint>

#include "ui/form.h"

class TPx_Button;
class TPx_SelectText;

class THx_FNpcManageMenu : public TPx_Form {
 public:
  THx_FNpcManageMenu();

  TPx_SelectText* FollowerList;  // child
  TPx_Button* CloseButton;       // child

  // The followers' names in their walking order, the one chosen to fight
  // marked; rebuilt whenever the followers change.
  void RefreshList();

 private:
  void FollowerClick(int32_t index);
};

extern THx_FNpcManageMenu* Hx_FNpcManageMenu;
