#pragma once
// TTq_BankUpgradeMenu: the bank upgrade's confirmation (global
// Tq_BankUpgradeMenu, made by the start-up loader). The item bank's upgrade
// question binds its OK to Upgrade, which checks the upgrade card and the
// money before asking the server (30/3).
#include <cstdint>

#include "ui/form.h"

class TPx_Button;
class TPx_Editor;

class TTq_BankUpgradeMenu : public TPx_Form {
 public:
  TTq_BankUpgradeMenu();

  static constexpr uint16_t UpgradeCard = 31093;

  TPx_Editor* TextBox = nullptr;
  TPx_Button* OkButton = nullptr;
  TPx_Button* CancelButton = nullptr;

  // The price of the next upgrade from the bank's level.
  static int32_t Cost(int32_t level);
  void Upgrade();
};

extern TTq_BankUpgradeMenu* Tq_BankUpgradeMenu;
