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
#include "social/army_create_form.h"
#include "social/army_duty.h"
#include "social/army_form.h"
#include "social/army_list.h"
#include "social/army_weapon_bank.h"
#include "social/army_weapon_info.h"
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
#include "world/characters/players.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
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

// The rules of the declaration, which a new army's editor and the army window start from.
std::string RulesHelpText() {
  return cp874("ท่านแม่ทัพทั้งหลาย, รูปแบบของกฏ") + "\r" + cp874("ง่ายมาก ใช้รูปแบบดังนี้:") + "\r" +
         cp874("1.ตัวอักษรห้ามเกิน100ตัวอักษรจีน") + "\r" + cp874("2.คลิกเลือกแก้ไขกฏ") + "\r" +
         cp874("3.พิมพ์ข้อความที่จะประกาศแก่กองทัพทั้งหมด") + "\r" + cp874("  ในกรอบสนทนา");
}

void CreateResult(const std::string& data) {
  const uint8_t result = BodyAt(data, 2).U8();
  if (result == 0) {
    std::string name;
    if (Px_ArmyCreateForm) {
      name = Px_ArmyCreateForm->NameText;
      Px_ArmyCreateForm->NameText.clear();
      Px_ArmyCreateForm->ClearName();
    }
    if (OrganManage) OrganManage->ArmyCreated(name);
    if (Px_ArmyForm) Px_ArmyForm->Show();
    if (Px_ChangeDeclareForm) Px_ChangeDeclareForm->LoadText(RulesHelpText());
    return;
  }
  static constexpr std::array<const char*, 5> texts = {
      "ชื่อกลุ่มไม่ถูกต้องจึงล้มเหลว", "ไม่มีคุณสมบัติตั้งกลุ่มจึงล้มเหลว",   "ตั้งกลุ่มซ้ำซ้อนจึงล้มเหลว",
      "กองทัพเต็มแล้วจึงล้มเหลว",  " ชื่อซ้ำซ้อนกับกลุ่มอื่น จึงล้มเหลว",
  };
  if (result == 255)
    PanelMessage(cp874("ไม่ทราบสาเหตุชัดเจน จึงล้มเหลว"), 6000);
  else
    MessageByReason(texts, result, 6000);
}

void ArmyRecord(const std::string& data) {
  if (OrganManage) OrganManage->ReceiveArmyInfo(data);
  if (Px_ArmyForm && OrganManage) Px_ArmyForm->SetDeclaration(OrganManage->Declaration);
  if (Px_ArmyReadMailForm) Px_ArmyReadMailForm->LoadUnreadMail();
  if (Vu_ICQList && Vu_ICQList->Visible) {
    if (Vu_ICQList->WideLayout == 0) Vu_ICQList->SetLayout(1);
    Vu_ICQList->RefreshPage();
  }
  if (Px_InputBar) Px_InputBar->SetExtended(true);
  if (Px_ArmyForm && Px_ArmyForm->Visible) Px_ArmyForm->Refresh();
  if (OrganManage) DissolveNotice(OrganManage->DissolveDate, false);
}

void Invitation(const std::string& data) {
  if (OrganManage) OrganManage->AskInvitation(BodyAt(data, 2).I32());
}

void InviteAnswer(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  const int32_t id = r.I32();
  const uint8_t answer = r.U8();
  const TPlayers* invited = HumManage ? HumManage->OnMap(id) : nullptr;
  static constexpr std::array<const char*, 4> texts = {"ตกลงเข้าร่วมกองทัพ", "ปฏิเสธเข้าร่วมกองทัพ",
                                                       "ไม่ตอบกลับ", "เชิญล้มเหลว"};
  if (invited && answer >= 1 && answer <= texts.size())
    PanelMessage(invited->Name + cp874(texts[answer - 1]), 1200);
}

void ArmyMail(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  const int32_t senderId = r.I32();
  const double date = r.Double();
  const std::string text = r.Text();
  if (Px_ArmyReadMailForm) Px_ArmyReadMailForm->ReceiveMail(uint32_t(senderId), text, date);
  PlayEffect(AppPath + "sound\\m004.wav");
  if (Px_InputBar) Px_InputBar->SetMailBlink();
}

void MemberLeft(const std::string& data) {
  const int32_t id = BodyAt(data, 2).I32();
  if (OrganManage) OrganManage->MemberRemoved(uint32_t(id));
  if (Vu_ICQList && Vu_ICQList->Visible && Vu_ICQList->PageKind == 1) Vu_ICQList->RefreshPage();
  RefreshArmyListIfShown();
  if (!Player || id != Player->Id) return;
  if (Px_MainStatus && Px_MainStatus->ArmyLayout) Px_MainStatus->SetArmyButton(false);
  HideIfShown(Px_ArmyForm);
  HideIfShown(Px_ArmyCommand);
  HideIfShown(Px_AllyListForm);
  HideIfShown(Px_DonateForm);
  HideIfShown(Px_ArmyWeaponBank);
}

// Out of the army: the friend list leaves its army page and its wide layout.
void LeftTheArmy() {
  if (OrganManage) OrganManage->LeftArmy();
  if (!Vu_ICQList || !Vu_ICQList->Visible) return;
  if (Vu_ICQList->WideLayout != 0) Vu_ICQList->SetLayout(0);
  if (Vu_ICQList->PageKind == 1) {
    Vu_ICQList->SelectPage(0);
  }
}

void LeaveResult(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  const uint8_t result = r.U8();
  const int32_t id = r.I32();
  if (result == 0 && Player && id == Player->Id && id != 0) {
    PanelMessage(cp874("ท่านออกจากกองทัพแล้ว"), 1200);
    LeftTheArmy();
    if (Px_InputBar) Px_InputBar->SetExtended(Player->RankNumber >= 13);
    HideIfShown(Px_ArmyForm);
    HideIfShown(Px_ArmyList);
    return;
  }
  static constexpr std::array<const char*, 3> texts = {"ไม่อยู่ในกองทัพ", "แม่ทัพไม่สามารถลาออกไป",
                                                       "ขอบเขตอำนาจไม่พอ"};
  if (result == 0)
    PanelMessage(cp874("ฝ่ายตรงข้ามออกจากกองทัพ"), 1200);
  else if (result == 255)
    PanelMessage(cp874("เหตุผลอื่น"), 1200);
  else
    MessageByReason(texts, result, 1200);
}

void DissolveResult(const std::string& data) {
  const uint8_t result = BodyAt(data, 2).U8();
  if (result == 0) {
    PanelMessage(cp874("กองทัพสลายแล้ว"), 1200);
    LeftTheArmy();
    HideIfShown(Px_ArmyForm);
    HideIfShown(Px_ArmyList);
    HideIfShown(Px_ArmyDuty);
    HideIfShown(Px_ArmyWeaponInfo);
    HideIfShown(Px_AllyListForm);
    return;
  }
  static constexpr std::array<const char*, 3> texts = {"ไม่อยู่ในกองทัพ", "แม่ทัพไม่สามารถลาออกไป",
                                                       "ไม่ใช่แม่ทัพ"};
  if (result == 255)
    PanelMessage(cp874("เหตุผลอื่น"), 1200);
  else
    MessageByReason(texts, result, 1200);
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
  if (OrganManage) OrganManage->MemberAdded(uint32_t(id));
  if (Vu_ICQList && Vu_ICQList->Visible) Vu_ICQList->RefreshPage();
  RefreshArmyListIfShown();
}

template <void (THx_OrganManage::*Handler)(uint32_t)>
void ToOrganWithId(const std::string& data) {
  if (OrganManage) (OrganManage->*Handler)(BodyAt(data, 2).U32());
}

void CommandChange(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  const uint8_t kind = r.U8();
  const uint32_t id = r.U32();
  if (OrganManage) OrganManage->ReceiveCommandChange(kind, id);
}

void ArmyResult(const std::string& data) {
  static constexpr std::array<const char*, 27> texts = {
      "อยู่ในกองทัพอื่นแล้ว",
      "บางตำแหน่งในกองทัพเต็มแล้ว",
      "ไม่มีกองทัพนี้",
      "ไม่มีที่ว่างเก็บวางสมาชิกกลุ่มแล้ว",
      "ไม่สามารถโอนตำแหน่งให้สมาชิก",
      "ไม่สามารถโอนตำแหน่งให้รองแม่ทัพ",
      "ผู้เล่นนี้ระดับขุนนางไม่พอ,ไม่สามารถโอนตำแหน่ง",
      "ผู้เล่นนี้ไม่ออนไลน์",
      "ฝ่ายตรงข้ามไม่ยินยอมเป็นรองแม่ทัพ",
      "ฝ่ายตรงข้ามไม่ตอบกลับ",
      "ฝ่ายตรงข้ามไม่ยินยอมเป็นแม่ทัพ",
      " ตกลงรับตำแหน่งรองแม่ทัพ",
      "เงินทองไม่พอ,บริจาคล้มเหลว",
      "จำนวนไม่พอ,บริจาคล้มเหลว",
      "สิ่งของเต็มแล้ว",
      "สิ่งของนี้ไม่สามารถบริจาค",
      "ระดับคุณความดี(บริจาค)เต็มแล้ว",
      "อ๊า...ยังไม่ได้ติดตั้งจอบ ......",
      "ระดับไม่พอ,ไม่สามารถผลิต",
      "โปรดเข้าร่วมกองทัพจึงสามารถทำการผลิต",
      "ท่านถูกห้ามห้ามส่งต่อตรากลุ่ม",
      "ฝ่ายตรงข้ามกำลังยุ่ง",
      "สิ่งของบนตัวเต็มแล้ว,ไม่สามารถเก็บวาง",
      "ต้องเป็นเมืองขนาดใหญ่จึงจะผลิตได้",
      "ต้องเป็นแม่ทัพจึงจะผลิตได้",
      "ระดับคุณความดีไม่พอ",
      "ยังไม่เปิดใช้",
  };
  const uint8_t result = BodyAt(data, 2).U8();
  if (result == 18) {
    // The one result the player must acknowledge, with the player's own figure.
    if (!Px_AskPanel) return;
    Px_AskPanel->SetSpeaker(Player, false);
    Px_AskPanel->Ask(
        cp874(texts[17]), true, [] {}, [] {});
  } else if (result == 100) {
    PanelMessage(cp874("ขอบเขตอำนาจไม่พอ,ไม่สามารถสร้าง"), 1200);
  } else if (result == 101) {
    PanelMessage(cp874("สิ่งของไม่พอ,หยุดการสร้าง"), 1200);
  } else if (result == 255) {
    PanelMessage(cp874("ไม่สามารถใช้ความสามารถนี้"), 1200);
  } else {
    MessageByReason(texts, result, 1200);
  }
}

void DissolveDate(const std::string& data) {
  const double date = BodyAt(data, 2).Double();
  if (OrganManage) OrganManage->DissolveDate = date;
  if (Px_ArmyForm) Px_ArmyForm->Refresh();
  DissolveNotice(date, true);
}

void RulesHelp(const std::string&) {
  if (Px_ArmyForm) Px_ArmyForm->SetDeclaration(RulesHelpText());
}

template <void (THx_OrganManage::*Ask)(int32_t)>
void AskOnBehalf(const std::string& data) {
  if (OrganManage) (OrganManage->*Ask)(BodyAt(data, 2).I32());
}

void ArmyMailFull(const std::string&) {
  PanelMessage(cp874("ตู้ Mail ของกลุ่มเต็มแล้ว!!"), 1200);
}

// 39/21, 39/26 and 39/27: a counter by its key; the weapons and the store show in the member
// list.
template <void (THx_OrganManage::*Set)(uint8_t, int32_t), bool MemberList>
void ArmyCounter(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  const uint8_t key = r.U8();
  const int32_t value = r.I32();
  if (OrganManage) (OrganManage->*Set)(key, value);
  if (MemberList) RefreshArmyListIfShown();
}

void DonateResult(const std::string& data) {
  static constexpr std::array<const char*, 2> texts = {"บริจาคสำเร็จ", "บริจาคล้มเหลว"};
  MessageByReason(texts, uint8_t(BodyAt(data, 2).U8() + 1), 1200);
}

void MemberMerit(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  const uint32_t id = r.U32();
  const uint8_t flag = r.U8();
  const int32_t merit = r.I32();
  if (OrganManage) OrganManage->ReceiveMemberMerit(id, flag, merit);
  RefreshArmyListIfShown();
}

void MemberRight(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  const uint8_t number = r.U8();
  const uint32_t id = r.U32();
  const uint8_t value = r.U8();
  if (OrganManage) OrganManage->ReceiveMemberRight(number, id, value);
}

void PostAccepted(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  const uint8_t post = r.U8();
  const int32_t id = r.I32();
  const TWorldPlayer* w = WHumManage ? WHumManage->GetById(id) : nullptr;
  if (!w) return;
  if (post == 1)
    PanelMessage(w->Name + cp874(" ตกลงรับตำแหน่งรองแม่ทัพ"), 1500);
  else if (post == 2)
    PanelMessage(w->Name + cp874(" ตกลงรับตำแหน่งแม่ทัพ"), 1500);
}

void AllianceSwitch(const std::string& data) {
  const uint8_t off = BodyAt(data, 2).U8();
  if (OrganManage) OrganManage->AllianceSwitchOff = off;
  PanelMessage(cp874(off != 0 ? "สวิทช์พันธมิตร ปิดแล้ว" : "สวิทช์พันธมิตร เปิดแล้ว"), 4000);
  if (Px_AllyListForm) Px_AllyListForm->Refresh();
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

void ArmyName(const std::string& data) {
  if (OrganManage) OrganManage->ReceiveArmyName(BodyAt(data, 2).Text());
}

// The local player's jobs: a value, or a start with its level or extra byte and target.
void ResourceValue(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  const uint8_t kind = r.U8();
  const int32_t value = r.I32();
  if (OrganManage) OrganManage->ReceiveResourceValue(kind, value);
}

void ResourceStart(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  const uint8_t kind = r.U8();
  const int32_t value = r.I32();
  const uint16_t level = r.U16();
  if (OrganManage) OrganManage->ReceiveResourceStart(kind, value, level);
}

void ProductionValue(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  const uint8_t kind = r.U8();
  const int32_t value = r.I32();
  if (OrganManage) OrganManage->ReceiveProductionValue(kind, value);
}

void ProductionStart(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  const uint8_t kind = r.U8();
  const int32_t value = r.I32();
  const uint8_t extra = r.U8();
  const uint16_t target = r.U16();
  if (OrganManage) OrganManage->ReceiveProductionStart(kind, value, extra, target);
}

void FeatherValue(const std::string& data) {
  if (OrganManage) OrganManage->ReceiveFeatherValue(BodyAt(data, 2).I32());
}

void FeatherStart(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  const int32_t value = r.I32();
  const uint8_t extra = r.U8();
  const uint16_t target = r.U16();
  if (OrganManage) OrganManage->ReceiveFeatherStart(value, extra, target);
}

// 39/53, 39/56 and 39/59 carry nothing: a production, a building work or feather making ended.
template <void (TPlayer::*End)()>
void WorkEnded(const std::string&) {
  if (Player) (Player->*End)();
}

void AllianceOffer(const std::string& data) {
  if (OrganManage) OrganManage->AskAlliance(BodyAt(data, 2).U32());
}

void AllianceAnswer(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  const uint8_t result = r.U8();
  const uint32_t other = r.U32();
  const uint32_t alliance = r.U32();
  if (!OrganManage) return;
  if (result == 1) {
    OrganManage->ReceiveAllianceAccepted(other, alliance);
    if (Px_AllyListForm && Px_AllyListForm->Visible) Px_AllyListForm->FillList();
  }
  if (Px_AskPanel) Px_AskPanel->SetSpeaker(nullptr, false);
  const TArmyEntry* army = OrganManage->FindArmyEntry(other);
  const TWorldPlayer* leader =
      army && WHumManage ? WHumManage->GetById(int32_t(army->LeaderId)) : nullptr;
  std::string text = (army ? army->Name : std::string()) + " " + (leader ? leader->Name : "");
  static constexpr std::array<const char*, 5> texts = {"ตกลงพันธมิตร", "ปฏิเสธพันธมิตร", "ไม่ตอบกลับ",
                                                       "เข้าพันธมิตรล้มเหลว", "ฝ่ายตรงข้ามปิดสวิทช์พันธมิตร"};
  if (result >= 1 && result <= texts.size()) text += " " + cp874(texts[result - 1]);
  PanelMessage(text, 6000);
}

void AllianceLeft(const std::string& data) {
  const uint8_t result = BodyAt(data, 2).U8();
  std::string text;
  if (result == 0) {
    text = cp874("สลายพันธมิตร");
    if (OrganManage) OrganManage->ReceiveAllianceDissolved();
  } else if (result == 1) {
    text = cp874("ไม่มีพันธมิตร");
  } else if (result == 2) {
    text = cp874("นอกจากหัวหน้ากลุ่มแล้วผู้อื่นไม่สามารถใช้ความสามารถนี้");
  } else if (result == 255) {
    text = cp874("ออกจากพันธมิตร พบผิดพลาดอื่นๆ");
  }
  PanelMessage(text, 5000);
  if (Px_AllyListForm && Px_AllyListForm->Visible) Px_AllyListForm->FillList();
  if ((!OrganManage || OrganManage->OwnArmyEntry.AllianceId == 0) && Px_InputBar &&
      Px_InputBar->Channel == 7)
    Px_InputBar->SetChannel(2);
}

void ArmyList(const std::string& data) {
  if (OrganManage) OrganManage->ReceiveArmyList(data);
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
  if (Px_Invatation) Px_Invatation->ReceiveInvitation(senderId, text, date);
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
    // The message table calls it THx_OrganManage.ReceiveCreateResult.
    {39, 1, CreateResult},
    {39, 2, ArmyRecord},
    // The message table calls it THx_OrganManage.ShowInvitation.
    {39, 3, Invitation},
    // The message table calls it THx_OrganManage.ReceiveInviteResult.
    {39, 4, InviteAnswer},
    // The message table calls the reader's part TPx_ReadMailForm.AddMail.
    {39, 5, ArmyMail},
    {39, 6, MemberLeft},
    // The message table calls it THx_OrganManage.ReceiveLeaveResult.
    {39, 7, LeaveResult},
    {39, 8, MemberJoined},
    // The message table calls it THx_OrganManage.RevArmyEntry.
    {39, 9, PlayerArmies},
    // The message table calls it THx_OrganManage.ReceiveDissolveResult.
    {39, 10, DissolveResult},
    {39, 11, To<&Px_ChangeDeclareForm, &TPx_ChangeDeclareForm::DeclarationChanged>},
    // The message table calls it THx_OrganManage.RevOfficerAdded.
    {39, 12, ToOrganWithId<&THx_OrganManage::ReceiveDeputyAppointed>},
    // The message table calls it THx_OrganManage.RevOfficerRemoved.
    {39, 13, ToOrganWithId<&THx_OrganManage::ReceiveDeputyDismissed>},
    // The message table reads 39/14 as a member's new post (u8 post, then the member's id) for
    // THx_OrganManage.RevMemberPost; the army messages read the same bytes as the kind of a
    // commander change (0 the old commander leaves, 1 becomes a deputy, 2 a member) and the new
    // commander's id, which is what the server means: the army manager's reading holds.
    {39, 14, CommandChange},
    // The message table calls it THx_OrganManage.ShowResultMessage.
    {39, 15, ArmyResult},
    {39, 16, DissolveDate},
    // The message table calls it THx_OrganManage.ShowRulesHelp.
    {39, 17, RulesHelp},
    // The message table calls it THx_OrganManage.AskDeputyOffer.
    {39, 18, AskOnBehalf<&THx_OrganManage::AskDeputy>},
    // The message table calls it THx_OrganManage.AskLeaderOffer.
    {39, 19, AskOnBehalf<&THx_OrganManage::AskCommander>},
    {39, 20, ArmyMailFull},
    // The message table calls it THx_OrganManage.RevTableValue1.
    {39, 21, ArmyCounter<&THx_OrganManage::SetResource, false>},
    // The message table calls it THx_OrganManage.ReceiveDonateResult.
    {39, 22, DonateResult},
    // The message table calls it THx_OrganManage.RevMemberMerit.
    {39, 23, MemberMerit},
    // The message table calls it THx_OrganManage.RevCommandRights.
    {39, 24, MemberRight},
    // The message table calls it THx_OrganManage.RevPostAccepted.
    {39, 25, PostAccepted},
    // The message table calls it THx_OrganManage.RevTableValue2.
    {39, 26, ArmyCounter<&THx_OrganManage::SetWeapon, true>},
    // The message table calls it THx_OrganManage.RevTableValue3.
    {39, 27, ArmyCounter<&THx_OrganManage::SetStore, true>},
    // The message table calls it THx_OrganManage.ReceiveAllianceSwitch.
    {39, 28, AllianceSwitch},
    {39, 29, ArmySiegeRefusal},
    {39, 30, To<&OrganManage, &THx_OrganManage::ReceiveEmblemUpdate>},
    {39, 31, To<&OrganManage, &THx_OrganManage::RevEmblemList>},
    {39, 32, To<&OrganManage, &THx_OrganManage::RevEmblemData>},
    // The message table calls it THx_OrganManage.RevArmyTitle.
    {39, 33, ArmyName},
    {39, 34, To<&OrganManage, &THx_OrganManage::ForceEmblemChange>},
    // The message table calls it THx_OrganManage.RevResourceValue1.
    {39, 50, ResourceValue},
    // The message table calls it THx_OrganManage.RevResourceEvent1.
    {39, 51, ResourceStart},
    // The message table calls 39/53, 39/56 and 39/59 the first, second and third organisation
    // resource dropped; they are the ends of the resource work, the production and the feather
    // making, which clear their kind byte.
    {39, 53, WorkEnded<&TPlayer::ReceiveWorkEnd>},
    // The message table calls it THx_OrganManage.RevResourceValue2.
    {39, 54, ProductionValue},
    // The message table calls it THx_OrganManage.RevResourceEvent2.
    {39, 55, ProductionStart},
    {39, 56, WorkEnded<&TPlayer::ReceiveBuildEnd>},
    // The message table calls it THx_OrganManage.RevResourceValue3.
    {39, 57, FeatherValue},
    // The message table calls it THx_OrganManage.RevResourceEvent3.
    {39, 58, FeatherStart},
    {39, 59, WorkEnded<&TPlayer::ReceiveFeatherEnd>},
    // The message table calls it THx_OrganManage.AskAllianceOffer.
    {43, 1, AllianceOffer},
    // The message table calls it THx_OrganManage.ReceiveAllianceAnswer.
    {43, 2, AllianceAnswer},
    // The message table calls it THx_OrganManage.ReceiveAllianceLeave.
    {43, 3, AllianceLeft},
    // The message table calls 43/4 THx_OrganManage.RevAllyAdded; the body is the whole army
    // list with every army's alliance, which the army manager reads as such.
    {43, 4, ArmyList},
    // The message table calls it THx_OrganManage.RevAllyRemoved.
    {43, 5, ToOrganWithId<&THx_OrganManage::ReceiveArmyLeftAlliance>},
    {43, 6, AllianceSiegeRefusal},
    {45, 1, WeddingResult},
    {45, 2, DivorceResult},
    {45, 3, MarriageFields},
    {45, 4, ShowWeddingFriendList},
    {45, 5, ShowCoupleList},
    {45, 6, GiftMoneyResult},
    // The message table calls it TPlayer.AskMarriage.
    {45, 7, To<&Player, &TPlayer::ReceiveVowQuestion>},
    {45, 8, ProposalAnswer},
    {45, 9, GiftFromGuest},
    // The message table calls the card's part TPx_Invatation.ReceiveCard.
    {45, 10, InvitationCard},
    // The message table calls it TPlayer.RevWeddingNotice.
    {45, 11, To<&Player, &TPlayer::ReceiveWeddingBlessing>},
    {45, 12, CoupleEntries},
    {45, 13, MarriageKind},
    // The message table calls it THumManage.RevWeddingState.
    {45, 14, To<&HumManage, &THumManage::ReceiveWeddingCouple>},
    // The message table calls it TPlayer.RevWeddingCeremony.
    {45, 15, To<&Player, &TPlayer::ReceiveWeddingNotice>},
    {45, 16, To<&Nz_partnerInfoForm, &TNz_partnerInfoForm::ReceiveInfo>},
};
}  // namespace

TDispatchCases OrganCases() {
  return {{}, OrganSubCodes};
}
