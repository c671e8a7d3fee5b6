// Organisations (armies), alliances and marriage.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/dispatch_cases.h"
#include "hud/input_bar.h"
#include "hud/main_status.h"
#include "media/sound.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "social/ally_list_form.h"
#include "social/army_command.h"
#include "social/army_form.h"
#include "social/army_list.h"
#include "social/army_weapon_bank.h"
#include "social/change_declare_form.h"
#include "social/couple_list.h"
#include "social/donate_form.h"
#include "social/icq_list.h"
#include "social/invatation.h"
#include "social/organ_manage.h"
#include "social/partner_info_form.h"
#include "social/read_mail_form.h"
#include "social/wedding_friend_list.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/w_hum_manage.h"
#include "world/events/event_manage.h"
#include "world/map/map_frame.h"
#include "world/player/player.h"
#include "world/sky/effect_manage.h"

namespace {
void SystemLine(const std::string& text) {
  if (TalkMsgForm) TalkMsgForm->AddTalk(0, text, 0);
}

// A text from a table by a server's byte; a byte without a text shows nothing.
template <size_t N>
void MessageByReason(const std::array<const char*, N>& texts, uint8_t reason, uint32_t ms) {
  if (reason >= 1 && reason <= N) PanelMessage(cp874(texts[reason - 1]), ms);
}

// "yyyy/m/d" of a date-time; false for a value that names no day of the years 1 to 9999.
bool DateText(double value, std::string& text) {
  // Days since 1899-12-30 from 0001-01-01 (-693593) to 9999-12-31 (2958465), any time of day.
  if (!(value > -693594.0 && value < 2958466.0)) return false;
  const int64_t z = int64_t(std::trunc(value)) + 693594 + 306 - 1;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int day = int(doy - (153 * mp + 2) / 5 + 1);
  const int month = int(mp < 10 ? mp + 3 : mp - 9);
  const int year = int(yoe + era * 400 + (month <= 2 ? 1 : 0));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d/%d/%d", year, month, day);
  text = buf;
  return true;
}

// The dissolve notice in the chat window. Only the message of the date itself tells that no
// dissolution is planned any more; the army record says nothing then.
void DissolveNotice(double date, bool tellWhenNone) {
  if (date != 0.0) {
    std::string day;
    if (!DateText(date, day)) return;
    SystemLine(cp874("โปรดระวัง เนื่องจากสมาชิกระดับ 15 ขึ้นไปในกองทัพของท่านมีไม่ถึง 10 คน จะ") + day +
               cp874("สลาย"));
  } else if (tellWhenNone) {
    SystemLine(cp874("เนื่องจากสมาชิกระดับ 15 ขึ้นไปในกองทัพของท่านเต็ม 10 คนแล้ว จะไม่ถูกสลายอัตโนมัติ"));
  }
}

void RefreshArmyListIfShown() {
  if (Px_ArmyList && Px_ArmyList->Visible) Px_ArmyList->Refresh();
}

template <typename TForm>
void HideIfShown(TForm* form) {
  if (form && form->Visible) form->Hide();
}

void ArmyRecord(const std::string& data) {
  if (OrganManage) OrganManage->RevArmyInfo(data);
  if (ArmyMailReader) ArmyMailReader->LoadUnreadMail();
  if (Vu_ICQList && Vu_ICQList->Visible) {
    if (Vu_ICQList->MailLayout == 0) Vu_ICQList->ShowMailPage(1);
    Vu_ICQList->RefreshPage();
  }
  if (Px_InputBar) Px_InputBar->SetExtended(true);
  if (Px_ArmyForm && Px_ArmyForm->Visible) Px_ArmyForm->Refresh();
  if (OrganManage) DissolveNotice(OrganManage->DissolveDate, false);
}

void ArmyMail(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  const int32_t senderId = r.I32();
  const double date = r.Double();
  const std::string text = r.Text();
  if (ArmyMailReader) ArmyMailReader->AddMail(senderId, text, date);
  PlayEffect(AppPath + "sound\\m004.wav");
  if (Px_InputBar) Px_InputBar->SetMailBlink();
}

void MemberLeft(const std::string& data) {
  const int32_t id = BodyAt(data, 2).I32();
  if (OrganManage) OrganManage->MemberRemoved(id);
  if (Vu_ICQList && Vu_ICQList->Visible && Vu_ICQList->Page == 1) Vu_ICQList->RefreshPage();
  RefreshArmyListIfShown();
  if (!Player || id != Player->Id) return;
  if (Px_MainStatus && Px_MainStatus->ArmyLayout) Px_MainStatus->SetArmyButton(false);
  HideIfShown(Px_ArmyForm);
  HideIfShown(Px_ArmyCommand);
  HideIfShown(Px_AllyListForm);
  HideIfShown(Px_DonateForm);
  HideIfShown(Px_ArmyWeaponBank);
}

// Entries of id, army id and counted name while the next one starts before the body's last byte.
void PlayerArmies(const std::string& data) {
  const size_t length = data.size() + 1;  // the code byte counts
  TBodyReader r = BodyAt(data, 2);
  std::vector<THx_OrganManage::TPlayerArmy> entries;
  // The reader counts from the sub-code, one byte after the code.
  while (r.Offset() + 1 < length - 1) {
    THx_OrganManage::TPlayerArmy e;
    e.PlayerId = r.I32();
    e.ArmyId = r.I32();
    e.Name = r.LText();
    entries.push_back(std::move(e));
  }
  if (OrganManage) OrganManage->ReceivePlayerArmies(entries);
}

void MemberJoined(const std::string& data) {
  const int32_t id = BodyAt(data, 2).I32();
  if (OrganManage) OrganManage->MemberAdded(id);
  if (Vu_ICQList && Vu_ICQList->Visible) Vu_ICQList->RefreshPage();
  RefreshArmyListIfShown();
}

void OfficerAdded(const std::string& data) {
  const int32_t id = BodyAt(data, 2).I32();
  if (OrganManage) OrganManage->RevOfficerAdded(id);
}

void OfficerRemoved(const std::string& data) {
  const int32_t id = BodyAt(data, 2).I32();
  if (OrganManage) OrganManage->RevOfficerRemoved(id);
}

void MemberPost(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  const uint8_t post = r.U8();
  const int32_t id = r.I32();
  if (OrganManage) OrganManage->RevMemberPost(id, post);
}

void DissolveDate(const std::string& data) {
  const double date = BodyAt(data, 2).Double();
  if (OrganManage) OrganManage->DissolveDate = date;
  if (Px_ArmyForm) Px_ArmyForm->Refresh();
  DissolveNotice(date, true);
}

void ArmyMailFull(const std::string&) {
  PanelMessage(cp874("ตู้ Mail ของกลุ่มเต็มแล้ว!!"), 1200);
}

template <void (THx_OrganManage::*Handler)(const std::string&)>
void ToOrganThenMemberList(const std::string& data) {
  if (OrganManage) (OrganManage->*Handler)(data);
  RefreshArmyListIfShown();
}

void ArmySiegeRefusal(const std::string& data) {
  static constexpr std::array<const char*, 9> texts = {
      "ในช่วงเวลาสงครามโจมตีเมืองไม่สามารถใช้ความสามารถ ออกจาก",
      "ในช่วงเวลาสงครามโจมตีเมืองไม่สามารถใช้ความสามารถ ลบ",
      "ในช่วงเวลาสงครามโจมตีเมืองไม่สามารถใช้ความสามารถ สลาย",
      "ในช่วงเวลาสงครามโจมตีเมืองผู้เล่นไม่สามารถลบตัวละคร",
      "ในช่วงเวลาสงครามโจมตีเมืองไม่สามารถก่อตั้งกองทัพ",
      "ในช่วงเวลาสงครามโจมตีเมืองไม่สามารถใช้ความสามารถเข้าร่วมกองทัพ",
      "ในช่วงเวลาสงครามโจมตีเมืองไม่สามารถใช้ความสามารถแต่งตั้งกองทัพ",
      "ในช่วงเวลาสงครามโจมตีเมืองไม่สามารถใช้ความสามารถปลดกองทัพ",
      "ในช่วงเวลาสงครามโจมตีเมืองไม่สามารถใช้ความสามารถโอนตำแหน่งกองทัพ",
  };
  MessageByReason(texts, BodyAt(data, 2).U8(), 2000);
}

// 39/53, 39/56 and 39/59 carry nothing: a production, a building work or feather making ended.
template <void (TPlayer::*End)()>
void WorkEnded(const std::string&) {
  if (Player) (Player->*End)();
}

void AllianceLeft(const std::string& data) {
  if (!OrganManage) return;
  OrganManage->ReceiveAllianceLeave(data);
  if (OrganManage->AllianceId == 0 && Px_InputBar && Px_InputBar->Channel == 7)
    Px_InputBar->SetChannel(2);
}

void AllianceSiegeRefusal(const std::string& data) {
  static constexpr std::array<const char*, 3> texts = {
      "ในช่วงเวลาสงครามโจมตีเมืองไม่สามารถเป็นพันธมิตรกับผู้อื่น",
      "ในช่วงเวลาสงครามโจมตีเมืองไม่สามารถตอบรับเป็นพันธมิตรกับผู้อื่น",
      "ในช่วงเวลาสงครามโจมตีเมืองไม่สามารถออกจากพันธมิตร",
  };
  MessageByReason(texts, BodyAt(data, 2).U8(), 2000);
}

void WeddingResult(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  const uint8_t result = r.U8();
  if (result == 0) {
    const int32_t spouseId = r.I32();
    const double date = r.Double();
    if (Player) {
      Player->PartnerId = spouseId;
      Player->PartnerValue = date;
    }
    PanelMessage(cp874("แต่งงานสำเร็จ"), 2000);
    return;
  }
  static constexpr std::array<const char*, 5> texts = {
      "ไม่สามารถเป็นเพศเดียวกัน", "มีผู้ระดับไม่พอ", "มีผู้แต่งงานแล้ว", "Server บันทึกเต็มแล้ว", "มีผู้ไม่มีสัญลักษณ์แต่งงาน",
  };
  if (result == 255)
    PanelMessage(cp874("ผิดพลาดนอกเหนือ"), 2000);
  else
    MessageByReason(texts, result, 2000);
}

void DivorceResult(const std::string& data) {
  const uint8_t result = BodyAt(data, 6).U8();
  if (result == 0) {
    if (Player) {
      Player->PartnerId = 0;
      Player->PartnerValue = 0.0;
      Player->PartnerState = 0;
    }
    PanelMessage(cp874("หย่าสำเร็จ"), 2000);
  } else if (result == 1) {
    PanelMessage(cp874("ผู้เล่นตัวผู้เดียว"), 2000);
  } else if (result == 255) {
    PanelMessage(cp874("ผิดพลาดนอกเหนือ"), 2000);
  }
}

void MarriageFields(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  const int32_t spouseId = r.I32();
  const double date = r.Double();
  const uint8_t kind = r.U8();
  if (!Player) return;
  Player->PartnerId = spouseId;
  Player->PartnerValue = date;
  Player->PartnerState = kind;
}

void ShowWeddingFriendList(const std::string&) {
  if (Px_WeddingFriendList) Px_WeddingFriendList->Show();
}

void ShowCoupleList(const std::string&) {
  if (Px_CoupleList) Px_CoupleList->Show();
}

void GiftMoneyResult(const std::string& data) {
  static constexpr std::array<const char*, 3> texts = {
      "ฝ่ายตรงข้ามไม่ออนไลน์",
      "ฝ่ายตรงข้ามแต่งงานสำเร็จแล้ว",
      "ท่านไม่มีเงินมากอย่างนี้ที่จะสามารถใช้ได้ ",
  };
  const uint8_t result = BodyAt(data, 2).U8();
  if (result == 0)
    PanelMessage(cp874("ส่งมอบเงินของขวัญสำเร็จ"), 2000);
  else if (result == 255)
    PanelMessage(cp874("ผิดพลาดนอกเหนือ"), 2000);
  else
    MessageByReason(texts, result, 2000);
}

void ProposalAnswer(const std::string& data) {
  if (BodyAt(data, 2).U8() == 2) PanelMessage(cp874("ฝ่ายตรงข้าม ไม่ยินยอมเป็นสามีภรรยากับท่าน "), 2000);
}

void GiftFromGuest(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  const int32_t guestId = r.I32();
  const int32_t amount = r.I32();
  PanelMessage(cp874("เก็บจากแขกที่มา ") + GetWorldPlayerName(guestId) + cp874(" เงินของขวัญ ") +
                   std::to_string(amount) + cp874(" ตำลึง"),
               2000);
}

void InvitationCard(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  const int32_t senderId = r.I32();
  const double date = r.Double();
  const std::string text = r.Text();
  if (Px_Invatation)
    Px_Invatation->ReceiveCard(senderId, GetWorldPlayerName(senderId) + "\r" + text, date);
}

void CoupleEntries(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  const int32_t n = r.I32();
  // An entry cut short reads its missing bytes as zeros; the list ends at the
  // body's end, so a count the server got wrong cannot make it add millions of
  // empty couples.
  std::vector<std::pair<int32_t, int32_t>> couples;
  for (int32_t i = 0; i < n && !r.AtEnd(); ++i) {
    const int32_t first = r.I32();
    const int32_t second = r.I32();
    couples.emplace_back(first, second);
  }
  if (!Px_CoupleList) return;
  Px_CoupleList->Clear();
  for (const auto& [first, second] : couples) Px_CoupleList->AddCouple(first, second);
}

void MarriageKind(const std::string& data) {
  const uint8_t kind = BodyAt(data, 2).U8();
  if (Player) Player->PartnerState = kind;
}

constexpr TSubCodeCase OrganSubCodes[] = {
    {39, 1, To<&OrganManage, &THx_OrganManage::ReceiveCreateResult>},
    {39, 2, ArmyRecord},
    {39, 3, To<&OrganManage, &THx_OrganManage::ShowInvitation>},
    {39, 4, To<&OrganManage, &THx_OrganManage::ReceiveInviteResult>},
    {39, 5, ArmyMail},
    {39, 6, MemberLeft},
    {39, 7, To<&OrganManage, &THx_OrganManage::ReceiveLeaveResult>},
    {39, 8, MemberJoined},
    {39, 9, PlayerArmies},
    {39, 10, To<&OrganManage, &THx_OrganManage::ReceiveDissolveResult>},
    {39, 11, To<&Px_ChangeDeclareForm, &TPx_ChangeDeclareForm::DeclarationChanged>},
    {39, 12, OfficerAdded},
    {39, 13, OfficerRemoved},
    {39, 14, MemberPost},
    {39, 15, To<&OrganManage, &THx_OrganManage::ShowResultMessage>},
    {39, 16, DissolveDate},
    {39, 17, To<&OrganManage, &THx_OrganManage::ShowRulesHelp>},
    {39, 18, To<&OrganManage, &THx_OrganManage::AskDeputyOffer>},
    {39, 19, To<&OrganManage, &THx_OrganManage::AskLeaderOffer>},
    {39, 20, ArmyMailFull},
    {39, 21, To<&OrganManage, &THx_OrganManage::RevTableValue1>},
    {39, 22, To<&OrganManage, &THx_OrganManage::ReceiveDonateResult>},
    {39, 23, ToOrganThenMemberList<&THx_OrganManage::RevMemberMerit>},
    {39, 24, To<&OrganManage, &THx_OrganManage::RevCommandRights>},
    {39, 25, To<&OrganManage, &THx_OrganManage::RevPostAccepted>},
    {39, 26, ToOrganThenMemberList<&THx_OrganManage::RevTableValue2>},
    {39, 27, ToOrganThenMemberList<&THx_OrganManage::RevTableValue3>},
    {39, 28, To<&OrganManage, &THx_OrganManage::ReceiveAllianceSwitch>},
    {39, 29, ArmySiegeRefusal},
    {39, 30, To<&OrganManage, &THx_OrganManage::ReceiveEmblemUpdate>},
    {39, 31, To<&OrganManage, &THx_OrganManage::RevEmblemList>},
    {39, 32, To<&OrganManage, &THx_OrganManage::RevEmblemData>},
    {39, 33, To<&OrganManage, &THx_OrganManage::RevArmyTitle>},
    {39, 34, To<&OrganManage, &THx_OrganManage::ForceEmblemChange>},
    {39, 50, To<&OrganManage, &THx_OrganManage::RevResourceValue1>},
    {39, 51, To<&OrganManage, &THx_OrganManage::RevResourceEvent1>},
    {39, 53, WorkEnded<&TPlayer::ReceiveWorkEnd>},
    {39, 54, To<&OrganManage, &THx_OrganManage::RevResourceValue2>},
    {39, 55, To<&OrganManage, &THx_OrganManage::RevResourceEvent2>},
    {39, 56, WorkEnded<&TPlayer::ReceiveBuildEnd>},
    {39, 57, To<&OrganManage, &THx_OrganManage::RevResourceValue3>},
    {39, 58, To<&OrganManage, &THx_OrganManage::RevResourceEvent3>},
    {39, 59, WorkEnded<&TPlayer::ReceiveFeatherEnd>},
    {43, 1, To<&OrganManage, &THx_OrganManage::AskAllianceOffer>},
    {43, 2, To<&OrganManage, &THx_OrganManage::ReceiveAllianceAnswer>},
    {43, 3, AllianceLeft},
    {43, 4, To<&OrganManage, &THx_OrganManage::RevAllyAdded>},
    {43, 5, To<&OrganManage, &THx_OrganManage::RevAllyRemoved>},
    {43, 6, AllianceSiegeRefusal},
    {45, 1, WeddingResult},
    {45, 2, DivorceResult},
    {45, 3, MarriageFields},
    {45, 4, ShowWeddingFriendList},
    {45, 5, ShowCoupleList},
    {45, 6, GiftMoneyResult},
    {45, 7, To<&Player, &TPlayer::ReceiveVowQuestion>},
    {45, 8, ProposalAnswer},
    {45, 9, GiftFromGuest},
    {45, 10, InvitationCard},
    {45, 11, To<&Player, &TPlayer::ReceiveWeddingBlessing>},
    {45, 12, CoupleEntries},
    {45, 13, MarriageKind},
    {45, 14, To<&HumManage, &THumManage::ReceiveWeddingCouple>},
    {45, 15, To<&Player, &TPlayer::ReceiveWeddingNotice>},
    {45, 16, To<&Nz_partnerInfoForm, &TNz_partnerInfoForm::ReceiveInfo>},
};
}  // namespace

TDispatchCases OrganCases() {
  return {{}, OrganSubCodes};
}
