#include "hud/gm_manage.h"

#include <functional>

#include "core/body_reader.h"
#include "core/startup_windows.h"
#include "media/sound.h"
#include "platform/codepage.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "social/send_mail_form.h"
#include "ui/talk_msg_form.h"
#include "world/characters/w_hum_manage.h"
#include "world/player/player.h"

TGmManage* GmManage = nullptr;

namespace {

// The chat channels the notices speak on.
constexpr uint8_t GmSystemChannel = 0, GmPublicChannel = 1, GmPrivateChannel = 3;

void GmChatLine(int32_t speaker, const std::string& text, uint8_t channel) {
  if (TalkMsgForm) TalkMsgForm->AddTalk(speaker, text, channel);
}

void GmLogLine(TMemo* TGmForm::*memo, const std::string& line) {
  if (GmForm && GmForm->*memo) (GmForm->*memo)->Lines.Add(line);
}

// The name an id goes by: the local player's own, else its world-player cache entry's; empty
// for an id in neither.
std::string GmNameOf(int32_t id) {
  if (Player && id == Player->Id) return Player->Name;
  return GetWorldPlayerName(id);
}

// Reads records while a whole one is left in the body: a body that ends inside a record ends
// the list there. Each record reader answers false when the record was cut short.
void GmEachRecord(TBodyReader& r, const std::function<bool(TBodyReader&)>& record) {
  while (!r.AtEnd()) {
    TBodyReader probe = r;
    if (!record(probe)) return;
    r = probe;
  }
}

// A text of a u8 length and that many bytes; false when the body holds fewer.
bool GmText(TBodyReader& r, std::string& text) {
  if (r.Remaining() < 1) return false;
  const size_t n = r.U8();
  if (r.Remaining() < n) return false;
  text = r.Block(n);
  return true;
}
bool GmI32(TBodyReader& r, int32_t& value) {
  if (r.Remaining() < 4) return false;
  value = r.I32();
  return true;
}

// The records of 16/11 and 16/12: name, game master, milliseconds left, and the minutes in the
// unit of the notice.
void GmMinutesLines(const std::string& data, const std::string& unit) {
  TBodyReader r = TBodyReader::Message(data, 1);
  GmEachRecord(r, [&](TBodyReader& rec) {
    std::string name;
    int32_t gm = 0, left = 0;
    if (!GmText(rec, name) || !GmI32(rec, gm) || !GmI32(rec, left)) return false;
    GmLogLine(&TGmForm::Memo5, cp874("ชื่อ:") + name + " GMID:" + std::to_string(gm) +
                                   cp874(" เหลือประมาณ:") + std::to_string(left / 60000) + unit);
    return true;
  });
}

// The look-up results of 16/14 and 16/15.
void GmLookup(const std::string& data) {
  TBodyReader r = TBodyReader::Message(data, 1);
  const uint16_t count = r.U16();
  if (count == 0) {
    ShowMessage(cp874("Server นี้ไม่มีคนที่ชื่อเหมือน"));
    return;
  }
  if (!GmForm) return;
  GmForm->Memo1->Clear();
  uint16_t shown = 0;
  GmEachRecord(r, [&](TBodyReader& rec) {
    int32_t id = 0;
    std::string name;
    if (shown >= count || !GmI32(rec, id) || !GmText(rec, name)) return false;
    GmForm->Memo1->Lines.Add("ID:" + std::to_string(id) + cp874(" ชื่อ:") + name);
    ++shown;
    return true;
  });
  GmForm->PageControl1->ActivePageIndex = 0;
  GmForm->Show();
}

// The speaker id and the text of 16/18, 199/4 and 199/6.
void GmSpokenLine(const std::string& data, uint8_t channel, bool fromSpeaker, bool sound) {
  TBodyReader r = TBodyReader::Message(data, 1);
  const int32_t speaker = r.I32();
  GmChatLine(fromSpeaker ? speaker : 0, r.Text(), channel);
  if (sound) PlayEffect(AppPath + "sound\\WA0033.wav");
}

}  // namespace

void TGmManage::ShowMuteState(const std::string& data) {
  TBodyReader r = TBodyReader::Message(data, 1);
  const int32_t playerId = r.I32();
  const uint8_t kind = r.U8();
  const int32_t gmId = r.I32();
  const bool own = Player && playerId == Player->Id;
  const std::string player = own ? cp874("ท่าน") : GmNameOf(playerId);
  const std::string gm = GmNameOf(gmId);
  if (player.empty() || gm.empty()) return;
  if (kind != 1 && kind != 2) return;
  GmChatLine(Player ? Player->Id : 0,
             player + cp874("ถูก") + gm + cp874(kind == 1 ? "ห้ามสนทนา" : "ยกเลิกห้ามสนทนา"),
             GmSystemChannel);
  // Only a notice about the local player changes what the player may type: another player's
  // mute is news, not a rule for this one.
  if (own && Px_SendMailForm) Px_SendMailForm->Muted = kind == 1 ? 1 : 0;
}

void TGmManage::ShowPlayerPosition(const std::string& data) {
  TBodyReader r = TBodyReader::Message(data, 1);
  const int32_t id = r.I32();
  const uint16_t scene = r.U16(), x = r.U16(), y = r.U16();
  GmLogLine(&TGmForm::Memo5, cp874("ผู้เล่น") + std::to_string(id) + cp874(",ฉาก") +
                                 std::to_string(scene) + ",X:" + std::to_string(x) +
                                 ",Y:" + std::to_string(y));
}

void TGmManage::ShowIdNameList(const std::string& data) {
  TBodyReader r = TBodyReader::Message(data, 1);
  std::string heading;
  if (!GmText(r, heading)) heading = r.Text();
  GmLogLine(&TGmForm::Memo5, cp874("ชื่อที่ตรวจสอบได้ทั้งหมด:") + heading);
  GmEachRecord(r, [](TBodyReader& rec) {
    int32_t id = 0;
    std::string name;
    if (!GmI32(rec, id) || !GmText(rec, name)) return false;
    GmLogLine(&TGmForm::Memo5, "ID:" + std::to_string(id) + " Name:" + name);
    return true;
  });
}

void TGmManage::ShowActionResult(const std::string& data) {
  struct TResult {
    const char* text;
    TMemo* TGmForm::*memo;
  };
  static const TResult results[] = {
      {"มีชื่อซ้ำ", &TGmForm::Memo5},
      {"ล๊อคสำเร็จแล้ว", &TGmForm::Memo5},
      {"ที่ว่างล๊อคคนเต็มแล้ว รอสักครู่ค่อยล๊อค", &TGmForm::Memo5},
      {"ยกเลิกหมายเลขแอ็คเคาท์สำเร็จ", &TGmForm::Memo5},
      {"หมายเลขแอ็คเคาท์นี้ไม่ได้ถูกล๊อค", &TGmForm::Memo5},
      {"ห้ามผู้เล่นนี้ส่งข้อความสำเร็จแล้ว", &TGmForm::Memo2},
      {"หาไม่พบผู้เล่นนี้", &TGmForm::Memo2},
      {"ยกเลิกการห้ามผู้เล่นนี้ส่งข้อความสำเร็จแล้ว", &TGmForm::Memo2},
  };
  const uint8_t result = TBodyReader::Message(data, 1).U8();
  if (result < 1 || result > std::size(results)) return;
  GmLogLine(results[result - 1].memo, cp874(results[result - 1].text));
}

void TGmManage::ShowMuteDetails(const std::string& data) {
  TBodyReader r = TBodyReader::Message(data, 1);
  GmEachRecord(r, [](TBodyReader& rec) {
    std::string name, reason;
    int32_t gm = 0, left = 0;
    if (!GmText(rec, name) || !GmI32(rec, gm) || !GmI32(rec, left) || !GmText(rec, reason))
      return false;
    // A negative time left counts as none.
    const int64_t t = left < 0 ? 0 : left;
    GmLogLine(&TGmForm::Memo5, cp874("ชื่อ:") + name + " GMID:" + std::to_string(gm) +
                                   cp874(" เหลือ:") + std::to_string(t / 86400000) + cp874("วัน") +
                                   std::to_string(t % 86400000 / 3600000) + cp874("ชั่วโมง") +
                                   std::to_string(t % 3600000 / 60000) + cp874("นาที") +
                                   cp874(" สาเหตุ:") + reason);
    return true;
  });
}

void TGmManage::ShowMuteMinutes(const std::string& data) {
  GmMinutesLines(data, cp950("分"));
}

void TGmManage::ShowMuteNotice(const std::string& data) {
  GmMinutesLines(data, cp874("นาที"));
}

void TGmManage::ShowNameLookup(const std::string& data) {
  GmLookup(data);
}

void TGmManage::ShowNameLookup2(const std::string& data) {
  GmLookup(data);
}

void TGmManage::ShowSystemLine(const std::string& data) {
  GmSpokenLine(data, GmSystemChannel, false, true);
}

void TGmManage::ShowPrivateLine(const std::string& data) {
  GmSpokenLine(data, GmPrivateChannel, true, false);
}

void TGmManage::ShowPublicLine(const std::string& data) {
  GmSpokenLine(data, GmPublicChannel, true, true);
}
