// Festival, item, crowd, blessing-bowl and fatigue notices: short server messages of numbers
// whose texts the client holds, told in the chat window or the message panel.
#include <array>
#include <cstdint>
#include <string>

#include "core/body_reader.h"
#include "core/wire_transport.h"
#include "platform/codepage.h"
#include "ui/online_tip.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/player/player.h"

namespace {
constexpr uint32_t FestivalPanelMs = 2000;
constexpr uint32_t CrowdPanelMs = 1500;
constexpr uint32_t FatiguePanelMs = 5000;

TBodyReader FieldsOf(const std::string& data) {
  return TBodyReader::Message(data, 1);
}

// A system announcement: channel 0, by nobody unless the local player is named as speaker.
void Announce(const std::string& text, int32_t speakerId = 0) {
  // Without the chat window the text is dropped, not kept for later; ShowInPanel treats a missing
  // panel the same way.
  if (TalkMsgForm) TalkMsgForm->AddTalk(speakerId, text, 0);
}

// Before the local player exists the speaker falls back to 0, which is the same as a plain
// announcement.
void AnnounceAsPlayer(const std::string& text) {
  Announce(text, Player ? Player->Id : 0);
}

void ShowInPanel(const std::string& text, uint32_t ms) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(text, int32_t(ms));
}

// Kinds 1..6 of the attribute and insight items, in the order the server numbers them.
const std::array<const char*, 6> AttributeGains = {
    "เพิ่มปัญญา1 คะแนน ยังสามารถใช้ได้อีก",       "เพิ่มพลังโจมตี1 คะแนน ยังสามารถใช้ได้อีก",
    "เพิ่มพลังป้องกัน1 คะแนน ยังสามารถใช้ได้อีก",   "เพิ่มความว่องไว1 คะแนน ยังสามารถใช้ได้อีก",
    "เพิ่มสภาพร่างกาย1 คะแนน ยังสามารถใช้ได้อีก", "เพิ่มพลังงาน1 คะแนน ยังสามารถใช้ได้อีก",
};
// Same order as AttributeGains, so a kind means the same attribute in both tables: kind 3 is entry
// 2, defence, in each.
const std::array<const char*, 6> AttributeWords = {
    "ปัญญา", "พลังโจมตี", "พลังป้องกัน", "ความว่องไว", "สภาพร่างกาย", "พลังงาน",
};
// The bowl has its own numbering: kind 1 is ATK and kind 2 INT, while the attribute tables start
// with intelligence and then attack. The tables can't stand in for each other.
const std::array<const char*, 5> BowlGains = {
    "ได้รับอ่างแก้วพรฟ้าเสริมพลัง,ATKเพิ่มขึ้น ", "ได้รับอ่างแก้วพรฟ้าเสริมพลัง,INTเพิ่มขึ้น ",
    "ได้รับอ่างแก้วพรฟ้าเสริมพลัง,DEFเพิ่มขึ้น ", "ได้รับอ่างแก้วพรฟ้าเสริมพลัง,HPXเพิ่มขึ้น ",
    "ได้รับอ่างแก้วพรฟ้าเสริมพลัง,SPXเพิ่มขึ้น ",
};
}  // namespace

// One number chooses the notice. Kinds 1 and 2 go to the panel for two seconds, 3 and 4 to the
// chat under the local player's id, and an unknown kind shows nothing.
void THumManage::ReceiveFestivalNotice(const std::string& data) {
  switch (FieldsOf(data).U8()) {
    case 1:
      ShowInPanel(cp874("กิจกรรมตวนอู่ยุติแล้ว!"), FestivalPanelMs);
      break;
    case 2:
      ShowInPanel(cp874("การตอบคำถามเริ่มต้นแล้ว, รีบไปร่วมเถอะ"), FestivalPanelMs);
      break;
    case 3:
      AnnounceAsPlayer(
          cp874("ผู้เล่นทุกท่าน เทศกาลตวนอู่ของปีนี้หมุนเวียนมาถึงอีกครั้งหนึ่งแล้ว "
                "รีบไปชักชวนเหล่าสหายไปลานกว้างจัวจวิ้นหาปาโต้เยาถุงหอมตอบคำถามชิงรางวัลใหญ่เถอะ"));
      break;
    case 4:
      AnnounceAsPlayer(
          cp874("กิจกรรมตอบคำถามบ๊ะจ่างประลองปัญญาเทศกาลตวนอู่วันที่11เดือน6 ยุติลงแล้ว, "
                "ขออวยพรให้ผู้เล่นทุกท่านมีความสุขในเทศกาลตวนอู่นี้"));
      break;
    default:
      break;
  }
}

void THumManage::ReceiveEventNotice(const std::string& data) {
  // Both closing texts are made ahead of the switch because two kinds share each: 1 and 5 tell the
  // end of the exchange, 2 and 6 that of the hunt, the lower kind in the panel and the higher in
  // the chat.
  const std::string exchangeEnded =
      cp874("กิจกรรมแลกตราปาโต้เยาสุดรักยุติลงแล้ว, ขอบคุณทุกท่านที่เข้าร่วมอย่างคึกคัก");
  const std::string huntEnded = cp874("กิจกรรมมือใหม่กำจัด4ดุร้ายยุติลงแล้ว, ขอบคุณทุกท่านที่เข้าร่วมอย่างคึกคัก");
  switch (FieldsOf(data).U8()) {
    case 1:
      ShowInPanel(exchangeEnded, FestivalPanelMs);
      break;
    case 2:
      ShowInPanel(huntEnded, FestivalPanelMs);
      break;
    case 3:
      Announce(
          cp874("กิจกรรมปาโต้เยาสุดรักเริ่มต้นแล้ว ผู้เล่นทุกท่านโปรดไปลานกว้างจัวจวิ้นหาปาโต้เยาคิวปิด "
                "พวกเขาจะบอกวิธีการของกิจกรรมให้"));
      break;
    case 4:
      Announce(
          cp874("กิจกรรมมือใหม่กำจัด4ดุร้ายเริ่มต้นแล้ว ผู้เล่นทุกท่านโปรดไปถนนจัวจวิ้นหาน้องเจ้าหน้าที่, "
                "เขาจะบอกวิธีการของกิจกรรมให้"));
      break;
    case 5:
      Announce(exchangeEnded);
      break;
    case 6:
      Announce(huntEnded);
      break;
    default:
      break;
  }
}

void THumManage::ReceiveAttributeItemNotice(const std::string& data) {
  // The reader is kept in a variable because each read moves it on; a second FieldsOf(data) would
  // start at the kind again. The reads must stay in the order of the fields.
  TBodyReader in = FieldsOf(data);
  const uint8_t kind = in.U8();
  const uint8_t usesLeft = in.U8();
  // Kind 2 with 5 uses left takes entry 1, the attack text, then "5" and the closing word. The
  // lower bound matters as much as the upper: kind 0 would index far outside the table. A seventh
  // entry would take kind 7 away from the refusal below.
  if (kind >= 1 && kind <= AttributeGains.size()) {
    Announce(cp874(AttributeGains[kind - 1u]) + std::to_string(usesLeft) + cp874("ครั้ง"));
  } else if (kind == 7) {
    ShowInPanel(cp874("ไม่สามารถใช้ไอเท็มนี้"), FestivalPanelMs);
  } else if (kind == 8) {
    ShowInPanel(cp874("จำนวนการใช้ครบแล้ว"), FestivalPanelMs);
  } else {
    // The server's other kinds still reach the chat window, as an empty announcement.
    Announce("");
  }
}

void THumManage::ReceiveInsightNotice(const std::string& data) {
  const uint8_t kind = FieldsOf(data).U8();
  // Kinds outside the table are dropped without a word, unlike in the attribute item notice, which
  // still announces an empty text for them.
  if (kind < 1 || kind > AttributeWords.size()) return;
  Announce(cp874("สิ่งของที่ใช้ยาหยั่งรู้สำเร็จ_") + cp874(AttributeWords[kind - 1u]));
}

void THumManage::ReceiveCrowdNotice(const std::string& data) {
  // Only the value 1 means that the event is full; any other is ignored.
  if (FieldsOf(data).U8() != 1) return;
  ShowInPanel(cp874("ตอนนี้จำนวนคนร่วมในกิจกรรมนี้มากมาย โปรดรอสักครู่จึงเข้ามาใหม่"), CrowdPanelMs);
}

void THumManage::ReceiveBlessingBowl(const std::string& data) {
  TBodyReader in = FieldsOf(data);
  const uint8_t kind = in.U8();
  const uint8_t points = in.U8();
  // Checked before the table is used, so that kind 0 or 6 gives no text. Kind 4 with 10 points
  // takes entry 3, the HPX text, followed by "10" and the words on the one-week effect.
  if (kind < 1 || kind > BowlGains.size()) return;
  Announce(cp874(BowlGains[kind - 1u]) + std::to_string(points) + cp874(" จุด มีประสิทธิภาพ1สัปดาห์"));
}

void THumManage::ReceiveServerValue(const std::string& data) {
  // Read so that the message is taken whole; nothing here depends on the value.
  FieldsOf(data).U32();
}

void THumManage::ReceiveFatigueNotice(const std::string& data) {
  TBodyReader in = FieldsOf(data);
  // The three values are stored before either return below, so they are up to date even when no
  // panel is shown.
  FatigueValue1 = in.U32();
  FatigueValue2 = in.U32();
  FatigueFlag = in.U8();
  // While the real-name entry waits for the help or has it open, the help speaks for itself.
  if (FCtrl && FCtrl->TipPending != 0) return;
  if (gw_OnLineTipForm && gw_OnLineTipForm->ReturnWindow) return;
  // Only flag 1 gives the text for a player who is of age; every other value gives the one for a
  // player under age.
  ShowInPanel(FatigueFlag == 1 ? cp874("ท่านอายุครบเกณฑ์แล้ว ไม่ได้จัดเข้าสู่ระบบวัดความเหนื่อยล้า ")
                               : cp874("ท่านยังมีอายุไม่ถึงเกณฑ์ ได้จัดเข้าสู่ระบบวัดความเหนื่อยล้าแล้ว "),
              FatiguePanelMs);
}
