#pragma once
// TPx_ArmyList: the army member list window (global Px_ArmyList, made by the
// start-up loader).
#include <cstdint>
#include <vector>

#include "social/organ_manage.h"
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests; it keeps the member rows.
class TPx_ArmyList : public TPx_Form {
 public:
  // The member ids listed, as the army manager had them at the last refresh.
  std::vector<int32_t> Rows;
  void Refresh() {
    Rows.clear();
    if (!OrganManage) return;
    Rows = OrganManage->MemberIds();
  }
};

extern TPx_ArmyList* Px_ArmyList;
