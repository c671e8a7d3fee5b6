#pragma once
// TNz_Skillform: the developer's animation test window (global
// Nz_Skillform, made by the start-up loader): labelled number fields for an
// effect animation's values and an OK that plays the fight's second test
// effect on the current fighter. Nothing in the game opens it.
#include <array>
#include <cstdint>

#include "ui/button.h"
#include "ui/editor.h"
#include "ui/form.h"

class TNz_Skillform : public TPx_Form {
 public:
  TNz_Skillform();

  // The display priority, file name, speed, first, last and total page and brightness; nothing
  // reads them yet.
  std::array<TPx_Editor, 7> ParameterFields;
  TPx_Editor EffectField;
  TPx_FixedButton OkButton;
  TPx_FixedButton CancelButton;
  std::array<TPx_FixedButton, 2> SkillButtons;

  // In a fight, effect 257 on the current fighter's runner, aimed at the target place.
  void PlayTest();
  // The effect number field less 256, kept in SkillEffect, which nothing reads yet.
  void SkillClick(int32_t value);
  int32_t SkillEffect = 0;
  void Draw() override;
};

extern TNz_Skillform* Nz_Skillform;
