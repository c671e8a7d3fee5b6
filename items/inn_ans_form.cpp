#include "items/inn_ans_form.h"

#include "core/wire_transport.h"

TINNAnsForm* INNAnsForm = nullptr;

void TINNAnsForm::UpdateRest() {
  if (RestStarted == 0 && Resting == 0) return;
  RestStarted = 0;
  Resting = 0;
  if (FCtrl) FCtrl->DispatchHold = 0;
}
