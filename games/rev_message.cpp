/*
 * Turns the server's two level messages into panel texts in code page 874. An offer becomes a
 * question whose OK calls SendConfirm, while its other answer sends nothing; a refusal becomes a
 * short message.
 */
#include "games/rev_message.h"

#include "core/body_reader.h"
#include "core/protocol.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"
#include "world/player/player.h"

TTq_RevMessage* Tq_RevMessage = nullptr;

namespace {
constexpr int32_t LevelRefusalMs = 2000;

// The format's one "%d" replaced by the number.
std::string LevelFormat(const char* utf8, int64_t value) {
  std::string text = cp874(utf8);
  const size_t at = text.find("%d");
  // The marker and the digits are ASCII, the same bytes in code page 874, so they can be replaced
  // after the conversion. A text without the marker comes back whole.
  if (at != std::string::npos) text.replace(at, 2, std::to_string(value));
  return text;
}
}  // namespace

void TTq_RevMessage::RevLevelInfo(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint8_t gained = in.U8();
  const uint32_t points = in.U32();
  const int64_t level = Player ? Player->Level : 0;
  std::string text = LevelFormat("เลเวลเพิ่มจาก %d เป็น ", level);
  // At level 50 with 2 gained, the question names 50 and 52.
  text += LevelFormat("%d ", level + gained);
  text += '\r';
  text += LevelFormat("ต้องใช้คะแนน %d ", points);
  // The answer comes later through the callback, so this object must still exist when OK is
  // pressed.
  if (Px_AskPanel)
    Px_AskPanel->Ask(
        text, false, [this] { SendConfirm(); }, [] {});
}

void TTq_RevMessage::RevRefusal(const std::string& data) {
  const uint8_t reason = BodyAt(data, 2).U8();
  const char* text = reason == 1 ? "server หักแต้มล้มเหลว"
                     : reason == 2 ? "เลยเลเวลขั้นสูงสุดที่กำหนดไปแล้ว"
                     : reason == 3 ? "เลเวลในตอนนี้ไม่สามารถใช้วิธีนี้เพิ่มเวเวลได้"
                                   : nullptr;
  if (text && Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(text), LevelRefusalMs);
}

void TTq_RevMessage::SendConfirm() {
  if (FConnect) FConnect->Send(66, 31);
}
