/*
 * Asks one yes-or-no question about a cost and reports a yes to the server. Ask stores the kind
 * that YesClick later uses to choose the message, and every button ends in Hide, which also ends
 * the NPC service.
 */
#include "games/water_war_inn_ask_form.h"

#include <cstdio>

#include "core/protocol.h"
#include "items/inn_ans_form.h"
#include "items/npc_service.h"
#include "platform/codepage.h"
#include "ui/window_parts.h"

TWaterWarInnAskForm* WaterWarInnAskForm = nullptr;

TWaterWarInnAskForm::TWaterWarInnAskForm() {
  Name = "WaterWarInnAskForm";
  SetupInnWindow(*this, TextPanel, Memo);
  SetupStrip(YesButton, "btn_YES", 46, 115, 44, 25);
  YesButton.SetCaption(cp874("ใช่"));
  YesButton.OnLeftUp = [this] { YesClick(); };
  SetupStrip(NoButton, "btn_NO", 140, 115, 44, 25);
  NoButton.SetCaption(cp874("ไม่ใช่"));
  NoButton.OnLeftUp = [this] { Hide(); };
  SetupStrip(SmallCloseButton, "btn_close_s", 205, 5, 17, 17);
  SmallCloseButton.CanFocus = false;
  SmallCloseButton.OnLeftUp = [this] { Hide(); };
  for (TPx_FixedButton* b : {&YesButton, &NoButton, &SmallCloseButton}) AddChild(b);
}

void TWaterWarInnAskForm::Ask(uint8_t kind, int32_t value) {
  Kind = kind;
  Value = value;
  // The form is reused, so the previous question is removed first.
  Memo.Clear();
  char cost[16];
  // The cost is padded on the left to six characters, 500 becoming three spaces and 500. Sixteen
  // bytes hold any 32-bit value with its sign.
  std::snprintf(cost, sizeof cost, "%6d", value);
  if (kind == 1) Memo.AddLine(cp874("ท่านฟื้นฟูค่าทหารน้ำต้องการ") + cost + cp874("ทรัพย์สิน"));
  if (kind == 2) Memo.AddLine(cp874("ท่านฟื้นฟูค่าดินปืนต้องการ") + cost + cp874("ทรัพย์สิน"));
  Show();
}

void TWaterWarInnAskForm::YesClick() {
  // A kind other than 1 or 2 sends nothing and just closes the window.
  if (FConnect && Kind == 1) FConnect->Send(31, 7);
  if (FConnect && Kind == 2) FConnect->Send(31, 8);
  Hide();
}

void TWaterWarInnAskForm::Hide() {
  TPx_Form::Hide();
  EndNpcService();
}
