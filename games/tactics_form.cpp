/*
 * Opens a window of three tactic buttons for a city's tactic item and sends the chosen tactic to
 * the server. CanUse runs a chain of checks on fight state, map, side, role and war time, each
 * with its own refusal message, and shows the window when all of them pass. A button hands its Tag
 * to TacticClick, which stores the choice in Chosen, sends the request and hides the window.
 */
#include "games/tactics_form.h"

#include "core/protocol.h"
#include "platform/codepage.h"
#include "social/city_manage.h"
#include "ui/gr_basic.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "ui/wrap_text.h"
#include "world/player/player.h"

TTq_TacticsForm* Tq_TacticsForm = nullptr;

namespace {
constexpr uint32_t TacticRefusalMs = 2000;
constexpr uint8_t SiegeMapKind = 3;

bool TacticRefuses(const char* text) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(text), TacticRefusalMs);
  return true;
}
}  // namespace

TTq_TacticsForm::TTq_TacticsForm() {
  Name = "Tq_TacticsForm";
  Setup("form_module", 581, 204, 320, 200, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  Visible = false;
  CloseButton = MakeCloseButton(this, "btn_close_s", Width - 23, 5, 17, 17, [this] { Hide(); });
  EscButton =
      MakeCloseButton(this, "btn_Close", (Width - 70) / 2, Height - 44, 70, 25, [this] { Hide(); });
  EscButton->SetHint("[ESC]");
  for (int32_t i = 1; i <= 3; ++i) {
    TPx_FixedButton& b = TacticButtons[size_t(i - 1)];
    SetupFixedButton(*this, b, "btn_Tactics" + std::to_string(i), 40 + 85 * (i - 1), 120, 70, 25);
    b.Tag = i;
    b.OnLeftUpTag = [this](int32_t tactic) { TacticClick(tactic); };
  }
}

bool TTq_TacticsForm::CanUse(uint16_t itemId) {
  int32_t city = 0;
  // The city number is the item's place in TacticItems plus one: 54019 at index 2 gives city 3. An
  // item that is not in the table leaves 0, which ends the call with false and no message.
  for (size_t k = 0; k < TacticItems.size(); ++k)
    if (TacticItems[k] == itemId) city = int32_t(k + 1);
  if (city == 0 || !Player) return false;
  if (Player->FightState != 0) return TacticRefuses("ในระหว่างการต่อสู้ ไม่สามารถใช้");
  // This test also covers a missing CityManage, so the calls below can use the pointer.
  if (!CityManage || CityManage->FindCity(Player->MapNo, SiegeMapKind) != city)
    return TacticRefuses("ไอเท็มพิเศษนี้จำกัดใช้เฉพาะฉากสงครามโจมตีเมืองของเมืองนั้น");
  if (CityManage->OwnerSide(int32_t(Player->OrganId), city) == 2)
    return TacticRefuses("ไอเท็มพิเศษนี้จำกัดใช้เฉพาะสมาชิกฝ่ายป้องกันเมือง");
  const uint8_t role = CityManage->IsCityArmy(Player->Id, city);
  if (role != 1 && role != 2) return TacticRefuses("ไอเท็มพิเศษนี้จำกัดใช้เฉพาะแม่ทัพหรือรองแม่ทัพ");
  if (!CityManage->IsWarOn(city)) return TacticRefuses("ไอเท็มพิเศษนี้จำกัดใช้เฉพาะช่วงสงครามโจมตีเมือง");
  Show();
  return false;
}

void TTq_TacticsForm::TacticClick(int32_t tactic) {
  if (tactic < 1 || tactic > 3) return;
  // Send is given only the two code numbers, so the choice has to be stored before it.
  Chosen = uint8_t(tactic);
  if (FConnect) FConnect->Send(41, 3);
  Hide();
}

void TTq_TacticsForm::Draw() {
  TPx_Form::Draw();
  const TPoint at = GetScreenPos();
  const std::string text =
      WrapText(cp874("วันนี้ศัตรูมาโจมตี ด้านหน้าสถานการณ์คับขัน ขอให้ท่านเลือกการรบที่เหมาะสม:"), Width - 40);
  int32_t y = at.Y + 56;
  size_t from = 0;
  // The bound includes the size because a text ending in a carriage return leaves one empty last
  // line, for which substr at the end is still valid.
  while (from <= text.size()) {
    const size_t end = text.find('\r', from);
    const std::string line =
        text.substr(from, end == std::string::npos ? std::string::npos : end - from);
    DrawWidgetText(at.X + 25, y, TextColor, 0, Width - 40, 20, line);
    y += 20;
    if (end == std::string::npos) break;
    from = end + 1;
    if (from < text.size() && text[from] == '\n') ++from;
  }
}
