#pragma once
// The army window (TPx_ArmyForm, global Px_ArmyForm), made by the start-up loader;
// it keeps emblem surfaces of its own.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "social/organ_manage.h"
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests and its emblem surfaces; it keeps
// what it shows of the army.
class TPx_ArmyForm : public TPx_Form {
 public:
  // Makes the emblem surfaces again after the display lost its surfaces.
  void RestoreSurfaces() {}
  // Not built yet: the emblem editor; clearing it changes nothing.
  void ClearEmblemEditor() {}
  // What the window shows of the army, as the army manager had it at the last refresh.
  size_t MemberCount = 0;
  double DissolveDate = 0.0;
  // Not built yet: the declaration memo; it only keeps its text (lines split by CR).
  std::string DeclarationMemo;
  // Not built yet: the emblem being edited, which request 39/18 uploads.
  std::array<uint8_t, 288> EditedEmblem{};
  void Refresh() {
    if (!OrganManage) return;
    MemberCount = OrganManage->MemberIds().size();
    DissolveDate = OrganManage->DissolveDate;
  }
};

extern TPx_ArmyForm* Px_ArmyForm;
