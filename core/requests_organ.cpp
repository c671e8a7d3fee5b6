// The requests of the armies, the alliances and the weddings: each body from the values the
// army manager parked or the window composed.
#include <array>
#include <optional>
#include <string>

#include "core/protocol.h"
#include "core/request_table.h"
#include "games/street_lv_up_form.h"
#include "social/army_create_form.h"
#include "social/army_form.h"
#include "social/army_weapon_bank.h"
#include "social/cash_gift_form.h"
#include "social/change_declare_form.h"
#include "social/donate_form.h"
#include "social/organ_manage.h"
#include "social/send_mail_form.h"
#include "social/wedding_friend_list.h"

namespace {
// The cast to unsigned keeps the bit pattern of a signed id, so -1 goes out as 0xFFFFFFFF instead
// of being rejected or clamped here.
std::string Id4(int32_t id) {
  return TFConnect::LongToStr4(uint32_t(id));
}

// 39/2, 39/7, 39/10, 39/11 and 39/12: the player parked.
std::optional<std::string> ArmyTarget(uint8_t subCode) {
  if (!OrganManage) return std::nullopt;
  // Five rows share this body and differ only in the sub-code of the head, so TargetId has to hold
  // the right player before the request is built; nothing here tells an unset id from a real one.
  return MessageHead(39, subCode) + Id4(OrganManage->TargetId);
}

// 39/3, 39/13 and 39/14: who asked, and the answer.
std::optional<std::string> ArmyAnswer(uint8_t subCode) {
  if (!OrganManage) return std::nullopt;
  // The id goes before the answer, and the answer is cut to one byte. AllianceSwitch and
  // AllianceAnswer read the same Answer field, so the value set last is the one sent.
  return MessageHead(39, subCode) + Id4(OrganManage->TargetId) + char(OrganManage->Answer);
}

std::optional<std::string> ArmyCreate(uint8_t) {
  if (!Px_ArmyCreateForm) return std::nullopt;
  // The name follows the head with no length and no end mark, so it takes the rest of the body and
  // nothing can be appended after it.
  return MessageHead(39, 1) + Px_ArmyCreateForm->NameText;
}

std::optional<std::string> ArmyMailToOne(uint8_t) {
  if (!Px_SendMailForm) return std::nullopt;
  // The recipient comes first because the text has no length in front of it and runs to the end of
  // the body.
  return MessageHead(39, 4) + Id4(Px_SendMailForm->RecipientId) + Px_SendMailForm->Text.Text;
}

std::optional<std::string> ArmyMailToAll(uint8_t) {
  if (!Px_SendMailForm) return std::nullopt;
  // The same window and text as 39/4, but without a recipient; the sub-code alone makes it a mail
  // to all.
  return MessageHead(39, 5) + Px_SendMailForm->Text.Text;
}

std::optional<std::string> Declaration(uint8_t) {
  if (!Px_ChangeDeclareForm) return std::nullopt;
  return MessageHead(39, 9) + Px_ChangeDeclareForm->DeclarationText;
}

std::optional<std::string> Donation(uint8_t) {
  if (!Px_DonateForm) return std::nullopt;
  // The string is appended as the window composed it, with no conversion or check here, so its
  // layout is settled before this call.
  return MessageHead(39, 15) + Px_DonateForm->DonationString;
}

std::optional<std::string> MemberRight(uint8_t) {
  if (!OrganManage) return std::nullopt;
  // The id stands between two single bytes: the right's number before it and the new value after
  // it.
  return MessageHead(39, 16) + char(OrganManage->RightNumber) + Id4(OrganManage->TargetId) +
         char(OrganManage->RightValue);
}

std::optional<std::string> AllianceSwitch(uint8_t) {
  if (!OrganManage) return std::nullopt;
  return MessageHead(39, 17) + char(OrganManage->Answer);
}

// Always the whole 288 bytes of the emblem, whatever they hold.
std::optional<std::string> EmblemUpload(uint8_t) {
  if (!Px_ArmyForm) return std::nullopt;
  const auto& e = Px_ArmyForm->EditorEmblem;
  // The length comes from the container and not from the content, so a zero byte in the picture
  // does not shorten the size passed on.
  return MessageHead(39, 18) + TFConnect::BufferToStr(e.data(), e.size());
}

std::optional<std::string> EmblemRequest(uint8_t) {
  if (!OrganManage) return std::nullopt;
  return MessageHead(39, 19) + OrganManage->EmblemRequest;
}

std::optional<std::string> BankTakeOut(uint8_t) {
  if (!Px_ArmyWeaponBank) return std::nullopt;
  // 39/52 and 39/53 send the same BankString and only the sub-code tells taking out from putting
  // in, so the string must be composed for the direction being requested.
  return MessageHead(39, 52) + Px_ArmyWeaponBank->BankString;
}

std::optional<std::string> BankPutIn(uint8_t) {
  if (!Px_ArmyWeaponBank) return std::nullopt;
  return MessageHead(39, 53) + Px_ArmyWeaponBank->BankString;
}

std::optional<std::string> Building(uint8_t subCode) {
  if (!Nz_StreetLvUpForm) return std::nullopt;
  return MessageHead(39, subCode) + char(Nz_StreetLvUpForm->Kind);
}

std::optional<std::string> AllianceProposal(uint8_t) {
  if (!OrganManage) return std::nullopt;
  // This is TargetArmyId, an army's id kept apart from the player in TargetId that the 39 requests
  // use; mixing them up would still build a body of the same shape.
  return MessageHead(43, 1) + TFConnect::LongToStr4(OrganManage->TargetArmyId);
}

std::optional<std::string> AllianceAnswer(uint8_t) {
  if (!OrganManage) return std::nullopt;
  return MessageHead(43, 2) + TFConnect::LongToStr4(OrganManage->TargetArmyId) +
         char(OrganManage->Answer);
}

std::optional<std::string> WeddingInvitations(uint8_t) {
  if (!Px_WeddingFriendList) return std::nullopt;
  return MessageHead(45, 1) + Px_WeddingFriendList->RequestText;
}

std::optional<std::string> CashGift(uint8_t) {
  if (!Px_CashGiftForm) return std::nullopt;
  return MessageHead(45, 2) + Px_CashGiftForm->RequestText;
}

// A builder listed in several rows tells them apart by its sub-code argument. The number in
// BarePair repeats the code of its row, so both change together. Some pairs of these codes are
// built elsewhere: 45/3 is in the social rows, and 39/50, 39/51 and 39/54 are in the world rows.
constexpr std::array OrganRows{
    TRequestRow{39, 1, ArmyCreate},      TRequestRow{39, 2, ArmyTarget},
    TRequestRow{39, 3, ArmyAnswer},      TRequestRow{39, 4, ArmyMailToOne},
    TRequestRow{39, 5, ArmyMailToAll},   TRequestRow{39, 6, BarePair<39>},
    TRequestRow{39, 7, ArmyTarget},      TRequestRow{39, 8, BarePair<39>},
    TRequestRow{39, 9, Declaration},     TRequestRow{39, 10, ArmyTarget},
    TRequestRow{39, 11, ArmyTarget},     TRequestRow{39, 12, ArmyTarget},
    TRequestRow{39, 13, ArmyAnswer},     TRequestRow{39, 14, ArmyAnswer},
    TRequestRow{39, 15, Donation},       TRequestRow{39, 16, MemberRight},
    TRequestRow{39, 17, AllianceSwitch}, TRequestRow{39, 18, EmblemUpload},
    TRequestRow{39, 19, EmblemRequest},  TRequestRow{39, 52, BankTakeOut},
    TRequestRow{39, 53, BankPutIn},      TRequestRow{39, 55, Building},
    TRequestRow{39, 56, Building},       TRequestRow{43, 1, AllianceProposal},
    TRequestRow{43, 2, AllianceAnswer},  TRequestRow{43, 3, BarePair<43>},
    TRequestRow{43, 4, BarePair<43>},    TRequestRow{45, 1, WeddingInvitations},
    TRequestRow{45, 2, CashGift},        TRequestRow{45, 4, BarePair<45>},
};
}  // namespace

// OrganRows lives as long as the program, so a result that refers to it stays valid after the
// return.
TRequestRows OrganRequests() {
  return OrganRows;
}
