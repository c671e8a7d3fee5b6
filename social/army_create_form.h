#pragma once
// TPx_ArmyCreateForm: found-an-army dialog (global Px_ArmyCreateForm, made by the start-up
// loader): a name editor with OK and Cancel; OK (or Enter in the editor) asks the server to
// found an army under the name (39/1) once the noble rank and the forbidden-word checks pass.
#include <cstdint>
#include <string>

#include "ui/button.h"
#include "ui/editor.h"
#include "ui/form.h"

class TPx_ArmyCreateForm : public TPx_Form {
 public:
  TPx_ArmyCreateForm();

  // The lowest noble rank that may found an army.
  static constexpr uint8_t FoundingRank = 13;

  TPx_Editor NameEditor;
  TPx_FixedButton OkButton;
  TPx_FixedButton CancelButton;
  uint8_t TextStyle = 0;
  // The army name as request 39/1 carried it, which the founding reply names the army with.
  std::string NameText;

  void SetTextColor(uint16_t Colour) override;
  void Draw() override;
  void CreateClick();
  // Empties the name editor and the name sent.
  void ClearName();
};

extern TPx_ArmyCreateForm* Px_ArmyCreateForm;
