#pragma once
// TYm_PopHumanInfoForm: the character information pop-up beside the mouse while it rests on
// the figure of the items and equipment window (global Ym_PopHumanInfoForm, made by the
// start-up loader): name, HP, SP and four statistics. The items window fills and draws it.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"

class THuman;

class TYm_PopHumanInfoForm : public TPx_Form {
 public:
  TYm_PopHumanInfoForm();

  std::vector<std::string> Lines;
  uint8_t ColourMode = 0;  // 0 draws the lines in 65504, 1 in 64512

  // Fills the lines from a character and places the pop-up at the mouse, inside the screen;
  // stores the character's maxima as the formulas give them.
  void Fill(THuman& human);
  void Draw() override;
  void Hide() override;
};

extern TYm_PopHumanInfoForm* Ym_PopHumanInfoForm;
