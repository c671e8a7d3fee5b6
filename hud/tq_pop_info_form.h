#pragma once
// TTq_PopInfoForm: the crystal stone pop-up beside a mechanism box stone under the mouse (global
// Tq_PopInfoForm, made by the start-up loader): the stone's name and the uses the box holds for
// it, drawn as the item pop-up draws its lines.
#include "hud/pop_info_form.h"

class TTq_PopInfoForm : public TPx_PopInfoForm {
 public:
  TTq_PopInfoForm();

  void BuildItemLines(const TPx_ItemImage* cell) override;
};

extern TTq_PopInfoForm* Tq_PopInfoForm;
