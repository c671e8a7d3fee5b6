// The requests of the screens before the world and of the account: the
// greeting, the login, character creation and naming, the keep-alive, the
// password and character-deletion windows, the move to another server, the
// cafe number and the identity registration.
#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>
#include <optional>
#include <string>

#include "core/account_windows.h"
#include "core/identity_window.h"
#include "core/login_window.h"
#include "core/main_window.h"
#include "core/new_character.h"
#include "core/protocol.h"
#include "core/request_table.h"
#include "core/settings.h"
#include "core/wire_transport.h"
#include "platform/wipe_text.h"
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

// A u8 length, then the bytes, appended where the body ends; a text longer than its length byte
// can tell is cut, so that the field and what follows it stay where the server reads them. No
// copy of its own is made: a password or a secret code goes into the body alone, which the
// builder wipes once the frame is queued.
void AppendLText(std::string& body, const std::string& text) {
  const size_t n = std::min<size_t>(text.size(), 255);
  body.push_back(char(uint8_t(n)));
  body.append(text, 0, n);
}

// Room for the whole body from the start, so that no buffer it outgrows keeps what it held.
std::string SecretBody(uint8_t code, uint8_t subCode) {
  std::string body;
  body.reserve(1024);
  body += MessageHead(code, subCode);
  return body;
}

std::optional<std::string> Greeting(uint8_t) {
  return std::string(1, '\0');
}

std::optional<std::string> Login(uint8_t) {
  if (!Px_IDPassored) return std::nullopt;
  std::string body(1, char(1));
  const std::string account = Px_IDPassored->AccountEditor.Text;
  std::string password = Px_IDPassored->PasswordEditor.Text;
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
  WipeText(password);
  return body;
}

void LoginQueued() {
  Px_IDPassored->PasswordEditor.Clear();
}

std::optional<std::string> CreateCharacter(uint8_t) {
  if (!Ix_mansel) return std::nullopt;
  const TIx_mansel& w = *Ix_mansel;
  const THuman& figure = w.RoleImage.Figure;
  std::string body = SecretBody(9, 1);
  body.push_back(char(figure.BodyType));
  body.push_back(char(Vu_FaceSel ? Vu_FaceSel->Face : 0));
  body.push_back(char(figure.HeadNo));
  body.push_back(char(uint8_t(figure.LookNo)));
  body += TFConnect::LongToStr4(w.LookNumber1);
  body += TFConnect::LongToStr4(w.LookNumber2);
  body.push_back(char(w.Element));
  for (uint8_t a : w.Attributes) body.push_back(char(a));
  AppendLText(body, w.PasswordEditors[1].Text);
  AppendLText(body, w.PasswordEditors[3].Text);
  return body;
}

// As after a login: a later server move signs in with the configured one.
void CharacterQueued() {
  if (Player) Player->SavedPassword = ClientSettings.TransferPassword;
  // The password and the secret code are sent: the wizard keeps nothing of them.
  if (Ix_mansel)
    for (TPx_Editor& e : Ix_mansel->PasswordEditors) e.Clear();
}

std::optional<std::string> CharacterName(uint8_t) {
  if (!Ix_mansel) return std::nullopt;
  return MessageHead(9, 2) + Ix_mansel->NameEditor.Text;
}

std::optional<std::string> ChangePassword(uint8_t) {
  if (!Px_ChangePassWordForm) return std::nullopt;
  const auto& e = Px_ChangePassWordForm->Editors;
  std::string body = SecretBody(35, 1);
  for (const size_t i : {0, 1, 3, 4}) AppendLText(body, e[i].Text);
  return body;
}

std::optional<std::string> DeleteCharacter(uint8_t) {
  if (!Px_DeleteRoleForm) return std::nullopt;
  const auto& e = Px_DeleteRoleForm->Editors;
  std::string body = SecretBody(35, 2);
  for (const size_t i : {0, 2}) AppendLText(body, e[i].Text);
  return body;
}

std::optional<std::string> ServerMove(uint8_t) {
  if (!FCtrl) return std::nullopt;
  return MessageHead(37, 1) + FCtrl->RemoteAddress;
}

std::optional<std::string> CafeNumber(uint8_t) {
  if (!Px_CafeIDForm) return std::nullopt;
  return MessageHead(55, 1) + Px_CafeIDForm->NumberEditor.Text;
}

std::optional<std::string> Registration(uint8_t) {
  if (!Px_Undeviating) return std::nullopt;
  const TPx_Undeviating& w = *Px_Undeviating;
  const auto year = DecimalNumber(w.YearEditor.Text);
  const auto month = DecimalNumber(w.MonthEditor.Text);
  const auto day = DecimalNumber(w.DayEditor.Text);
  if (!year || !month || !day) return std::nullopt;
  std::string body = SecretBody(71, 1);
  AppendLText(body, w.NameEditor.Text);
  body += TFConnect::WordToStr2(uint16_t(*year));
  body.push_back(char(uint8_t(*month)));
  body.push_back(char(uint8_t(*day)));
  body += w.CardEditor.Text;
  return body;
}

constexpr std::array AccountRows{
    TRequestRow{0, WholeCode, Greeting},
    TRequestRow{1, WholeCode, Login, nullptr, LoginQueued},
    TRequestRow{9, 1, CreateCharacter, nullptr, CharacterQueued},
    TRequestRow{9, 2, CharacterName},
    TRequestRow{10, 1, BarePair<10>},  // the keep-alive
    TRequestRow{35, 1, ChangePassword},
    TRequestRow{35, 2, DeleteCharacter},
    TRequestRow{37, 1, ServerMove},
    TRequestRow{55, 1, CafeNumber},
    TRequestRow{71, 1, Registration},
};
}  // namespace

TRequestRows AccountRequests() {
  return AccountRows;
}
