#pragma once
// TTq_FightForm: the confirmation of the instant-victory technique (global Tq_FightForm, made by
// the start-up loader): OK asks the server to win the fight with item 46301.
#include "ui/form.h"

class TPx_Button;
class TPx_Memo;

class TTq_FightForm : public TPx_Form {
 public:
  TTq_FightForm();
  TPx_Button* OkButton = nullptr;
  TPx_Button* CancelButton = nullptr;
  TPx_Memo* Question = nullptr;

  // Opens only while a command turn of the own fight runs.
  void Show() override;
  void Confirm();
  void Cancel();
  void Draw() override;
};

extern TTq_FightForm* Tq_FightForm;
