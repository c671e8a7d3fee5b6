#pragma once
// TWaterWarInnAskForm: the question whether to pay for restoring a ship's marines or gunpowder
// (global WaterWarInnAskForm, made by the start-up loader). The server asks it (36/19 with the
// kind and the cost); Yes sends 31/7 for the marines or 31/8 for the gunpowder.
#include <cstdint>

#include "ui/button.h"
#include "ui/form.h"
#include "ui/memo.h"
#include "ui/panel.h"

class TWaterWarInnAskForm : public TPx_Form {
 public:
  TWaterWarInnAskForm();

  TPx_panel TextPanel;
  TPx_Memo Memo;
  TPx_FixedButton YesButton;
  TPx_FixedButton NoButton;
  TPx_FixedButton SmallCloseButton;
  uint8_t Kind = 0;   // 1 marines, 2 gunpowder
  int32_t Value = 0;  // the cost

  // Stores what is asked about, words the question and shows it.
  void Ask(uint8_t kind, int32_t value);
  void YesClick();
  void Hide() override;
};

extern TWaterWarInnAskForm* WaterWarInnAskForm;
