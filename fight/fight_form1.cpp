/*
 * Builds a small form whose buttons record how the fight ended in EndChoice and report to the
 * server through Choose.
 */
#include "fight/fight_form1.h"

#include "core/protocol.h"
#include "fight/test_form_buttons.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/memo.h"

TFightForm1* FightForm1 = nullptr;

TFightForm1::TFightForm1() {
  SetupTestForm(*this, "FightForm1", 580, 100, 220, 100);
  Question = new TPx_Memo(this);
  Question->SetBounds(10, 25, 180, 33);
  Question->ReadOnly = true;
  Question->AddLine(cp874("โปรดเลือกสภาพแพ้ชนะ...."));
  WinButton = TestFormButton(*this, cp874("ชนะ"), 10, 60, 70, 25, [this] { Choose(1, 0); });
  LoseButton = TestFormButton(*this, cp874("แพ้"), 80, 60, 70, 25, [this] { Choose(2, 0); });
  FleeButton = TestFormButton(*this, cp874("หนี"), 150, 60, 70, 25, [this] { Choose(3, 1); });
  FleeButton->Visible = false;
  // Stopping to watch keeps the choice made before.
  StopWatchingButton =
      TestFormButton(*this, cp874("ยุติชมการต่อสู้"), 10, 60, 120, 30, [this] { Choose(EndChoice, 1); });
  // It covers the same spot as the win and lose buttons, so it starts hidden.
  StopWatchingButton->Visible = false;
}

// Only subCode is sent: win and lose both go out as 11/0 and differ just in EndChoice, which is
// set even without a connection.
void TFightForm1::Choose(uint8_t choice, uint8_t subCode) {
  EndChoice = choice;
  if (FConnect) FConnect->Send(11, subCode);
}
