#pragma once
// TTq_TacticsForm: siege tactics window, in which a commander of a city's defending army picks
// one of three tactics with the city's tactic item (request 41/3); its CanUse is asked by the item
// rules before every item use (global Tq_TacticsForm, made by the start-up loader).
#include <array>
#include <cstdint>

#include "ui/button.h"
#include "ui/form.h"

class TTq_TacticsForm : public TPx_Form {
 public:
  // The tactic items of the siege cities 1..5.
  static constexpr std::array<uint16_t, 5> TacticItems{54017, 54018, 54019, 54020, 54021};

  TTq_TacticsForm();

  std::array<TPx_FixedButton, 3> TacticButtons;  // 1..3
  TPx_FixedButton* EscButton = nullptr;          // child
  TPx_FixedButton* CloseButton = nullptr;        // child
  uint8_t Chosen = 0;

  // True when the item use must stop: a tactic item refused, or the window shown for it.
  bool CanUse(uint16_t itemId);
  void TacticClick(int32_t tactic);
  void Draw() override;
};

extern TTq_TacticsForm* Tq_TacticsForm;
