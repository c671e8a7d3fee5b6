#pragma once
// TTq_ReturnConditionMenu: the return-condition window, four on/off switches over the
// mechanism box's ReturnFlags (global Tq_ReturnConditionMenu, made by the start-up loader).
#include <array>
#include <cstdint>

#include "ui/button.h"
#include "ui/form.h"

class TTq_ReturnConditionMenu : public TPx_Form {
 public:
  TTq_ReturnConditionMenu();

  std::array<int32_t, 5> Icons{};        // 1..4
  std::array<TPx_Button*, 5> Buttons{};  // 1..4
  TPx_FixedButton* CloseButton = nullptr;

  void Draw() override;
  // Turns a condition 1..4 of the box over.
  void Flip(int32_t i);
  void LockButtons();
  void UnlockButtons();
  void SetAllOn();
};

extern TTq_ReturnConditionMenu* Tq_ReturnConditionMenu;
