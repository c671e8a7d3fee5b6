/*
 * Asks the player to confirm the victory technique and, on OK, sends it as an item command that
 * the commanded fighter uses on itself. Show tests only that a fight with a commanded fighter is
 * running; the fight mode and type are tested in Confirm, so the form can open and still end in a
 * refusal.
 */
#include "fight/fight_form.h"

#include <algorithm>
#include <initializer_list>

#include "core/cross_server.h"
#include "core/protocol.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "media/sound.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "ui/button.h"
#include "ui/memo.h"
#include "ui/talk_msg_form_plus.h"
#include "world/player/player.h"

TTq_FightForm* Tq_FightForm = nullptr;

namespace {
constexpr uint16_t VictoryItem = 46301;
constexpr int32_t FormWidth = 230, FormHeight = 140;

void RefuseVictory() {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874("สภาพในตอนนี้ไม่เหมาะที่จะใช้เคล็ดวิชาพิชิตชัย"), 1200);
}

TPx_Button* VictoryButton(TTq_FightForm* form, const char* picture, int32_t left) {
  auto* b = new TPx_Button(form);
  b->Setup(picture, left, FormHeight - 44, 70, 25, true, 0, 0, 70, 25);
  return b;
}

// The fight modes and fight types in which the technique may win the fight.
bool ModeAllows(uint8_t mode) {
  return !(mode == 0 || mode == 2 || mode == 4 || (mode >= 7 && mode <= 15) ||
           (mode >= 17 && mode <= 21));
}
// Lets through 1, 10, 12 and everything from 15 up.
bool TypeAllows(uint8_t type) {
  for (const uint8_t refused : {0, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 14})
    if (type == refused) return false;
  return true;
}
}  // namespace

TTq_FightForm::TTq_FightForm() {
  Name = "Tq_FightForm";
  Setup("form_module", 290, 235, FormWidth, FormHeight);
  SetMargins(64, 38, 14, 44);
  Question = new TPx_Memo(this);
  Question->SetBounds(15, 40, 200, 40);
  Question->ReadOnly = true;
  Question->AddLine(cp874("แน่ใจว่าต้องการใช้เคล็ดวิชาพิชิตชัยเพื่อเอาชนะในครั้งนี้หรือไม่?"));
  // FormWidth / 3 is 76, which puts OK at 38 and Cancel at 124, each 70 wide.
  OkButton = VictoryButton(this, "btn_ok", FormWidth - 2 * (FormWidth / 3) - 40);
  OkButton->OnLeftUp = [this] { Confirm(); };
  CancelButton = VictoryButton(this, "btn_cancel", FormWidth - FormWidth / 3 - 30);
  CancelButton->OnLeftUp = [this] { Cancel(); };
  Visible = false;
}

void TTq_FightForm::Show() {
  if (IsCrossServerNumber(ServerNo) || !Player || Player->FightState == 0 || !FightField ||
      !FightField->Fighter(FightField->CommandedFighter)) {
    RefuseVictory();
    return;
  }
  TPx_Form::Show();
}

void TTq_FightForm::Confirm() {
  TFightField* field = FightField;
  TFightHum* c = field ? field->Fighter(field->CommandedFighter) : nullptr;
  if (!c || !Player || !ModeAllows(Player->FightState) || !TypeAllows(field->FightType)) {
    RefuseVictory();
    Hide();
    return;
  }
  // c is not null here, so the place is 0..20 and the cast keeps it; -1 would turn into 255.
  field->TargetPlace = uint8_t(field->CommandedFighter);
  // The item must be on the fighter before SendCommand, which sends the acting fighter's item for
  // sub-code 2; it is cleared again only afterwards.
  c->ItemId = VictoryItem;
  c->TurnDone = 1;
  field->SendCommand(2, *c, *c);
  PlayEffect(AppPath + "sound\\WA0018.wav");
  c->SkillId = 10000;
  c->ItemId = 0;
  Hide();
}

void TTq_FightForm::Cancel() {
  Hide();
}

void TTq_FightForm::Draw() {
  // The question follows the skin's text colour.
  if (Question) Question->SetTextColor(TextColor);
  TPx_Form::Draw();
}
