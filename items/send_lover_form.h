#pragma once
// TQe_SendLoverForm: the send-to-lover window (global Qe_SendLoverForm, made
// by the start-up loader). At two NPC shops a purchase goes to another
// player: the window names the receiver to the server (25/31) and then
// sends the shop's ordinary purchase.
#include <cstdint>

#include "ui/form.h"

class TPx_Editor;
class TPx_FixedButton;

class TQe_SendLoverForm : public TPx_Form {
 public:
  TQe_SendLoverForm();

  TPx_Editor* NameEditor = nullptr;
  TPx_FixedButton* OkButton = nullptr;
  TPx_FixedButton* CancelButton = nullptr;
  TPx_FixedButton* CloseSmall = nullptr;
  int32_t NameIcon = -1;
  int32_t Receiver = 0;  // the receiver's character id, 0 none

  void Send();
  void Draw() override;
};

extern TQe_SendLoverForm* Qe_SendLoverForm;
