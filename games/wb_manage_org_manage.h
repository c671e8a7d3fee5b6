#pragma once
// TNz_WBManageOrgManage: the battle army ranking window (global
// Nz_WBManageOrgManage, made by the start-up loader).
#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests, and what its server messages
// change.
class TNz_WBManageOrgManage : public TPx_Form {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevNoArmy(const std::string&) {}
  void RevRanking(const std::string&) {}
};

extern TNz_WBManageOrgManage* Nz_WBManageOrgManage;
