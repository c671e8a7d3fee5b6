// The team sign-up reply of a tournament (20/42), told in the message panel.
#include <string>

#include "core/body_reader.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"
#include "world/events/event_manage.h"
#include "world/player/player.h"

namespace {

constexpr int32_t SignUpTextMs = 2000;

// Without a message panel the reply is dropped; nothing is kept to be shown later.
void ShowSignUpText(const std::string& text) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(text, SignUpTextMs, false, false);
}

// The codes differ from those of CancelResult: a busy server is 5 here and 4 there, so the two
// tables can't be merged. Codes 3 and 4 get the general failure text. The literal is returned as
// written, and ShowSignUpReply passes it through cp874.
const char* SignUpResult(uint8_t result) {
  switch (result) {
    case 0:
      return "ลงชื่อสมัครสำเร็จ";
    case 1:
      return "ในกลุ่มมีคนลงชื่อสมัครแข่งขันKalvorซ้ำซ้อน การสมัครล้มเหลว";
    case 2:
      return "จำนวนคนไม่พอ โปรดรวมกลุ่มได้ครบ5คนแล้วจึงมาสมัครใหม่";
    case 5:
      return "Serverกำลังยุ่ง โปรดรอสักครู่จึงทดลองใหม่";
    default:
      return "ลงชื่อสมัครล้มเหลว";
  }
}

const char* CancelResult(uint8_t result) {
  switch (result) {
    case 0:
      return "ยกเลิกสำเร็จ";
    case 1:
      return "ในกลุ่มมีคนไม่เคยลงชื่อสมัครแข่งขันKalvor การยกเลิกการสมัครล้มเหลว";
    case 2:
      return "จำนวนคนไม่พอ โปรดรวมกลุ่มได้ครบ5คนแล้วจึงมาสมัครใหม่";
    case 3:
      return "ไม่เหมือนกับชื่อสมาชิกที่ได้สมัครไว้ก่อน ไม่สามารถยกเลิก";
    case 4:
      return "Serverกำลังยุ่ง โปรดรอสักครู่จึงทดลองใหม่";
    default:
      return "ยกเลิกล้มเหลว";
  }
}

}  // namespace

// The first byte decides how the rest is read: kind 1 is followed by a 32-bit amount, kinds 2 and
// 3 by a one-byte result code. Another kind shows nothing.
void TEventManage::ShowSignUpReply(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);  // from body byte 2
  const uint8_t kind = in.U8();
  switch (kind) {
    case 1: {
      const int32_t amount = in.I32();
      ShowSignUpText(cp874("ค่าประสบการณ์เพิ่มขึ้น ") + std::to_string(amount) + cp874("คะแนน"));
      if (Player) Player->ShowRisingText("ExpUP", 0);
      break;
    }
    case 2:
      ShowSignUpText(cp874(SignUpResult(in.U8())));
      break;
    case 3:
      ShowSignUpText(cp874(CancelResult(in.U8())));
      break;
    default:
      break;
  }
}
