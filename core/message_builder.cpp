#include <charconv>
#include <optional>
#include <string>

#include "core/account_windows.h"
#include "core/identity_window.h"
#include "core/login_window.h"
#include "core/main_window.h"
#include "core/new_character.h"
#include "core/protocol.h"
#include "core/settings.h"
#include "core/wire_transport.h"
#include "core/world_requests.h"
#include "games/water_manage.h"
#include "items/child_skill_del_form.h"
#include "items/equip_manage.h"
#include "items/thing_manage.h"
#include "world/characters/human.h"
#include "world/player/player.h"

namespace {
// A text the player typed, as a whole decimal number (an optional sign, then
// digits, within 32 bits); anything else is no number.
std::optional<int32_t> DecimalNumber(const std::string& text) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+') ++first;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || first == last) return std::nullopt;
  return value;
}

// A u8 length, then the bytes; a longer text sends its length's low byte,
// as the field has room for nothing more.
// A text longer than its length byte can tell is cut, so that the field
// and what follows it stay where the server reads them.
std::string LText(const std::string& text) {
  const std::string field = text.substr(0, 255);
  return std::string(1, char(uint8_t(field.size()))) + field;
}

std::string Login() {
  std::string body(1, char(1));
  const std::string account = Px_IDPassored->AccountEditor.Text;
  const std::string password = Px_IDPassored->PasswordEditor.Text;
  std::string prefix = "  ";
  std::string digits;
  if (account.size() >= 2) {
    prefix = account.substr(0, 2);
    digits = account.substr(2);
  }
  const int32_t loginId = DecimalNumber("0" + digits).value_or(0);
  if (Player) {
    Player->AccountNumber = loginId;
    Player->SavedPassword = ClientSettings.TransferPassword;
    Player->AccountName = account;
  }
  body.push_back(char(uint8_t(password.size())));
  body += TFConnect::IntToStr4(loginId);
  body += prefix;
  body += TFConnect::WordToStr2(187);
  body += password;
  return body;
}

std::string CreateCharacter() {
  const TIx_mansel& w = *Ix_mansel;
  const THuman& figure = w.RoleImage.Figure;
  std::string body = MessageHead(9, 1);
  body.push_back(char(figure.BodyType));
  body.push_back(char(Vu_FaceSel ? Vu_FaceSel->Face : 0));
  body.push_back(char(figure.HeadNo));
  body.push_back(char(uint8_t(figure.LookNo)));
  body += TFConnect::LongToStr4(w.LookNumber1);
  body += TFConnect::LongToStr4(w.LookNumber2);
  body.push_back(char(w.Element));
  for (uint8_t a : w.Attributes) body.push_back(char(a));
  body += LText(w.PasswordEditors[1].Text);
  body += LText(w.PasswordEditors[3].Text);
  // As after a login: a later server move signs in with the configured one.
  if (Player) Player->SavedPassword = ClientSettings.TransferPassword;
  return body;
}

std::optional<std::string> Registration() {
  const TPx_Undeviating& w = *Px_Undeviating;
  const auto year = DecimalNumber(w.YearEditor.Text);
  const auto month = DecimalNumber(w.MonthEditor.Text);
  const auto day = DecimalNumber(w.DayEditor.Text);
  if (!year || !month || !day) return std::nullopt;
  std::string body = MessageHead(71, 1);
  body += LText(w.NameEditor.Text);
  body += TFConnect::WordToStr2(uint16_t(*year));
  body.push_back(char(uint8_t(*month)));
  body.push_back(char(uint8_t(*day)));
  body += w.CardEditor.Text;
  return body;
}

// A walk (1) or stop (2) of the local player, unless its target was sent
// already; the check and marker bytes serve the server's tamper check.
std::optional<std::string> MoveRequest(uint8_t subCode) {
  if (!Player || (subCode != 1 && subCode != 2)) return std::nullopt;
  TPlayer& p = *Player;
  const bool sameTarget = p.TargetX == p.SentTargetX && p.TargetY == p.SentTargetY;
  if (sameTarget && !(p.MapMode == 2 && subCode == 2)) return std::nullopt;
  std::string body = MessageHead(6, subCode);
  body.push_back(char(p.RestPose));
  body += TFConnect::WordToStr2(uint16_t(p.TargetX));
  body += TFConnect::WordToStr2(uint16_t(p.TargetY));
  body.push_back(char(WalkCheckByte(p.Id, p.Level)));
  body.push_back(char(WalkMarkerByte()));
  p.SentTargetX = p.TargetX;
  p.SentTargetY = p.TargetY;
  return body;
}

// The body of (code, sub-code), or nothing when the pair has none or the
// state it is built from does not exist.
std::optional<std::string> Build(uint8_t code, uint8_t subCode) {
  switch (code) {
    case 0:
      return std::string(1, '\0');
    case 1:
      if (Px_IDPassored) return Login();
      return std::nullopt;
    case 3:
      if (Player) return MessageHead(3, Player->EventByte);
      return std::nullopt;
    case 6:
      return MoveRequest(subCode);
    case 9:
      if (subCode == 1 && Ix_mansel) return CreateCharacter();
      if (subCode == 2 && Ix_mansel) return MessageHead(9, 2) + Ix_mansel->NameEditor.Text;
      return std::nullopt;
    case 10:
    case 12:
    case 46:
      if (subCode == 1) return MessageHead(code, subCode);
      return std::nullopt;
    case 23:
      if (subCode == 3 && ThingManage)
        return MessageHead(23, 3) + char(ThingManage->ThrowSlot) + char(ThingManage->ThrowCount);
      if (subCode == 10 && ThingManage)
        return MessageHead(23, 10) + char(ThingManage->MoveSource) + char(ThingManage->MoveCount) +
               char(ThingManage->MoveTarget);
      // Throwing a worn item away: the player's, or a general's.
      if (subCode == 13 && EquipManage) return MessageHead(23, 13) + char(EquipManage->EquipSlot);
      if (subCode == 19 && EquipManage)
        return MessageHead(23, 19) + char(EquipManage->GeneralSlot) + char(EquipManage->EquipSlot);
      // The automatic walk has ended; the stall is given up; the player stopped grilling or an
      // activity; the magic bean has ended.
      if (subCode == 48 || subCode == 31 || subCode == 53 || subCode == 45)
        return MessageHead(23, subCode);
      // The floating item the ship's hull touched.
      if (subCode == 57 && WaterManage) return MessageHead(23, 57) + char(WaterManage->PickupIndex);
      return std::nullopt;
    case 32:
      // A one-shot action that begins (with its pose) or ends.
      if (subCode == 2 && Player) return MessageHead(32, 2) + char(Player->Pose);
      if (subCode == 3) return MessageHead(32, 3);
      return WorldRequest(code, subCode);
    case 35:
      if (subCode == 1 && Px_ChangePassWordForm) {
        const auto& e = Px_ChangePassWordForm->Editors;
        return MessageHead(35, 1) + LText(e[0].Text) + LText(e[1].Text) + LText(e[3].Text) +
               LText(e[4].Text);
      }
      if (subCode == 2 && Px_DeleteRoleForm) {
        const auto& e = Px_DeleteRoleForm->Editors;
        return MessageHead(35, 2) + LText(e[0].Text) + LText(e[2].Text);
      }
      return std::nullopt;
    case 37:
      if (subCode == 1 && FCtrl) return MessageHead(37, 1) + FCtrl->RemoteAddress;
      return std::nullopt;
    case 55:
      if (subCode == 1 && Px_CafeIDForm)
        return MessageHead(55, 1) + Px_CafeIDForm->NumberEditor.Text;
      return std::nullopt;
    case 69:
      // The second-generation warrior loses the skills of a group for the item of a bag slot.
      if (subCode == 2 && Tq_ChildSkillDelForm)
        return MessageHead(69, 2) + char(Tq_ChildSkillDelForm->SkillGroup) +
               char(Tq_ChildSkillDelForm->BagSlot);
      return std::nullopt;
    case 71:
      if (subCode == 1 && Px_Undeviating) return Registration();
      return std::nullopt;
    default:
      return WorldRequest(code, subCode);
  }
}
}  // namespace

// Requests are built by code and sub-code; a code or sub-code without a body
// sends nothing, and nothing at all is built until a server was chosen.
void TFConnect::Send(uint8_t code, uint8_t subCode) {
  if (ConnectionOpen == 0 || Form1 == nullptr) return;
  if (code == 22 && subCode == 1) {
    for (const std::string& report : EventNpcReports()) Form1->Hx_AddSedQueue(report);
    return;
  }
  const std::optional<std::string> body = Build(code, subCode);
  if (!body) return;
  Form1->Hx_AddSedQueue(*body);
  if (code == 1) {
    Px_IDPassored->PasswordEditor.Clear();
  } else if (code == 9 && subCode == 1) {
    if (Player) Player->SavedPassword = ClientSettings.TransferPassword;
  }
}
